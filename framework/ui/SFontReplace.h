#pragma once
// SFontReplace: on request, gives every text label below its element one font.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"

namespace TrellEngine::UI {

class SFontReplace : public Stage::Component {
public:
    std::shared_ptr<Stage::Font> TmpFont;

    /// ForEach over its own element, then "Replace Font Finish!" on the console. The element's
    /// own label keeps its font.
    void Replace();
    /// For each child in order: its subtree first, then the child's own label.
    void ForEach(Stage::Transform* tr);
};

}  // namespace TrellEngine::UI

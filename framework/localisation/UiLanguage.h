#pragma once
// UiLanguage: translates its label through LanguageMgr before the first frame; the label's
// template text is the key.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class Text;
}

namespace TrellEngine {

class UiLanguage : public Stage::Component {
public:
    /// The label of this object, found before the first frame.
    Stage::Ref<Stage::Text> lab;

protected:
    void OnFirstFrame() override;
};

}  // namespace TrellEngine

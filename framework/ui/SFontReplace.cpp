/*
 * Walks the transforms below an element and sets TmpFont on each text label it meets.
 */
#include "framework/ui/SFontReplace.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace TrellEngine::UI {

void SFontReplace::Replace() {
    ForEach(&GetTransform());
    // A developer's note, deliberately not through the game's log.
    Stage::Console::Normal("Replace Font Finish!");
}

void SFontReplace::ForEach(Stage::Transform* tr) {
    if (!tr) return;
    for (std::size_t i = 0; i < tr->ChildCount(); ++i) {
        Stage::Transform* child = tr->Child(i);
        ForEach(child);
        // TmpFont is passed on unchecked, so it should be set before Replace; otherwise each label
        // is handed a null pointer.
        if (auto* text = child->Owner().Get<Stage::Text>()) text->SetFont(TmpFont);
    }
}

}  // namespace TrellEngine::UI

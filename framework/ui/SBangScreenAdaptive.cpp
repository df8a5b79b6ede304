/*
 * Shifts the element once, along the screen's longer side, when the aspect ratio exceeds the
 * threshold.
 */
#include "framework/ui/SBangScreenAdaptive.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "framework/ui/UiManager.h"

namespace TrellEngine::UI {

void SBangScreenAdaptive::OnFirstFrame() {
    const Stage::Engine& engine = Stage::Engine::Current();
    const float w = static_cast<float>(engine.ScreenWidth());
    const float h = static_cast<float>(engine.ScreenHeight());
    Odd = 1.8f;
    Stage::Transform& tr = GetTransform();
    Stage::Vec3 position = tr.LocalPosition();
    if (h > w) {
        // With a design width of 1080 on a 540 by 1200 screen, Offset is 1080 / 540 * 96 = 192,
        // and the ratio 2.22 passes 1.8.
        Offset = UiManager::FixedSize.x / w * 96;
        if (h / w > Odd) position.y -= Offset;
    } else {
        Offset = UiManager::FixedSize.y / h * 96;
        if (w / h > Odd) position.x += Offset;
    }
    tr.SetLocalPosition(position);
}

}  // namespace TrellEngine::UI

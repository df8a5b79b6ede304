/*
 * Sets the orthographic size of the camera on its own object once, from the screen's shape.
 */
#include "game/CameraFit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Mirel {

float CameraFit::SizeFor(int width, int height) {
    if (width <= 0 || height <= 0) return 6.4f;
    // At 1080 x 2400 this gives 3.6 * 2400 / 1080 = 8, so a narrow screen sees more height.
    return std::max(6.4f, 3.6f * static_cast<float>(height) / static_cast<float>(width));
}

void CameraFit::OnSetUp() {
    Stage::Camera* camera = Owner().Get<Stage::Camera>();
    if (!camera) return;
    const Stage::Engine& engine = Stage::Engine::Current();
    camera->SetOrthographicSize(SizeFor(engine.ScreenWidth(), engine.ScreenHeight()));
}

}  // namespace Mirel

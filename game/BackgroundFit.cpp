/*
 * Enlarges the object's sprite once, at set-up, working from the view size that CameraFit computes
 * for the same screen.
 */
#include "game/BackgroundFit.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/CameraFit.h"

namespace Mirel {

float BackgroundFit::ScaleFor(float pictureWidth, float pictureHeight, int width, int height) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || width <= 0 || height <= 0) return 1.0f;
    const float viewHeight = 2.0f * CameraFit::SizeFor(width, height);
    const float viewWidth = viewHeight * static_cast<float>(width) / static_cast<float>(height);
    // The largest ratio wins, so one side may overflow but neither falls short. A 7.2 x 12.8
    // picture on a 1200 x 1600 screen meets a 9.6 x 12.8 view and is scaled by 1.33.
    return std::max({1.0f, viewWidth / pictureWidth, viewHeight / pictureHeight});
}

void BackgroundFit::OnSetUp() {
    const Stage::Sprite* sprite = Owner().Get<Stage::Sprite>();
    if (!sprite) return;
    const Stage::Engine& engine = Stage::Engine::Current();
    const Stage::Vec2 size = sprite->Size();
    const float s = ScaleFor(size.x, size.y, engine.ScreenWidth(), engine.ScreenHeight());
    GetTransform().SetLocalScale({s, s, 1});
}

}  // namespace Mirel

// The background covers the game camera's whole view at every screen shape.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "tests/game/GameSceneFixture.h"

namespace Mirel {
namespace {

TEST(BackgroundFit, ThePictureCoversTheViewAtEveryShape) {
    struct Case {
        int width, height;
    };
    // Tall, square and wide shapes: the wider the screen, the more width the picture has to fill
    // for the same view height.
    for (const Case c :
         {Case{720, 1280}, Case{1080, 2340}, Case{1536, 2048}, Case{900, 900}, Case{2340, 1080}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Stage::TestWorld::Options options;
        options.screenWidth = c.width;
        options.screenHeight = c.height;
        // A new scene for each shape, built after the screen size is set in the options.
        Testing::GameScene game(options);
        const Stage::Camera* camera = Stage::Camera::Main();
        ASSERT_NE(camera, nullptr);
        // The orthographic size is half the view's height. The width follows from the screen's
        // shape: 720 x 1280 sees 0.5625 of the height, 2340 x 1080 about 2.17 times it.
        const float viewHeight = 2 * camera->OrthographicSize();
        const float viewWidth = viewHeight * static_cast<float>(c.width) / static_cast<float>(c.height);
        Stage::Sprite* background = nullptr;
        for (Stage::Sprite* s : game.World().GetEngine().FindAll<Stage::Sprite>())
            if (s->Owner().Name() == "Background") background = s;
        ASSERT_NE(background, nullptr);
        const Stage::Vec3 scale = background->GetTransform().LossyScale();
        const Stage::Vec3 at = background->GetTransform().Position();
        const Stage::Vec3 eye = camera->GetTransform().Position();
        const Stage::Vec2 pivot = background->Pivot();
        // The pivot is a fraction of the picture's size, so the edge lies that share of the scaled
        // width left of the position. With pivot 0.5, width 10 and scale 2 it is 10 units to the
        // left.
        const float left = at.x - pivot.x * background->Size().x * scale.x;
        const float bottom = at.y - pivot.y * background->Size().y * scale.y;
        // Each edge must reach the view's edge or pass it; the 1e-3 forgives float rounding when
        // they meet exactly.
        EXPECT_LE(left, eye.x - viewWidth / 2 + 1e-3f);
        EXPECT_GE(left + background->Size().x * scale.x, eye.x + viewWidth / 2 - 1e-3f);
        EXPECT_LE(bottom, eye.y - viewHeight / 2 + 1e-3f);
        EXPECT_GE(bottom + background->Size().y * scale.y, eye.y + viewHeight / 2 - 1e-3f);
    }
}

}  // namespace
}  // namespace Mirel

// World sprites as pointer targets: a camera with a SpriteRaycaster lets the event system send
// the pointer events to the sprite under the pointer, below every UI graphic, topmost sprite
// first, only inside the sprite's own rectangle and never on the Ignore Raycast layer.

#include "engine/ui/SpriteRaycaster.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Bitmap.h"
#include "engine/render/Layers.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Stage::UiTest {
namespace {

struct World : Kit {
    World() {
        SceneObject* eye = SceneObject::Create("Eye");
        camera = eye->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(6.4f);  // 100 screen pixels a world unit on a 1280 high screen
        camera->SetCullingMask(~Layers::Mask(Layers::UI));
        eye->GetTransform().SetPosition({0, 0, -10});
        eye->AddComponent<SpriteRaycaster>();
        world.Step();
    }

    /// A sprite of one world unit square (100 × 100 screen pixels) centred at `at`.
    Recorder& Sprite(const std::string& name, Vec3 at, int order = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform().SetPosition(at);
        auto* sprite = o->AddComponent<Stage::Sprite>();
        sprite->SetPicture(Picture::FromBitmap(name, std::make_shared<Bitmap>(100, 100)));
        sprite->SetSortingOrder(order);
        return *o->AddComponent<Recorder>(&log);
    }
    /// Where the camera shows `at`: the very point a tap is injected at.
    Vec2 Shown(Vec3 at) const { return camera->WorldToScreenPoint(at); }

    Camera* camera = nullptr;
    std::vector<std::string> log;
};

TEST(SpriteRaycaster, ATappedSpriteGetsThePointerEventsOfAGraphic) {
    World w;
    Recorder& tofu = w.Sprite("Tofu", {1, 2, 0});
    w.world.Click(w.Shown({1.4f, 2.4f, 0}));  // inside its square, off centre
    EXPECT_EQ(tofu.own, (std::vector<std::string>{"enter", "down", "up", "click"}));
    tofu.own.clear();
    w.world.Click(w.Shown({1.6f, 2, 0}));  // just outside it
    EXPECT_EQ(tofu.own, (std::vector<std::string>{"exit"}));
}

TEST(SpriteRaycaster, TheTopmostSpriteTakesTheClickAndTheUiCoversThemAll) {
    World w;
    Recorder& low = w.Sprite("Low", {0, 0, 0}, 0);
    Recorder& high = w.Sprite("High", {0.3f, 0, 0}, 5);
    w.world.Click(w.Shown({0.1f, 0, 0}));  // where both overlap
    EXPECT_TRUE(low.own.empty());
    EXPECT_EQ(high.own.back(), "click");

    w.Box("Panel", {0, 0}, {400, 400});  // a UI graphic over the screen's centre
    high.own.clear();
    w.world.Click(w.Shown({0.1f, 0, 0}));
    EXPECT_EQ(high.own, (std::vector<std::string>{"exit"}));  // the pointer is over the panel now
    EXPECT_TRUE(low.own.empty());
}

TEST(SpriteRaycaster, SpritesTheCameraDoesNotDrawOrThatIgnoreRaycastsAreNotHit) {
    World w;
    Recorder& ignored = w.Sprite("Ignored", {-2, 0, 0});
    ignored.Owner().SetLayer(Layers::IgnoreRaycast);
    Recorder& unseen = w.Sprite("Unseen", {2, 0, 0});
    unseen.Owner().SetLayer(Layers::Water);
    w.camera->SetCullingMask(Layers::Mask(Layers::Default));
    w.world.Click(w.Shown({-2, 0, 0}));
    w.world.Click(w.Shown({2, 0, 0}));
    EXPECT_TRUE(ignored.own.empty());
    EXPECT_TRUE(unseen.own.empty());
    w.camera->Owner().Get<SpriteRaycaster>()->SetEnabled(false);
    w.Sprite("Plain", {0, 3, 0});
    w.world.Click(w.Shown({0, 3, 0}));
    EXPECT_TRUE(w.log.empty());
}

}  // namespace
}  // namespace Stage::UiTest

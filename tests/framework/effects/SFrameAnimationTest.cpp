// SFrameAnimation: frames collected before the first frame and stepped on the frame clock.
// Frames are 0.25 s and steps 0.5 s.
#include "framework/effects/SFrameAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "tests/framework/effects/EffectFolder.h"

namespace TrellEngine::EffectsTest {
namespace {

class SFrameAnimationTest : public EffectFolder {
protected:
    // A quarter second per frame, not the folder's default 0.05, makes a 0.5 s step last two
    // frames.
    SFrameAnimationTest() : EffectFolder(0.25) {}
    std::vector<int> Track(const Stage::SceneObject& o, int frames) {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            World().Step();
            // ShownChild gives a negative number when no child or several are active, so a
            // matching list also proves that one image was shown in each frame.
            shown.push_back(ShownChild(o));
        }
        return shown;
    }
};

TEST_F(SFrameAnimationTest, StepsThroughTheImagesOnTheFrameClock) {
    Stage::SceneObject* o = WithChildren("Frames", 3);
    for (std::size_t i = 0; i < 3; ++i) o->Child(i)->AddComponent<Stage::Image>();
    o->Child(1)->SetActive(false);  // hidden frames count as well
    auto* anim = o->AddComponent<SFrameAnimation>();
    EXPECT_TRUE(anim->Images.empty());
    // Image 0 shows for a single frame because the second frame already reaches 0.5 s. After that
    // each image holds for two frames, and 2 is followed by 0.
    EXPECT_EQ(Track(*o, 7), (std::vector<int>{0, 1, 1, 2, 2, 0, 0}));
    ASSERT_EQ(anim->Images.size(), 3u);
    EXPECT_EQ(anim->Images[2].Get(), o->Child(2)->Get<Stage::Image>());

    // Game time drives it: a stopped clock holds the frame.
    Stage::Engine::Current().SetTimeScale(0);
    // Image 0 had just been shown for two frames, so with time running the next frame would have
    // moved on to image 1.
    EXPECT_EQ(Track(*o, 3), (std::vector<int>{0, 0, 0}));
}

TEST_F(SFrameAnimationTest, ImagesAreTakenDepthFirstAndAnObjectWithoutThemIsReported) {
    Stage::SceneObject* o = WithChildren("Frames", 2);
    Stage::SceneObject* nested = Stage::SceneObject::Create("nested", o->Child(0));
    nested->AddComponent<Stage::Image>();
    o->Child(1)->AddComponent<Stage::Image>();
    // The parent's image is added last but comes first in the list, so the order comes from the
    // tree and not from the time of adding.
    o->Child(0)->AddComponent<Stage::Image>();
    auto* anim = o->AddComponent<SFrameAnimation>();
    World().Step();
    ASSERT_EQ(anim->Images.size(), 3u);
    EXPECT_EQ(anim->Images[0]->Owner().Name(), "0");
    EXPECT_EQ(anim->Images[1]->Owner().Name(), "nested");
    EXPECT_EQ(anim->Images[2]->Owner().Name(), "1");

    Stage::SceneObject* empty = WithChildren("Empty", 1);
    empty->AddComponent<SFrameAnimation>();
    World().Step(3);
    // The object has a child but no image on it. Three frames pass and the report must appear
    // once, not once per frame.
    EXPECT_EQ(World().LinesContaining("SFrameAnimation on Empty found no images").size(), 1u);
}

}  // namespace
}  // namespace TrellEngine::EffectsTest

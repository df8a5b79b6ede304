// SpriteAnimation: frames "1", "2", ... from a resource folder, a step every JiangeTime seconds
// from the first frame on, and the finish after DelayTime. Frames are 0.05 s.
#include "framework/effects/SpriteAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/internal/UiComponents.h"
#include "framework/effects/EffectComponents.h"
#include "tests/framework/effects/EffectFolder.h"

namespace TrellEngine::EffectsTest {
namespace {

class SpriteAnimationTest : public EffectFolder {
protected:
    SpriteAnimationTest() {
        // Picture i measures 10i × 5i, so the size of the rectangle tells which picture was
        // applied last.
        for (int i = 1; i <= 4; ++i) WritePicture("Effect/star/" + std::to_string(i), 10 * i, 5 * i);
        // The text shares the stem "2" with a picture. It adds an entry to Frames(), but the frame
        // shown for step 2 must still be the picture.
        Write("Effect/star/2.txt", "a text of the same name does not hide the picture");
    }
    // An active object with a UI rectangle, an image and the animation.
    SpriteAnimation* Make() {
        _o = Stage::SceneObject::Create("Star");
        _o->ReplaceTransform<Stage::UiRect>();
        _o->AddComponent<Stage::Image>();
        return _o->AddComponent<SpriteAnimation>();
    }
    // The shown frame's name after each frame, "-" for none.
    std::vector<std::string> Track(int frames) {
        std::vector<std::string> shown;
        for (int i = 0; i < frames; ++i) {
            World().Step();
            const auto picture = _o->Get<Stage::Image>()->GetPicture();
            shown.push_back(picture ? picture->Name() : "-");
        }
        return shown;
    }
    // Make or the test itself must set this before Track is called, and the object needs an Image,
    // because Track reads both without a check.
    Stage::SceneObject* _o = nullptr;
};

TEST_F(SpriteAnimationTest, FinishesOnTheFourthStepAndStops) {
    SpriteAnimation* anim = Make();
    ASSERT_EQ(anim->image.Get(), _o->Get<Stage::Image>());
    std::vector<double> finishedAt;
    // The callback stores the time at which it runs, so the checks below cover both how often the
    // finish happens and when.
    anim->Set("Effect/star", 1.0f, 0.25f, [&] { finishedAt.push_back(Stage::Time::Now()); });
    anim->count = 4;
    EXPECT_EQ(anim->Frames().size(), 5u);  // four pictures and the text
    World().Step(2);
    EXPECT_EQ(_o->Get<Stage::Image>()->GetPicture(), nullptr);  // Set does not start

    anim->Play();  // at 0.1 s: steps at 0.15, 0.35, 0.6 and 0.85 s
    const std::vector<std::string> shown = Track(20);
    // Track's first frame ends at 0.15 s. "1" holds for the four frames up to 0.30, "2" for five
    // from 0.35, "3" for five from 0.60, and "4" from 0.85 until tracking ends.
    const std::vector<std::string> expected = {"1", "1", "1", "1", "2", "2", "2", "2", "2", "3",
                                               "3", "3", "3", "3", "4", "4", "4", "4", "4", "4"};
    EXPECT_EQ(shown, expected);
    ASSERT_EQ(finishedAt.size(), 1u);
    // Four steps of 0.25 s use up the run time of 1 s, so the finish comes with the fourth step,
    // 0.75 s after Play.
    EXPECT_NEAR(finishedAt[0], 0.85, 1e-6);
    EXPECT_EQ(anim->CurTime, 0);
    // Finishing puts the counters back to the start, while the image keeps showing the last
    // picture.
    EXPECT_EQ(anim->NextFrame(), 1);
    // The image takes each picture's own size.
    EXPECT_EQ(_o->Get<Stage::UiRect>()->SizeDelta(), Stage::Vec2(40, 20));
}

TEST_F(SpriteAnimationTest, FramesWrapAfterCount) {
    SpriteAnimation* anim = Make();
    // Ten seconds of run time keep the finish out of the tracked frames, and no callback is given.
    anim->Set("Effect/star", 10, 0.1f, nullptr);
    anim->count = 2;
    anim->Play();
    // A step takes two frames, except that the first picture holds for one. With count 2 the frame
    // after "2" is "1" again, although pictures 3 and 4 exist.
    EXPECT_EQ(Track(8), (std::vector<std::string>{"1", "2", "2", "1", "1", "2", "2", "1"}));
}

TEST_F(SpriteAnimationTest, CountZeroStaysOnTheFirstFrame) {
    SpriteAnimation* anim = Make();
    anim->Set("Effect/star", 10, 0.1f, nullptr);
    anim->Play();
    // count is left as it was created. Six frames cover several steps, and none of them moves past
    // the first picture.
    EXPECT_EQ(Track(6), (std::vector<std::string>{"1", "1", "1", "1", "1", "1"}));
}

TEST_F(SpriteAnimationTest, AMissingFrameShowsNoPicture) {
    SpriteAnimation* anim = Make();
    anim->Set("Effect/star", 10, 0.1f, nullptr);
    // Two more frames than there are pictures: numbers 5 and 6 take their normal two frames each
    // with an empty image, which gives the four "-" before "1" returns.
    anim->count = 6;
    anim->Play();
    EXPECT_EQ(Track(12),
              (std::vector<std::string>{"1", "2", "2", "3", "3", "4", "4", "-", "-", "-", "-", "1"}));
}

TEST_F(SpriteAnimationTest, AFolderFromATemplateStartsBeforeTheFirstFrame) {
    // Both sets of components are registered before the template is loaded and instantiated, since
    // it refers to them by type name.
    RegisterEffectComponents();
    Stage::RegisterUiComponents();
    Write("Fx/Star.tpl", R"({ "components": [ { "type": "Image" },
        { "type": "SpriteAnimation", "ResPath": "Effect/star", "DelayTime": 0.25, "JiangeTime": 0.1, "count": 4 } ] })");
    auto prefab = Stage::Engine::Current().Resources().Load<Stage::Template>("Fx/Star");
    ASSERT_NE(prefab, nullptr);
    // Neither Set nor Play is called here: the folder and times in the template are enough to
    // start the animation.
    _o = Stage::Instantiate(*prefab);
    auto* anim = _o->Get<SpriteAnimation>();
    ASSERT_NE(anim, nullptr);
    // Steps at 0.05 s (the first frame), 0.15 and 0.25 s; the third uses up the run time.
    EXPECT_EQ(Track(8), (std::vector<std::string>{"1", "1", "2", "2", "3", "3", "3", "3"}));
    EXPECT_EQ(anim->Frames().size(), 5u);
}

TEST_F(SpriteAnimationTest, WithoutAnImageItReportsOnceAndStillFinishes) {
    _o = Stage::SceneObject::Create("Bare");
    auto* anim = _o->AddComponent<SpriteAnimation>();
    int finished = 0;
    // The run time covers two steps, so a report made at each step would appear twice. The finish
    // must not depend on there being an image.
    anim->Set("Effect/star", 0.2f, 0.1f, [&] { ++finished; });
    anim->Play();
    World().Step(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(World().LinesContaining("SpriteAnimation on Bare has no image").size(), 1u);
}

}  // namespace
}  // namespace TrellEngine::EffectsTest

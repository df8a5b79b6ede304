// The animator: once and looping clips, restarting, speed, freezing when disabled, restarting
// the default state when its object comes back, and each kind of property a clip can drive.
// Frames are a quarter second; the frame a state starts shows its first pose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/internal/AnimComponents.h"
#include "engine/anim/internal/AnimationSystem.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace Stage::AnimTest {
namespace {

// x goes from 0 to 10 over one second.
const char* kSlide = R"({ "curves": [ { "property": "localPosition.x", "keys": [[0, 0], [1, 10]] } ] })";
// Looping, the slide wraps to 0 at one second, so in quarter-second frames x never shows 10.
const char* kSlideLoop =
    R"({ "loop": true, "curves": [ { "property": "localPosition.x", "keys": [[0, 0], [1, 10]] } ] })";

float X(const SceneObject* o) {
    return o->GetTransform().LocalPosition().x;
}

// x after each frame, starting with the frame of Play.
std::vector<float> Track(TestWorld& world, const SceneObject* o, int frames) {
    // Each value is read after its step. Called in the middle of a clip, the list therefore starts
    // with the next pose, not with the one already showing.
    std::vector<float> xs;
    for (int i = 0; i < frames; ++i) {
        world.Step();
        xs.push_back(X(o));
    }
    return xs;
}

class AnimatorTest : public AnimWorld {};

TEST_F(AnimatorTest, OnceClipRunsToItsEndAndHoldsTheLastFrame) {
    SceneObject* o = SceneObject::Create("Block");
    Animator* animator = Animated(o, "slide", kSlide);
    EXPECT_TRUE(animator->IsPlaying());
    // The fifth frame is at 4 × 0.25 = 1 s, the end of the clip. The two frames after it stay at
    // 10 instead of running past the last key.
    EXPECT_EQ(Track(World(), o, 7), (std::vector<float>{0, 2.5f, 5, 7.5f, 10, 10, 10}));
    EXPECT_TRUE(animator->Finished());
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1);
    EXPECT_EQ(animator->CurrentState(), "slide");
}

TEST_F(AnimatorTest, AFinishedClipHoldsItsPoseWithoutWritingAndPlayingAgainResumes) {
    SceneObject* o = SceneObject::Create("Block");
    Animator* animator = Animated(o, "slide", kSlide);
    auto& system = GetEngine().Module<AnimationSystem>();
    World().Step(5);  // 0 .. 10: the end
    EXPECT_TRUE(animator->Holding());
    EXPECT_EQ(system.Count(), 0u);  // a tall stack of landed blocks costs nothing a frame
    Tween::LocalMoveX(o->GetTransform(), 20, 1).SetEase(Ease::Linear);
    World().Step(2);
    // The tween started from the held 10 and ran two frames, half its second: 10 + 0.5 × 10 = 15.
    EXPECT_FLOAT_EQ(X(o), 15);  // a tween moves what the clip no longer writes
    // Moves x off the clip's path, so the 0 expected after Play can only come from the clip. The
    // tween has run just half its time by then, and the clip's values still win.
    o->GetTransform().SetLocalPosition({3, 0, 0});

    animator->Play("slide");
    EXPECT_FALSE(animator->Holding());
    EXPECT_EQ(system.Count(), 1u);
    EXPECT_EQ(Track(World(), o, 2), (std::vector<float>{0, 2.5f}));
    World().Step(3);
    // Play brought the time to 0.25 and three more frames to 1, so the animator is holding again.
    // A negative speed wakes it without another Play, and the first frame already moves: 0.75 s
    // gives 7.5, then 0.5 s gives 5.
    animator->SetSpeed(-1);  // backwards from the end: moving again
    EXPECT_EQ(Track(World(), o, 2), (std::vector<float>{7.5f, 5}));
}

TEST_F(AnimatorTest, LoopingClipStartsAgainAndCountsPasses) {
    SceneObject* o = SceneObject::Create("Block");
    Animator* animator = Animated(o, "slide", kSlideLoop);
    // The fifth frame is at 1 s, which a looping clip shows as time 0, so the list goes from 7.5
    // to 0.
    EXPECT_EQ(Track(World(), o, 7), (std::vector<float>{0, 2.5f, 5, 7.5f, 0, 2.5f, 5}));
    EXPECT_FALSE(animator->Finished());
    EXPECT_TRUE(animator->IsPlaying());
    // Seven frames make 6 × 0.25 = 1.5 s. NormalizedTime keeps the finished passes in its whole
    // part and gives 1.5, while StateTime is the time inside the current pass, 0.5.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f);
    EXPECT_FLOAT_EQ(animator->StateTime(), 0.5f);
}

TEST_F(AnimatorTest, PlayStartsFromTheBeginningAndUnknownStatesAreIgnored) {
    SceneObject* o = SceneObject::Create("Block");
    Animator* animator = Animated(o, "slide", kSlide);
    // Adding a state does not switch to it: the slide goes on and reaches its end within the six
    // frames below.
    animator->AddState(
        "back", Clip(R"({ "curves": [ { "property": "localPosition.x", "keys": [[0, 100], [1, 90]] } ] })"));
    World().Step(6);
    ASSERT_TRUE(animator->Finished());
    animator->Play("slide");
    EXPECT_FALSE(animator->Finished());
    EXPECT_EQ(Track(World(), o, 2), (std::vector<float>{0, 2.5f}));

    animator->Play("nope");
    EXPECT_TRUE(Logged("Animator on 'Block' has no state 'nope'"));
    EXPECT_EQ(animator->CurrentState(), "slide");
    // The failed Play neither stopped nor restarted the slide, which moves on from 0.25 s to 0.5
    // s.
    EXPECT_EQ(Track(World(), o, 1), (std::vector<float>{5}));

    animator->Play("back");
    // The new state takes over at once with its own first key, without blending from the slide's
    // 5.
    EXPECT_EQ(Track(World(), o, 2), (std::vector<float>{100, 97.5f}));
}

// One row of the speed table: the animator's own speed, the engine's time scale, and x after each
// of five frames.
struct SpeedCase {
    float speed;
    float timeScale;
    std::vector<float> xs;
};

class AnimatorSpeed : public AnimWorld, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeed, ScalesTheClipsTime) {
    SceneObject* o = SceneObject::Create("Block");
    Animator* animator = Animated(o, "slide", kSlide);
    // The state is already playing but no frame has run yet, so the new speed counts from the
    // first advance.
    animator->SetSpeed(GetParam().speed);
    GetEngine().SetTimeScale(GetParam().timeScale);
    EXPECT_EQ(Track(World(), o, 5), GetParam().xs);
}

INSTANTIATE_TEST_SUITE_P(Table, AnimatorSpeed,
                         ::testing::Values(SpeedCase{2, 1, {0, 5, 10, 10, 10}},
                                           SpeedCase{0.5f, 1, {0, 1.25f, 2.5f, 3.75f, 5}},
                                           SpeedCase{0, 1, {0, 0, 0, 0, 0}},
                                           SpeedCase{1, 0.5f, {0, 1.25f, 2.5f, 3.75f, 5}}));

TEST_F(AnimatorTest, DisabledFreezesWhereItIsAndEnablingGoesOn) {
    SceneObject* o = SceneObject::Create("Block");
    Animator* animator = Animated(o, "slide", kSlideLoop);
    World().Step(3);
    ASSERT_FLOAT_EQ(X(o), 5);
    animator->SetEnabled(false);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(Track(World(), o, 3), (std::vector<float>{5, 5, 5}));
    animator->SetEnabled(true);
    // The clip was frozen at 0.5 s and the three disabled frames are not made up for. It goes on
    // at 0.75 s with 7.5, then wraps to 0 at 1 s.
    EXPECT_EQ(Track(World(), o, 2), (std::vector<float>{7.5f, 0}));
}

TEST_F(AnimatorTest, DefaultStateStartsOnEnableAndAgainWhenTheObjectReturns) {
    // Created inactive so that the states and the default are in place before the animator is
    // first enabled. Until then the current state is an empty string.
    SceneObject* o = SceneObject::CreateInactive("Girl");
    auto* animator = o->AddComponent<Animator>();
    animator->AddState("idle", Clip(kSlideLoop));
    animator->AddState(
        "jump", Clip(R"({ "curves": [ { "property": "localPosition.y", "keys": [[0, 0], [1, 4]] } ] })"));
    animator->SetDefaultState("idle");
    EXPECT_EQ(animator->CurrentState(), "");
    o->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(Track(World(), o, 3), (std::vector<float>{0, 2.5f, 5}));

    animator->Play("jump");
    World().Step(2);
    o->SetActive(false);
    World().Step(2);
    // Bringing the object back starts the default state from its beginning, even though "jump" was
    // playing when the object went away.
    o->SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "idle");
    EXPECT_EQ(Track(World(), o, 2), (std::vector<float>{0, 2.5f}));

    // A disabled component keeps its state: enabling it does not go back to the default.
    animator->Play("jump");
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentState(), "jump");
}

TEST_F(AnimatorTest, WritesOnlyThePropertiesItsClipHasCurvesFor) {
    SceneObject* o = SceneObject::Create("Block");
    // A scale other than 1 would show it if the animator wrote default values to properties its
    // clip does not mention.
    o->GetTransform().SetLocalScale({2, 2, 2});
    Animated(o, "slide", kSlideLoop);
    World().Step(2);
    // Code moves the other axis and the scale; the animator keeps to x.
    o->GetTransform().SetLocalPosition({X(o), 40, 3});
    World().Step();
    // The third frame is at 0.5 s, so x is 5, while y and z keep what the code above set. The
    // animator replaces a single component of the position, not the whole vector.
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vec3(5, 40, 3));
    EXPECT_EQ(o->GetTransform().LocalScale(), Vec3(2, 2, 2));
    // The -99 lasts only until the next frame, when the clip writes 7.5 over it; the new y of 41
    // stays.
    o->GetTransform().SetLocalPosition({-99, 41, 3});
    World().Step();
    EXPECT_EQ(o->GetTransform().LocalPosition(), Vec3(7.5f, 41, 3));
}

TEST_F(AnimatorTest, TweensMoveTheOtherAxesAndTheClipWinsOnItsOwn) {
    SceneObject* o = SceneObject::Create("Girl");
    Tween::LocalMoveY(o->GetTransform(), 10, 1).SetEase(Ease::Linear);
    Tween::LocalMoveX(o->GetTransform(), 500, 1).SetEase(Ease::Linear);
    Animated(o, "slide", kSlideLoop);
    World().Step(3);
    // y belongs to the tween; x is the clip's even though a tween also moves it.
    const float y = o->GetTransform().LocalPosition().y;
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 10);
    // The clip at 0.5 s gives 5. If the tween towards 500 had the last word, x would be in the
    // hundreds.
    EXPECT_FLOAT_EQ(X(o), 5);
}

TEST_F(AnimatorTest, DrivesScaleRotationAndDescendantsByPath) {
    SceneObject* root = SceneObject::Create("Girl");
    SceneObject* body = SceneObject::Create("Body", root);
    SceneObject* head = SceneObject::Create("Head", body);
    SceneObject* decoy = SceneObject::Create("Head", root);  // not on the path
    Animated(root, "squash", R"({ "curves": [
        { "property": "localScale.y", "keys": [[0, 1], [1, 0.5]] },
        { "path": "Body", "property": "rotation.z", "keys": [[0, 0], [1, 40]] },
        { "path": "Body/Head", "property": "localPosition.z", "interpolation": "constant", "keys": [[0, 1], [0.5, 2]] } ] })");
    // Three frames bring the clip to 0.5 s: the scale is half way from 1 to 0.5, the rotation half
    // way to 40, and the constant curve switches to 2 exactly at its key. The angle is compared
    // with a tolerance because it is read back from a rotation.
    World().Step(3);
    EXPECT_FLOAT_EQ(root->GetTransform().LocalScale().y, 0.75f);
    EXPECT_NEAR(body->GetTransform().LocalEuler().z, 20, 1e-3f);
    EXPECT_FLOAT_EQ(head->GetTransform().LocalPosition().z, 2);
    EXPECT_FLOAT_EQ(decoy->GetTransform().LocalPosition().z, 0);
}

TEST_F(AnimatorTest, ColourAndAlphaGoToTheObjectsTintable) {
    SceneObject* o = SceneObject::Create("Tofu");
    SceneObject* image = SceneObject::Create("Image", o);
    auto* tint = image->AddComponent<TestTint>();
    tint->SetColor({0.2f, 0.3f, 0.4f, 1});
    Animated(o, "fade", R"({ "curves": [
        { "path": "Image", "property": "color.r", "keys": [[0, 1], [1, 0]] },
        { "path": "Image", "property": "alpha", "keys": [[0, 0], [1, 1]] } ] })");
    World().Step(2);
    // At 0.25 s red has fallen to 0.75 and alpha has risen to 0.25. Green and blue keep the values
    // set by code, since each curve writes one channel.
    EXPECT_EQ(tint->GetColor(), (Color{0.75f, 0.3f, 0.4f, 0.25f}));
    // An object without a Tintable is simply left alone.
    Animated(SceneObject::Create("Plain"), "fade",
             R"({ "curves": [ { "property": "alpha", "keys": [[0, 0]] } ] })");
    World().Step();
}

TEST_F(AnimatorTest, ActiveFlagStepsAtItsKeys) {
    SceneObject* o = SceneObject::Create("Tofu");
    SceneObject* anim = SceneObject::CreateInactive("Anim", o);
    // Keys of an active flag may be booleans or numbers, 0 counting as false. The explicit length
    // makes a pass longer than its last key at 0.75, so the fifth frame wraps to time 0. The child
    // starts inactive, so the path has to find inactive objects too.
    Animated(o, "blink", R"({ "loop": true, "length": 1, "curves": [
        { "path": "Anim", "property": "active", "keys": [[0, false], [0.5, true], [0.75, 0]] } ] })");
    std::vector<bool> seen;
    for (int i = 0; i < 5; ++i) {
        World().Step();
        seen.push_back(anim->ActiveSelf());
    }
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(AnimatorTest, PictureKeysSwapThePictureOfTheHolder) {
    WritePicture("Role/a");
    WritePicture("Role/b");
    SceneObject* o = SceneObject::Create("Girl");
    auto* holder = o->AddComponent<TestPictureHolder>();
    Animated(o, "blink", R"({ "curves": [ { "property": "picture",
        "keys": [[0, "Role/a"], [0.5, "Role/b"], [0.75, "Role/missing"]] } ] })");
    // The store hands out shared pictures, so the checks below can compare pointers with what the
    // animator set.
    const auto a = GetEngine().Resources().Load<Picture>("Role/a");
    const auto b = GetEngine().Resources().Load<Picture>("Role/b");
    ASSERT_TRUE(a && b);
    World().Step(2);
    EXPECT_EQ(holder->GetPicture(), a);
    World().Step();
    EXPECT_EQ(holder->GetPicture(), b);
    // These frames are at 0.75 s, 1 s and the hold after it, so the missing picture's key applies
    // to more than one frame, yet the message appears once.
    World().Step(3);
    // A picture the store lacks is reported once and the last one stays.
    EXPECT_EQ(holder->GetPicture(), b);
    EXPECT_EQ(World().LinesContaining("no picture 'Role/missing'").size(), 1u);
    EXPECT_EQ(holder->sets, 2);  // unchanged pictures are not set again
}

TEST_F(AnimatorTest, MissingObjectIsReportedOnceAndPickedUpWhenItAppears) {
    SceneObject* o = SceneObject::Create("Block");
    Animated(
        o, "move",
        R"({ "loop": true, "curves": [ { "path": "Late", "property": "localPosition.x", "keys": [[0, 0], [1, 4]] } ] })");
    World().Step(2);
    EXPECT_EQ(World().LinesContaining("no object 'Late'").size(), 1u);
    SceneObject* late = SceneObject::Create("Late", o);
    World().Step();
    // The clip's time ran on while the object was missing: the third frame is at 0.5 s, so x is 4
    // × 0.5 = 2, not the first key.
    EXPECT_FLOAT_EQ(X(late), 2);
}

TEST_F(AnimatorTest, TemplatesNameAnimatorsWithStatesDefaultAndSpeed) {
    // Has to run before the template is used, because the template names its component only by the
    // type string "Animator".
    RegisterAnimComponents();
    Write("Anim/slide.clip", kSlide);
    Write("Prop/Block.tpl", R"({ "components": [ { "type": "Animator",
        "states": { "slide": "Anim/slide", "lost": "Anim/nowhere" }, "defaultState": "slide", "speed": 0.5 } ] })");
    const auto prefab = GetEngine().Resources().Load<Template>("Prop/Block");
    ASSERT_NE(prefab, nullptr);
    SceneObject* block = Instantiate(*prefab);
    auto* animator = block->Get<Animator>();
    ASSERT_NE(animator, nullptr);
    // A state whose clip cannot be found is reported and left out. The rest of the component still
    // loads, so the default state plays.
    EXPECT_TRUE(Logged("state 'lost' names no animation clip: Anim/nowhere"));
    EXPECT_FALSE(animator->HasState("lost"));
    EXPECT_FLOAT_EQ(animator->Speed(), 0.5f);
    EXPECT_EQ(animator->CurrentState(), "slide");
    // Speed 0.5 from the template halves the advance to 0.125 s a frame, hence steps of 1.25.
    EXPECT_EQ(Track(World(), block, 3), (std::vector<float>{0, 1.25f, 2.5f}));
    EXPECT_EQ(GetEngine().Module<AnimationSystem>().Count(), 1u);
    Destroy(block);
    World().Step();
    // Destroying the object takes its animator out of the system, so the system is not left
    // updating a dead component.
    EXPECT_EQ(GetEngine().Module<AnimationSystem>().Count(), 0u);
}

}  // namespace
}  // namespace Stage::AnimTest

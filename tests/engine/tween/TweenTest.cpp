// Tweens on transforms and tintables: curve values per frame, completion, kills, targets that go
// away or are inactive, loops, delays, callbacks that change the tweens while they run.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Tintable.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Stage {
namespace {

// Draws nothing, so a test can add it to an object without any mesh. Tint and Fade only need the
// colour that Tintable keeps.
class TestTint : public Tintable {
public:
    void CollectDraws(const DrawContext&, std::vector<DrawMesh>&) override {}
};

class TweenTest : public ::testing::Test {
protected:
    // The world comes before the object and its transform because members are built in declaration
    // order, so an engine exists when Create runs.
    TestWorld world;
    SceneObject* girl = SceneObject::Create("Girl");
    Transform& tr = girl->GetTransform();

    // With a linear ease, expected values are plain fractions of the elapsed time. It has to be
    // set here because a fresh manager starts with InQuad.
    void SetUp() override { Tween::SetDefaultEase(Ease::Linear); }
    float Y() const { return tr.LocalPosition().y; }
    float X() const { return tr.LocalPosition().x; }
};

// A frame is 1/60 s, so 0.4 s takes exactly 24 frames. The expected curve is a quarter circle: at
// frame 12, u is 0.5 and the height is 2.2 * sqrt(0.75), about 1.905, already most of the way up.
TEST_F(TweenTest, CircularEaseOutJumpFollowsTheCurveAndCompletesOnce) {
    int completions = 0;
    Tween::LocalMoveY(tr, 2.2f, 0.4f).SetEase(Ease::OutCirc).OnComplete([&] { ++completions; });
    for (int frame = 1; frame <= 24; ++frame) {
        world.Step();
        const double u = frame / 60.0 / 0.4;
        const double expected = 2.2 * std::sqrt(1 - (u - 1) * (u - 1));
        ASSERT_NEAR(Y(), expected, 1e-4) << "frame " << frame;
        // Completion belongs to the same step that reaches the end, not to the one after it.
        ASSERT_EQ(completions, frame < 24 ? 0 : 1) << "frame " << frame;
    }
    // The end is compared exactly, without a tolerance: the last frame must land on the target
    // value itself.
    EXPECT_EQ(Y(), 2.2f);
    world.Step(30);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween::IsTweening(tr));
}

TEST_F(TweenTest, KillTweensOfStopsMidwayWithoutCompletion) {
    int completions = 0;
    TweenHandle jump =
        Tween::LocalMoveY(tr, 2.2f, 0.4f).SetEase(Ease::OutCirc).OnComplete([&] { ++completions; });
    // Ten frames are 1/6 s of the 0.4 s, so the kill comes in the middle of the rise.
    world.Step(10);
    const float stopped = Y();
    EXPECT_GT(stopped, 0.0f);
    // The return value is the number of tweens killed. Without the second argument the object
    // stays where it is and OnComplete is not called.
    EXPECT_EQ(Tween::KillTweensOf(tr), 1);
    EXPECT_FALSE(jump.IsActive());
    world.Step(30);
    EXPECT_EQ(Y(), stopped);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCompletes) {
    int completions = 0;
    Tween::LocalMoveY(tr, 2.0f, 1.0f).SetDelay(0.5f).OnComplete([&] { ++completions; });
    // Three frames are 0.05 s, still inside the 0.5 s delay. Killing with completion must reach
    // the end value and call back even for a tween that has not begun to move.
    world.Step(3);
    EXPECT_EQ(Tween::KillTweensOf(tr, true), 1);
    EXPECT_EQ(Y(), 2.0f);
    EXPECT_EQ(completions, 1);
    world.Step(60);
    EXPECT_EQ(completions, 1);
}

// Uses its own world instead of the fixture, whose SetUp would replace the default being checked.
TEST(TweenDefaults, AFreshManagerEasesLikeAFall) {
    TestWorld world;
    EXPECT_EQ(Tween::DefaultEase(), Ease::InQuad);
}

TEST_F(TweenTest, TheDefaultEaseAppliesToTweensStartedWithoutOne) {
    Tween::SetDefaultEase(Ease::OutQuad);
    Tween::LocalMoveX(tr, 1.0f, 1.0f);
    Tween::SetDefaultEase(Ease::Linear);  // later changes leave started tweens alone
    world.Step(30);
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75. Linear would give 0.5, so the value shows
    // which default the tween took.
    EXPECT_NEAR(X(), 0.75f, 1e-4f);
}

TEST_F(TweenTest, EveryPropertyKindIsHalfwayAtHalfTimeAndExactAtTheEnd) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("Child", parent);
    Transform& ct = child->GetTransform();
    auto* tint = girl->AddComponent<TestTint>();
    float value = 1;

    Tween::LocalMove(tr, {2, 4, 6}, 1);
    Tween::LocalScale(tr, 3.0f, 1);
    Tween::LocalRotateZ(tr, 90, 1);
    Tween::MoveX(ct, 14, 1);  // world x 14 is local x 2 under the parent
    // Runs beside MoveX on the same transform, so each must write its own axis and keep the
    // other's progress.
    Tween::MoveY(ct, -4, 1);
    Tween::Tint(*tint, {0, 0.5f, 1, 0.5f}, 1);
    // Has no target object: the start is read through the getter and each value is handed to the
    // setter.
    Tween::Value(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 3, 1);
    world.Step(30);
    EXPECT_NEAR(tr.LocalPosition().x, 1, 1e-4);
    EXPECT_NEAR(tr.LocalPosition().z, 3, 1e-4);
    EXPECT_NEAR(tr.LocalScale().y, 2, 1e-4);
    EXPECT_NEAR(tr.LocalEuler().z, 45, 1e-2);
    // The child starts at the parent's world x of 10, so halfway to 14 is 12. At the end its local
    // x is (14 - 10) / 2 = 2, because the parent's scale is 2.
    EXPECT_NEAR(ct.Position().x, 12, 1e-4);
    // The tint starts at full white, so green is halfway between 1 and 0.5.
    EXPECT_NEAR(tint->GetColor().g, 0.75f, 1e-4);
    EXPECT_NEAR(value, 2, 1e-4);
    world.Step(30);
    EXPECT_EQ(tr.LocalPosition(), (Vec3{2, 4, 6}));
    EXPECT_EQ(tr.LocalScale(), (Vec3{3, 3, 3}));
    EXPECT_NEAR(tr.LocalEuler().z, 90, 1e-2);
    EXPECT_NEAR(ct.LocalPosition().x, 2, 1e-4);
    EXPECT_NEAR(ct.Position().y, -4, 1e-4);
    EXPECT_EQ(tint->GetColor(), (Color{0, 0.5f, 1, 0.5f}));
    EXPECT_EQ(value, 3);
}

TEST_F(TweenTest, FadeChangesOnlyTheAlpha) {
    auto* tint = girl->AddComponent<TestTint>();
    tint->SetColor({1, 0, 0, 1});
    int completions = 0;
    Tween::Fade(*tint, 0, 0.5f).OnComplete([&] { ++completions; });
    world.Step(15);
    EXPECT_NEAR(tint->Alpha(), 0.5f, 1e-4);
    world.Step(15);
    EXPECT_EQ(tint->GetColor(), (Color{1, 0, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelayAndRelativeAddsToIt) {
    Tween::LocalMoveX(tr, 10, 1).SetDelay(0.5f);
    Tween::LocalMoveY(tr, 3, 1).SetRelative();
    world.Step(15);
    // Passes the current y back in, so only x is changed under the two tweens.
    tr.SetLocalPosition({4, Y(), 0});  // moved while the first one waits
    world.Step(45);                    // 0.5 s into the move: halfway from 4 to 10
    EXPECT_NEAR(X(), 7, 1e-4);
    // Now at 2.0 s, past the first tween's end at 0.5 s delay plus 1 s of movement.
    world.Step(60);
    EXPECT_EQ(X(), 10);
    EXPECT_NEAR(Y(), 3, 1e-4);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnTheNextUpdate) {
    int completions = 0;
    Tween::LocalMoveY(tr, 5, 0).OnComplete([&] { ++completions; });
    // Creating the tween writes nothing; even a jump waits for an update.
    EXPECT_EQ(Y(), 0);
    world.Step();
    EXPECT_EQ(Y(), 5);
    EXPECT_EQ(completions, 1);
    world.Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    SceneObject* other = SceneObject::Create("Other");
    Transform& ot = other->GetTransform();
    int restartDone = 0, yoyoDone = 0;
    // The loop count is the total number of plays, so 2 loops of 0.5 s end at 1.0 s.
    Tween::LocalMoveX(tr, 1, 0.5f).SetLoops(2).OnComplete([&] { ++restartDone; });
    Tween::LocalMoveX(ot, 1, 0.5f).SetLoops(3, LoopMode::Yoyo).OnComplete([&] { ++yoyoDone; });
    world.Step(45);  // 0.75 s: second loop, halfway
    EXPECT_NEAR(X(), 0.5f, 1e-4);
    EXPECT_NEAR(ot.LocalPosition().x, 0.5f, 1e-4);  // on its way back
    world.Step(12);                                 // 0.95 s
    // 0.45 s into the second loop is 0.9 of the way: the restarted tween is at 0.9, the yoyo at 1
    // - 0.9 = 0.1.
    EXPECT_NEAR(X(), 0.9f, 1e-4);
    EXPECT_NEAR(ot.LocalPosition().x, 0.1f, 1e-4);
    world.Step(3);  // 1.0 s
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(restartDone, 1);
    EXPECT_EQ(yoyoDone, 0);
    world.Step(30);  // 1.5 s: the yoyo's third loop ends forward
    EXPECT_EQ(ot.LocalPosition().x, 1);
    EXPECT_EQ(yoyoDone, 1);
    EXPECT_EQ(restartDone, 1);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledAndCompletesAtTheLoopsEnd) {
    int completions = 0;
    TweenHandle spin =
        Tween::LocalMoveX(tr, 1, 0.5f).SetLoops(-1, LoopMode::Yoyo).OnComplete([&] { ++completions; });
    world.Step(60 * 10 + 15);  // 10.25 s: the 21st loop, forward, halfway
    EXPECT_TRUE(spin.IsActive());
    EXPECT_NEAR(X(), 0.5f, 1e-3);
    // An endless tween has no last loop, so completing it means jumping to the end of the current
    // one. That loop runs forward, hence x is 1.
    spin.Kill(true);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(spin.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsSilently) {
    SceneObject* block = SceneObject::Create("Block");
    auto* tint = block->AddComponent<TestTint>();
    int calls = 0;
    TweenHandle move = Tween::LocalMoveX(block->GetTransform(), 5, 1).OnComplete([&] { ++calls; });
    TweenHandle fade = Tween::Fade(*tint, 0, 1).OnUpdate([&] { ++calls; });
    world.Step(10);
    // The fade's OnUpdate has been counting during the ten frames, so later calls are compared
    // with this number and not with zero.
    const int before = calls;
    Destroy(block);
    world.Step(120);  // the object is freed at the end of the first of these frames
    // Holds for the first frame after Destroy too, when the object is not freed yet: neither an
    // update nor a completion may come through.
    EXPECT_EQ(calls, before);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    move.SetEase(Ease::OutCirc).Kill(true);  // a handle to an ended tween is harmless
    EXPECT_EQ(Tween::Manager().ActiveCount(), 0u);
}

TEST_F(TweenTest, InactiveTargetIsStillTweened) {
    girl->SetActive(false);
    Tween::LocalMoveY(tr, 2, 0.5f);
    world.Step(30);
    EXPECT_EQ(Y(), 2);
}

TEST_F(TweenTest, TheLaterStartedTweenOfAPropertyIsAppliedLast) {
    Tween::LocalMoveX(tr, 10, 1);
    Tween::LocalMoveX(tr, -10, 1);
    world.Step();
    // Both ran; the second read its start after the first had written.
    const float first = 10.0f / 60;
    // The first tween writes 10/60, about 0.1667. The second starts there and covers 1/60 of the
    // way to -10, ending the frame near -0.0028.
    EXPECT_NEAR(X(), first + (-10 - first) / 60, 1e-4);
    world.Step(59);
    // Both tweens finish on this frame, and the later one's write is the one that stays.
    EXPECT_EQ(X(), -10);
    EXPECT_FALSE(Tween::IsTweening(tr));
}

TEST_F(TweenTest, CompletionChainsTheNextTween) {
    // The jump's shape: up, then down and a scale at the same moment.
    std::vector<std::string> order;
    // The callback starts two tweens while the manager is updating. They first move on the
    // following frame, so y is still exactly 2.2 after frame 24; the scale then ends 12 frames
    // later and the fall 36 frames later.
    Tween::LocalMoveY(tr, 2.2f, 0.4f).SetEase(Ease::OutCirc).OnComplete([&] {
        order.push_back("up");
        Tween::LocalMoveY(tr, 0, 0.6f).OnComplete([&] { order.push_back("down"); });
        Tween::LocalScale(tr, Vec3{1, 1, 1}, 0.2f).OnComplete([&] { order.push_back("scale"); });
    });
    // Set while only the jump is running; the scale tween reads this as its start when the
    // callback creates it.
    tr.SetLocalScale({1, 0.8f, 1});
    world.Step(24);
    EXPECT_EQ(order, (std::vector<std::string>{"up"}));
    EXPECT_EQ(Y(), 2.2f);
    world.Step(12);
    EXPECT_EQ(order, (std::vector<std::string>{"up", "scale"}));
    world.Step(24);
    EXPECT_EQ(order, (std::vector<std::string>{"up", "scale", "down"}));
    EXPECT_EQ(Y(), 0);
}

TEST_F(TweenTest, CallbacksMayKillTheRunningTweenAndOthers) {
    SceneObject* other = SceneObject::Create("Other");
    int selfDone = 0, otherDone = 0, updates = 0;
    // Declared before the tween because the callback captures it by reference. The assignment is
    // done by the time a step first runs the callback.
    TweenHandle self;
    self = Tween::LocalMoveX(tr, 1, 1).OnUpdate([&] {
        if (++updates == 5) self.Kill();
    });
    self.OnComplete([&] { ++selfDone; });
    Tween::LocalMoveX(other->GetTransform(), 1, 1).OnComplete([&] { ++otherDone; });
    // Started after the other, on the same frame: kills it (and itself) from its callback.
    Tween::LocalMoveY(tr, 1, 0.1f).OnComplete([&] {
        EXPECT_EQ(Tween::KillTweensOf(other->GetTransform()), 1);
        EXPECT_EQ(Tween::KillTweensOf(tr, true), 0);  // the one killed above and this finished one
    });
    world.Step(120);
    EXPECT_EQ(updates, 5);
    // The fifth value was written before OnUpdate ran, so the kill keeps it.
    EXPECT_NEAR(X(), 5.0f / 60, 1e-4);
    EXPECT_EQ(selfDone, 0);
    EXPECT_EQ(otherDone, 0);
    // The other object moved for about six frames, roughly 0.1, before it was stopped.
    EXPECT_LT(other->GetTransform().LocalPosition().x, 0.2f);
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    int after = 0;
    // Both durations are zero, so both callbacks fall in the same step. The exception must be
    // caught around the single callback for the second one to run.
    Tween::LocalMoveX(tr, 1, 0).OnComplete([] { throw std::runtime_error("boom"); });
    Tween::LocalMoveY(tr, 1, 0).OnComplete([&] { ++after; });
    world.Step();
    EXPECT_TRUE(world.HasLine("Tween callback failed: boom"));
    EXPECT_EQ(after, 1);
}

TEST_F(TweenTest, TweensUseScaledGameTime) {
    world.GetEngine().SetTimeScale(0.5);
    Tween::LocalMoveX(tr, 1, 1);
    // Sixty frames at half speed are only 0.5 s of game time.
    world.Step(60);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
}

TEST(TweenHandleLife, AHandleOutlivingItsEngineReadsAsEnded) {
    // Lives outside the block so that it remains after the world and its tweens are gone.
    TweenHandle handle;
    {
        TestWorld world;
        handle = Tween::LocalMoveX(SceneObject::Create("A")->GetTransform(), 1, 1);
        world.Step();
        EXPECT_TRUE(handle.IsActive());
    }
    EXPECT_FALSE(handle.IsActive());
    // Chained calls on an ended handle must do nothing and still return something to chain on; the
    // duration then reads as 0.
    handle.SetDelay(1).Kill(true);
    EXPECT_EQ(handle.Duration(), 0.0f);
}

}  // namespace
}  // namespace Stage

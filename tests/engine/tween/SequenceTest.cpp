// Sequences: placement (append, join, insert, intervals), step order on one property, loops,
// callbacks, and how they end with their steps' targets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace Stage {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    TestWorld world;
    SceneObject* box = SceneObject::Create("Box");
    Transform& tr = box->GetTransform();
    std::vector<std::string> order;

    void SetUp() override { Tween::SetDefaultEase(Ease::Linear); }
    Vec3 P() const { return tr.LocalPosition(); }
    std::function<void()> Note(std::string what) {
        return [this, what] { order.push_back(what); };
    }
};

TEST_F(SequenceTest, AppendJoinAndCallbacksRunInTimelineOrder) {
    Tween::NewSequence()
        .Append(Tween::LocalMoveX(tr, 1, 0.5f).OnComplete(Note("x")))
        .Append(Tween::LocalMoveY(tr, 1, 0.5f).OnComplete(Note("y")))
        .Join(Tween::LocalScale(tr, 2.0f, 0.25f).OnComplete(Note("scale")))
        .AppendCallback(Note("call"))
        .OnComplete(Note("done"));
    world.Step(15);  // 0.25 s
    EXPECT_NEAR(P().x, 0.5f, 1e-4);
    EXPECT_EQ(P().y, 0);
    EXPECT_EQ(tr.LocalScale().x, 1);  // joined to the second step: not started yet
    world.Step(30);                   // 0.75 s
    EXPECT_EQ(P().x, 1);
    EXPECT_NEAR(P().y, 0.5f, 1e-4);
    EXPECT_EQ(tr.LocalScale().x, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"x", "scale"}));
    world.Step(15);  // 1.0 s
    EXPECT_EQ(order, (std::vector<std::string>{"x", "scale", "y", "call", "done"}));
    world.Step(30);
    EXPECT_EQ(order.size(), 5u);
}

TEST_F(SequenceTest, IntervalsAndInsertedStepsKeepTheirTimes) {
    Tween::NewSequence()
        .AppendCallback(Note("start"))
        .AppendInterval(0.5f)
        .Append(Tween::LocalMoveX(tr, 1, 0.5f))
        .Insert(0.25f, Tween::LocalMoveY(tr, 1, 0.5f))
        .InsertCallback(0.1f, Note("early"))
        .AppendCallback(Note("end"));
    world.Step();
    EXPECT_EQ(order, (std::vector<std::string>{"start"}));
    world.Step(29);  // 0.5 s
    EXPECT_EQ(P().x, 0);
    EXPECT_NEAR(P().y, 0.5f, 1e-4);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "early"}));
    world.Step(30);  // 1.0 s
    EXPECT_EQ(P(), (Vec3{1, 1, 0}));
    EXPECT_EQ(order, (std::vector<std::string>{"start", "early", "end"}));
}

TEST_F(SequenceTest, StepsOnOnePropertyChainAndRewindEachLoop) {
    // The second step reads its start when it starts, where the first one ended.
    int loopsSeen = 0;
    Tween::NewSequence()
        .Append(Tween::LocalMoveX(tr, 1, 0.5f))
        .Append(Tween::LocalMoveX(tr, 3, 0.5f))
        .AppendCallback([&] { ++loopsSeen; })
        .SetLoops(2);
    world.Step(45);  // 0.75 s
    EXPECT_NEAR(P().x, 2, 1e-4);
    world.Step(30);  // 1.25 s: the second loop starts over from the first step's start
    EXPECT_NEAR(P().x, 0.5f, 1e-4);
    world.Step(45);  // 2.0 s
    EXPECT_EQ(P().x, 3);
    EXPECT_EQ(loopsSeen, 2);
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    int calls = 0;
    Tween::NewSequence()
        .Append(Tween::LocalMoveX(tr, 1, 0.5f))
        .Append(Tween::LocalMoveY(tr, 1, 0.5f))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2, LoopMode::Yoyo);
    world.Step(75);  // 1.25 s: a quarter into the backward loop, the y step undoing itself
    EXPECT_EQ(P().x, 1);
    EXPECT_NEAR(P().y, 0.5f, 1e-4);
    world.Step(45);  // 2.0 s
    EXPECT_EQ(P(), (Vec3{0, 0, 0}));
    EXPECT_EQ(calls, 1);  // call steps run on forward loops only
}

TEST_F(SequenceTest, StepsCanOnlyBeAddedBeforeItRuns) {
    SequenceHandle seq = Tween::NewSequence().Append(Tween::LocalMoveX(tr, 1, 1));
    TweenHandle running = Tween::LocalMoveY(tr, 1, 1);
    world.Step();
    seq.Append(Tween::LocalMoveZ(tr, 1, 1));
    EXPECT_TRUE(world.HasLine("steps can only be added before the sequence runs"));
    SequenceHandle fresh = Tween::NewSequence();
    fresh.Append(running);
    EXPECT_TRUE(world.HasLine("the tween is already running"));
    fresh.Append(fresh);
    EXPECT_TRUE(world.HasLine("a sequence cannot contain itself"));
    EXPECT_TRUE(running.IsActive());  // refused tweens keep running on their own
}

TEST_F(SequenceTest, EndsSilentlyWithAStepsTargetAndIsKilledByIt) {
    SceneObject* other = SceneObject::Create("Other");
    SequenceHandle withOther = Tween::NewSequence()
                                   .Append(Tween::LocalMoveX(tr, 1, 0.5f))
                                   .Append(Tween::LocalMoveX(other->GetTransform(), 1, 0.5f));
    withOther.OnComplete(Note("other done"));
    SequenceHandle onBox = Tween::NewSequence().Append(Tween::LocalMoveY(tr, 1, 1));
    onBox.OnComplete(Note("box done"));
    world.Step(10);
    Destroy(other);
    world.Step();
    EXPECT_EQ(Tween::KillTweensOf(tr), 1);  // the other sequence already ended with its target
    world.Step(90);
    EXPECT_FALSE(withOther.IsActive());
    EXPECT_FALSE(onBox.IsActive());
    EXPECT_TRUE(order.empty());
    EXPECT_NEAR(P().y, 11.0f / 60, 1e-4);
}

TEST_F(SequenceTest, KillingAStepLeavesTheRestOfTheSequence) {
    TweenHandle x = Tween::LocalMoveX(tr, 1, 0.5f);
    SequenceHandle seq = Tween::NewSequence().Append(x).Join(Tween::LocalMoveY(tr, 1, 0.5f));
    seq.OnComplete(Note("done"));
    world.Step(15);
    x.Kill();
    world.Step(15);
    EXPECT_NEAR(P().x, 0.5f, 1e-4);  // stopped where it was killed
    EXPECT_EQ(P().y, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"done"}));
}

}  // namespace
}  // namespace Stage

/*
 * Runs two framework components in a stepped test world. One calls a hook at a set interval, and a
 * small subclass notes the frame number of each call so that the rhythm can be compared exactly.
 * The other draws a line trailing its object; its points are read back after the first frame,
 * after a jump and once they have settled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/testing/TestWorld.h"
#include "framework/velt/FloatLineRender.h"
#include "framework/velt/VeltBehaviourBase.h"

namespace {

class CountingBehaviour : public VeltEngine::VeltBehaviourBase {
public:
    std::vector<long long> frames;

protected:
    void UpdatePerSecond() override { frames.push_back(Stage::Engine::Current().FrameCount()); }
};

TEST(VeltBehaviourBaseTest, TheHookRunsOncePerIntervalOrEveryFrameAtZero) {
    Stage::TestWorld::Options options;
    options.fixedDelta = 0.25;
    Stage::TestWorld world(options);
    auto* every = Stage::SceneObject::Create("A")->AddComponent<CountingBehaviour>();
    auto* half = Stage::SceneObject::Create("B")->AddComponent<CountingBehaviour>();
    EXPECT_FLOAT_EQ(half->updatePerSecondFrequency(), 1.0f);
    // Negative intervals are stored as 0, which means a call on every frame.
    every->updatePerSecondFrequency(-1);
    EXPECT_FLOAT_EQ(every->updatePerSecondFrequency(), 0.0f);
    half->updatePerSecondFrequency(0.5f);
    world.Step(6);  // game time 0.25 .. 1.5
    EXPECT_EQ(every->frames.size(), 6u);
    // At 0.25 s a frame, 0.5 s is reached on frames 2, 4 and 6. Both numbers are exact in binary,
    // so no rounding can move a call to a neighbouring frame.
    EXPECT_EQ(half->frames, (std::vector<long long>{2, 4, 6}));
}

TEST(FloatLineRenderTest, TheLineStartsInARowAndSettlesBehindAStillObject) {
    Stage::TestWorld world;
    Stage::SceneObject* object = Stage::SceneObject::Create("Trail");
    object->GetTransform().SetPosition({1, 2, 0});
    auto* trail = object->AddComponent<VeltEngine::FloatLineRender>();
    trail->pointCount = 4;
    world.Step();
    auto* line = object->Get<Stage::LineRenderer>();
    ASSERT_NE(line, nullptr);  // added when missing
    ASSERT_EQ(line->PointCount(), 4u);
    // Points start 0.3 apart to the right of the object: 1 + 3 x 0.3 = 1.9.
    EXPECT_FLOAT_EQ(line->Points()[3].x, 1.9f);

    // A jump: point 0 follows at once, the others close 70 % of their gap per frame.
    object->GetTransform().SetPosition({5, 2, 0});
    world.Step();
    EXPECT_FLOAT_EQ(line->Points()[0].x, 5.0f);
    // Point 1 aims 0.3 beyond point 0, at 5.3. From 1.3 it covers 70 % of the 4.0 gap and lands at
    // 4.1.
    EXPECT_NEAR(line->Points()[1].x, 1.3f + (5.3f - 1.3f) * 0.7f, 1e-4);
    // Point 1 keeps 30 % of its gap each frame, so after 40 more frames what is left is far below
    // the 1e-4 tolerance.
    world.Step(40);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(line->Points()[i].x, 5.0f + 0.3f * static_cast<float>(i), 1e-4) << i;
        EXPECT_NEAR(line->Points()[i].y, 2.0f, 1e-4) << i;
    }
}

}  // namespace

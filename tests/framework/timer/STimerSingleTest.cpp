/*
 * Checks that a timer can serve an object without living on it: the singleton hosts it on a child
 * of its own, named after the asker, so a pending call still runs once the asker is destroyed.
 */
#include "framework/timer/STimerSingle.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/testing/TestWorld.h"

namespace {

using TrellEngine::STimer;
using TrellEngine::STimerSingle;

TEST(STimerSingleTest, CreateTimerHostsAWorkingTimerOnItsOwnObjectUnderTheManager) {
    Stage::TestWorld world;
    Stage::SceneObject* asker = Stage::SceneObject::Create("Girl");
    STimer* timer = STimerSingle::Instance()->CreateTimer(asker);

    Stage::SceneObject& host = timer->Owner();
    EXPECT_EQ(host.Name(), "Girl");
    ASSERT_NE(host.Parent(), nullptr);
    EXPECT_EQ(host.Parent()->Name(), "[STimerSingle]");

    // It outlives the object that asked for it.
    int ran = 0;
    timer->Invoke(0.5f, [&] { ++ran; });
    Stage::Destroy(asker);
    world.StepSeconds(1);
    EXPECT_EQ(ran, 1);

    // The asker supplies the host's name, so null raises.
    EXPECT_THROW(STimerSingle::Instance()->CreateTimer(nullptr), Stage::NullReferenceError);
}

}  // namespace

// The engine's stored callbacks are delegates: one whose receiver was destroyed before its moment
// is not reached, and nothing is logged, whatever its giver forgot to remove.
#include <gtest/gtest.h>

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScheduledCall.h"
#include "engine/core/WhileLive.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"

namespace Stage {
namespace {

class Listener : public Component {
public:
    void Hit() { ++*hits; }
    int* hits = nullptr;  // outlives the listener
};

class Host : public Component {};

struct EngineCallbacksTest : ::testing::Test {
    TestWorld world;
    int hits = 0;
    Host* host = SceneObject::Create("Host")->AddComponent<Host>();

    /// A listener on an object of its own, which the callbacks' hosts outlive.
    Listener* NewListener() {
        auto* listener = SceneObject::Create("Listener")->AddComponent<Listener>();
        listener->hits = &hits;
        return listener;
    }
    void Forget(Listener* listener) {
        Destroy(&listener->Owner());
        world.Step();  // gone at the end of this frame
        world.ClearLines();
    }
};

TEST_F(EngineCallbacksTest, ATweensCompletionAndUpdatesSkipADestroyedReceiver) {
    Listener* listener = NewListener();
    Tween::LocalMoveX(host->GetTransform(), 5, 1)
        .OnUpdate(Delegate<>(listener, &Listener::Hit))
        .OnComplete(WhileLive(listener, [](Listener& l) { l.Hit(); }));
    Forget(listener);
    const int before = hits;
    world.StepSeconds(2);
    EXPECT_EQ(hits, before);
    EXPECT_FLOAT_EQ(host->GetTransform().LocalPosition().x, 5);  // the tween itself ran on
    EXPECT_TRUE(world.Lines().empty());
}

TEST_F(EngineCallbacksTest, AScheduledCallOnAnotherObjectEndsWithItsReceiver) {
    Listener* listener = NewListener();
    ScheduledCall once = host->Schedule(1, Delegate<>(listener, &Listener::Hit));
    ScheduledCall repeating = host->ScheduleRepeating(1, 0.5, Delegate<>(listener, &Listener::Hit));
    Forget(listener);
    world.StepSeconds(3);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(once.IsPending());
    EXPECT_FALSE(repeating.IsPending());
    EXPECT_TRUE(world.Lines().empty());
}

TEST_F(EngineCallbacksTest, ASystemAndARenderHookOfADestroyedReceiverLeave) {
    Listener* listener = NewListener();
    world.GetEngine().AddSystem(FramePhase::Animate, Delegate<>(listener, &Listener::Hit));
    world.GetEngine().Module<RenderSystem>().AddPreRenderHook(Delegate<>(listener, &Listener::Hit));
    world.Step();
    EXPECT_EQ(hits, 2);
    Forget(listener);
    const int before = hits;
    world.Step(3);
    EXPECT_EQ(hits, before);
    EXPECT_TRUE(world.Lines().empty());
}

TEST_F(EngineCallbacksTest, AWidgetEventPassesADestroyedListenerBy) {
    Listener* listener = NewListener();
    UiEvent<> clicked;
    const Delegate<> hit(listener, &Listener::Hit);
    clicked.AddListener(hit);
    clicked.Invoke();
    EXPECT_EQ(hits, 1);
    Forget(listener);
    EXPECT_NO_THROW(clicked.Invoke());
    EXPECT_EQ(hits, 1);
    clicked.RemoveListener(hit);  // still found by the delegate it was added as
    EXPECT_EQ(clicked.ListenerCount(), 0u);
}

}  // namespace
}  // namespace Stage

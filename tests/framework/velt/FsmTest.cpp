/*
 * Drives state machines through their manager and checks the exact order of the hooks, using
 * states that write each call into their owner's log. CreateFsm initialises the states, Start
 * enters one, the manager's Update runs the current state, and destruction leaves it and then
 * destroys them all. Misuse is reported by exceptions whose texts are compared word for word. The
 * manager holds the machines by owner type and name, and its passes must survive machines being
 * made or destroyed by a state that is running. Owners are declared before the manager, because
 * its shutdown still writes to their logs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "framework/velt/FsmManager.h"

namespace {

using namespace VeltEngine::Fsm;
using VeltEngine::Type;
using VeltEngine::TypeOf;
using VeltEngine::Variable;

// The owner of most machines here. Its log gets one line per hook, such as "1 enter", where the
// number tells which Step wrote it.
struct Hero {
    std::vector<std::string> log;
};
// A second owner type, used for lookups that must find nothing and for creations that must fail.
struct Slime {};

// A state that writes its hooks to its owner's log and can run a step inside its update.
template <int N>
class Step : public FsmState<Hero> {
public:
    // Optional work for the next updates. Tests set it to change state, or to call the manager, in
    // the middle of a pass.
    std::function<void(IFsm<Hero>&)> onUpdate;

    // Opens the base's SubscribeEvent to the tests, which act from outside the state.
    void Subscribe(int id, const FsmEventHandler<Hero>& handler) { SubscribeEvent(id, handler); }
    void Unsubscribe(int id, const FsmEventHandler<Hero>& handler) { UnsubscribeEvent(id, handler); }
    template <class TState>
    void Go(IFsm<Hero>& fsm) {
        // Goes through the state's own ChangeState, the way a real state moves on, and not through
        // the machine's.
        ChangeState<TState>(fsm);
    }

protected:
    void OnInit(IFsm<Hero>& fsm) override { Write(fsm, "init"); }
    void OnEnter(IFsm<Hero>& fsm) override { Write(fsm, "enter"); }
    void OnUpdate(IFsm<Hero>& fsm, float elapse, float) override {
        // Three characters are kept: 0.5 prints as "0.500000" and is logged as "update 0.5", while
        // 0.25 would be logged as "update 0.2".
        Write(fsm, "update " + std::to_string(elapse).substr(0, 3));
        if (auto step = onUpdate) step(fsm);  // a copy: the step may replace itself
    }
    void OnLeave(IFsm<Hero>& fsm, bool shutdown) override {
        Write(fsm, shutdown ? "leave shutdown" : "leave");
    }
    void OnDestroy(IFsm<Hero>& fsm) override {
        Write(fsm, "destroy");
        FsmState<Hero>::OnDestroy(fsm);
    }

private:
    void Write(IFsm<Hero>& fsm, const std::string& what) {
        // The owner is null once the machine is destroyed. It is still set while the leave and
        // destroy hooks run, which is why those lines reach the log.
        if (Hero* hero = fsm.Owner()) hero->log.push_back(std::to_string(N) + " " + what);
    }
};
using Idle = Step<1>;
using Walk = Step<2>;

// Adds nothing to the base, so a creation that uses it can fail only for the reason under test.
class EmptyState : public FsmState<Slime> {};

// Turns a thrown Stage::Error into its text so that it can be compared in one line. Other
// exception types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Stage::Error& e) {
        return e.what();
    }
    return "no error";
}

TEST(FsmTest, StartChangeUpdateAndShutdown) {
    Hero hero;
    FsmManager manager;  // after the owners: its shutdown still reaches them
    auto idle = std::make_shared<Idle>();
    // All states are initialised at creation, in the order of the list, before one of them is
    // entered.
    auto fsm = manager.CreateFsm<Hero>(&hero, {idle, std::make_shared<Walk>()});
    EXPECT_EQ(hero.log, (std::vector<std::string>{"1 init", "2 init"}));
    EXPECT_FALSE(fsm->IsRunning());
    // The quotes in the message are empty because this machine was created without a name.
    EXPECT_EQ(ErrorOf([&] { fsm->ChangeState<Walk>(); }), "FSM '' is not running, can not change state.");

    fsm->Start<Idle>();
    EXPECT_EQ(fsm->CurrentState(), idle.get());
    EXPECT_EQ(ErrorOf([&] { fsm->Start<Walk>(); }), "FSM '' is running, can not start again.");
    manager.Update(0.5f, 0.5f);
    manager.Update(0.25f, 0.25f);
    // The time in the state adds up over the passes: 0.5 + 0.25 = 0.75.
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.75f);

    // A state changes state from its update; the time starts again.
    idle->onUpdate = [&](IFsm<Hero>& m) { idle->Go<Walk>(m); };
    // Idle is replaced by Walk inside this pass. The time reads 0 afterwards, so none of the 0.5
    // is counted for Walk.
    manager.Update(0.5f, 0.5f);
    EXPECT_TRUE(fsm->HasState<Walk>());
    EXPECT_NE(fsm->GetState<Walk>(), nullptr);
    EXPECT_EQ(fsm->CurrentState(), fsm->GetState<Walk>());
    EXPECT_FLOAT_EQ(fsm->CurrentStateTime(), 0.0f);
    // CurrentStateName is read through FsmBase, so the interface is first cast to the concrete
    // machine that has both as bases.
    EXPECT_NE(static_cast<FsmBase&>(dynamic_cast<Fsm<Hero>&>(*fsm)).CurrentStateName().find("Step<2>"),
              std::string::npos);

    hero.log.clear();
    EXPECT_TRUE(manager.DestroyFsm(fsm));
    // Only the current state is left, and it is told that this is a shutdown. Then both states are
    // destroyed, Idle too, although it was no longer current.
    EXPECT_EQ(hero.log, (std::vector<std::string>{"2 leave shutdown", "1 destroy", "2 destroy"}));
    // The test's own pointer keeps the object alive after the manager has dropped it, so a
    // destroyed machine can still be asked about its state.
    EXPECT_TRUE(fsm->IsDestroyed());
    EXPECT_EQ(fsm->Owner(), nullptr);
    EXPECT_EQ(fsm->FsmStateCount(), 0);
    EXPECT_EQ(ErrorOf([&] { fsm->Start<Idle>(); }), "FSM '' is destroyed.");
    EXPECT_EQ(manager.Count(), 0);
}

TEST(FsmTest, EventsReachTheCurrentStatesHandlers) {
    Hero hero;
    FsmManager manager;  // after the owners: its shutdown still reaches them
    auto idle = std::make_shared<Idle>();
    auto fsm = manager.CreateFsm<Hero>("events", &hero, {idle, std::make_shared<Walk>()});
    std::vector<int> seen;
    FsmEventHandler<Hero> record([&](IFsm<Hero>&, const std::any& sender, const std::any& data) {
        // Packs sender and data into one number: sender 1 without data gives 10, sender 2 with
        // data 3 gives 23.
        seen.push_back(std::any_cast<int>(sender) * 10 + (data.has_value() ? std::any_cast<int>(data) : 0));
    });
    // Handlers may be added before the machine starts, but an event fired before then is dropped
    // and not kept for later.
    idle->Subscribe(7, record);
    fsm->FireEvent(1, 7);  // not running yet: ignored
    fsm->Start<Idle>();
    fsm->FireEvent(1, 7);
    fsm->FireEvent(2, 7, 3);
    fsm->FireEvent(1, 8);  // no handler
    // Removal needs the same handler that was added, which is why it is kept in a variable. The
    // event fired next adds nothing to the list.
    idle->Unsubscribe(7, record);
    fsm->FireEvent(1, 7);
    EXPECT_EQ(seen, (std::vector<int>{10, 23}));
    EXPECT_EQ(ErrorOf([&] { idle->Subscribe(1, nullptr); }), "Event handler is invalid.");
}

TEST(FsmTest, NamedDataInVariables) {
    Hero hero;
    FsmManager manager;  // after the owners: its shutdown still reaches them
    auto fsm = manager.CreateFsm<Hero>(&hero, {std::make_shared<Idle>()});
    fsm->SetData("hp", std::make_shared<Variable<int>>(10));
    EXPECT_TRUE(fsm->HasData("hp"));
    EXPECT_EQ(fsm->GetData<Variable<int>>("hp")->Value(), 10);
    // Asking for the wrong kind gives null and does not throw, so callers have to check the
    // result.
    EXPECT_EQ(fsm->GetData<Variable<float>>("hp"), nullptr);  // another kind
    EXPECT_EQ(fsm->GetData("missing"), nullptr);
    EXPECT_TRUE(fsm->RemoveData("hp"));
    EXPECT_FALSE(fsm->RemoveData("hp"));
    // An empty name is an error, unlike an unknown one, which just gives null or false.
    EXPECT_EQ(ErrorOf([&] { fsm->HasData(""); }), "Data name is invalid.");
}

TEST(FsmManagerTest, FullNamesAreUniquePerOwnerTypeAndName) {
    Hero a, b;
    FsmManager manager;  // after the owners: its shutdown still reaches them
    auto unnamed = manager.CreateFsm<Hero>(&a, {std::make_shared<Idle>()});
    auto named = manager.CreateFsm<Hero>("a", &b, {std::make_shared<Idle>()});
    // The lookup by type returns the untyped base, so the typed pointer is cast before the two are
    // compared.
    EXPECT_EQ(manager.GetFsm(&TypeOf<Hero>(), ""), std::dynamic_pointer_cast<FsmBase>(unnamed));
    EXPECT_EQ(manager.GetFsm(&TypeOf<Hero>(), "a"), std::dynamic_pointer_cast<FsmBase>(named));
    EXPECT_EQ(manager.GetFsm<Hero>("b"), nullptr);
    EXPECT_EQ(manager.GetFsm<Slime>(), nullptr);
    EXPECT_TRUE(manager.HasFsm<Hero>());
    EXPECT_FALSE(manager.HasFsm(&TypeOf<Slime>()));
    // The name "a" belongs to the machine of hero b. Passing hero a does not help, since the key
    // is made of the owner's type and the name, not of the owner itself.
    EXPECT_EQ(ErrorOf([&] { manager.CreateFsm<Hero>("a", &a, {std::make_shared<Idle>()}); }),
              "Already exist FSM '" + TypeOf<Hero>().FullName() + ".a'.");
    EXPECT_EQ(manager.Count(), 2);
    ASSERT_EQ(manager.GetAllFsms().size(), 2u);
    EXPECT_EQ(manager.GetAllFsms()[0]->Name(), "");  // map order: "Hero" before "Hero.a"

    // Bad creations leave the registry unchanged.
    Slime slime;
    EXPECT_EQ(ErrorOf([&] { manager.CreateFsm<Slime>(&slime, {}); }), "FSM states is invalid.");
    EXPECT_EQ(ErrorOf([&] { manager.CreateFsm<Slime>(nullptr, {std::make_shared<EmptyState>()}); }),
              "FSM owner is invalid.");
    EXPECT_NE(ErrorOf([&] {
                  // Two states of one type cannot share a machine, because states are looked up by
                  // type.
                  manager.CreateFsm<Slime>(&slime,
                                           {std::make_shared<EmptyState>(), std::make_shared<EmptyState>()});
              }).find("is already exist."),
              std::string::npos);
    EXPECT_EQ(manager.Count(), 2);
}

TEST(FsmManagerTest, RegistryErrorsAndUnknownNames) {
    FsmManager manager;
    EXPECT_EQ(ErrorOf([&] { manager.HasFsm(nullptr); }), "Owner type is invalid.");
    EXPECT_EQ(ErrorOf([&] { manager.GetFsm(nullptr, "a"); }), "Owner type is invalid.");
    // The casts choose the overload, as a bare nullptr would fit more than one.
    EXPECT_EQ(ErrorOf([&] { manager.DestroyFsm(static_cast<const Type*>(nullptr)); }),
              "Owner type is invalid.");
    EXPECT_EQ(ErrorOf([&] { manager.DestroyFsm(static_cast<const FsmBase*>(nullptr)); }), "FSM is invalid.");
    // A type or name that is not registered gives false. Only null arguments are errors.
    EXPECT_FALSE(manager.DestroyFsm<Hero>());
    EXPECT_FALSE(manager.DestroyFsm<Hero>("a"));
    manager.Update(1, 1);  // nothing registered: nothing happens
    EXPECT_EQ(manager.Count(), 0);
}

TEST(FsmManagerTest, AnUpdatePassRunsOverASnapshot) {
    Hero first, second, late;
    FsmManager manager;  // after the owners: its shutdown still reaches them
    auto idle = std::make_shared<Idle>();
    auto a = manager.CreateFsm<Hero>("1", &first, {idle});
    // The names set the order: "1" comes before "2", so the first machine runs while the second is
    // still waiting for its turn in the same pass.
    auto b = manager.CreateFsm<Hero>("2", &second, {std::make_shared<Idle>()});
    a->Start<Idle>();
    b->Start<Idle>();
    // The first machine destroys the second and makes a third during the pass.
    idle->onUpdate = [&](IFsm<Hero>&) {
        manager.DestroyFsm<Hero>("2");
        // The local pointer ends with this step, but the manager keeps the new machine alive.
        auto c = manager.CreateFsm<Hero>("3", &late, {std::make_shared<Idle>()});
        c->Start<Idle>();
        // Clears itself so that the next pass does not try to create "3" again, which would throw.
        idle->onUpdate = nullptr;
    };
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(first.log.back(), "1 update 0.5");
    EXPECT_EQ(second.log.back(), "1 destroy");  // skipped after its shutdown
    EXPECT_EQ(late.log.back(), "1 enter");      // not in this pass
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(late.log.back(), "1 update 0.5");

    // A machine shut down by hand stays registered but is skipped.
    int updates = 0;
    idle->onUpdate = [&](IFsm<Hero>&) { ++updates; };
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(updates, 1);
    // Called on the machine and not through the manager, so the registry is not told and still
    // lists "1". The next pass has to skip it.
    dynamic_cast<FsmBase&>(*a).Shutdown();
    manager.Update(0.5f, 0.5f);
    EXPECT_TRUE(manager.HasFsm<Hero>("1"));
    EXPECT_EQ(updates, 1);
}

TEST(FsmManagerTest, ShutdownEndsEveryMachineEvenFromInsideAnUpdate) {
    Hero first, second;
    FsmManager manager;  // after the owners: its shutdown still reaches them
    auto idle = std::make_shared<Idle>();
    auto a = manager.CreateFsm<Hero>("1", &first, {idle});
    auto b = manager.CreateFsm<Hero>("2", &second, {std::make_shared<Idle>()});
    a->Start<Idle>();
    b->Start<Idle>();
    // The manager is emptied while it is still inside its own Update, and the running machine is
    // among those it ends.
    idle->onUpdate = [&](IFsm<Hero>&) { manager.Shutdown(); };
    manager.Update(0.5f, 0.5f);
    EXPECT_EQ(manager.Count(), 0);
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_TRUE(b->IsDestroyed());
    // There is no update line: the second machine was shut down before its turn came.
    EXPECT_EQ(second.log, (std::vector<std::string>{"1 init", "1 enter", "1 leave shutdown", "1 destroy"}));
}

}  // namespace

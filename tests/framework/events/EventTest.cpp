/*
 * Pins down how the event bus stores, calls and removes listeners. Each key has an ordered list; a
 * dispatch walks it and calls listeners whose parameter types match the passed values exactly.
 * Removal takes out one equal listener and leaves an emptied key behind until the next attempt. A
 * dispatch breaks off with an error on a signature mismatch, on a change to the list being walked,
 * or when a listener throws. The fixture gives every test a new bus, recorders that write into one
 * shared list of calls, and a captured log.
 */
#include "framework/events/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "tests/framework/events/EventTestSupport.h"

namespace {

using EventTesting::ErrorLine;
using EventTesting::Recorder;
using EventTesting::WarningLine;
using Stage::Delegate;
using TrellEngine::Event;
using TrellEngine::EventArgs;
using Lines = std::vector<std::string>;

class EventTest : public ::testing::Test {
protected:
    bool HasKey(const char* key) const { return bus.EventBuffer().count(key) != 0; }
    // at() throws for an unknown key, so this is for keys known to exist. An emptied key gives 0.
    std::size_t ListSize(const char* key) const { return bus.EventBuffer().at(key)->Size(); }

    Lines calls;
    Recorder a{"A", &calls};
    Recorder b{"B", &calls};
    Recorder c{"C", &calls};
    Event bus;
    EventTesting::LogCapture log;
};

TEST_F(EventTest, DispatchCallsListenersInRegistrationOrder) {
    bus.AddListener("AddScore", a.OnInt());
    bus.AddListener("AddScore", b.OnInt());
    bus.Dispatch("AddScore", 3);
    EXPECT_EQ(calls, (Lines{"A(3)", "B(3)"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventTest, EveryArityReceivesTheDispatchedValues) {
    bus.AddListener("0", a.OnNone());
    bus.AddListener("1", Delegate<std::string>(&a, &Recorder::Text));
    bus.AddListener("2", Delegate<int, bool>(&a, &Recorder::Pair));
    bus.AddListener("3", Delegate<int, std::string, double>(&a, &Recorder::Three));
    bus.AddListener("4", Delegate<int, int, int, std::string>(&a, &Recorder::Four));
    bus.Dispatch("0");
    bus.Dispatch("1", std::string("x"));
    bus.Dispatch("2", 7, false);
    bus.Dispatch("3", 1, std::string("y"), 0.5);
    // The recorder adds up the three ints, 1 + 2 + 3 = 6. The literal "z" reaches a std::string
    // parameter, so texts are converted although numbers are not.
    bus.Dispatch("4", 1, 2, 3, "z");
    EXPECT_EQ(calls, (Lines{"A()", "A(x)", "A(7,F)", "A(1,y,0.500000)", "A(6,z)"}));
}

TEST_F(EventTest, ArgumentArrayListenersShareTheCallersArray) {
    // The listener takes the array by reference and appends to it. The listeners after it and the
    // caller see the change, so B counts two entries where the caller passed one.
    bus.AddListener("K", Delegate<EventArgs&>([](EventArgs& args) { args.emplace_back(42); }));
    bus.AddListener("K", b.OnArray());
    EventArgs args{std::string("first")};
    bus.Dispatch("K", args);
    EXPECT_EQ(calls, Lines{"B[2]"});
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(args[1]), 42);

    // A temporary array is accepted as well. It starts empty, and the first listener's 42 is what
    // B counts.
    bus.Dispatch("K", EventArgs{});
    EXPECT_EQ(calls, (Lines{"B[2]", "B[1]"}));
}

TEST_F(EventTest, DuplicatesAreCalledTwiceAndRemovedOneAtATime) {
    bus.AddListener("K", a.OnInt());
    bus.AddListener("K", a.OnInt());
    bus.Dispatch("K", 1);
    // One call takes out one of the two equal entries, so the next dispatch still reaches A once.
    bus.RemvoeListener("K", a.OnInt());
    bus.Dispatch("K", 2);
    EXPECT_EQ(calls, (Lines{"A(1)", "A(1)", "A(2)"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventTest, RemovalFindsTheFirstEqualListener) {
    bus.AddListener("K", a.OnInt());
    bus.AddListener("K", b.OnInt());
    // A stands on both sides of B, which shows which entry goes: taking the first leaves B, A,
    // while taking the last would leave A, B.
    bus.AddListener("K", a.OnInt());
    // Built anew from the same receiver and method.
    bus.RemvoeListener("K", Delegate<int>(&a, &Recorder::Int));
    bus.Dispatch("K", 1);
    EXPECT_EQ(calls, (Lines{"B(1)", "A(1)"}));
}

TEST_F(EventTest, RemovingAnUnregisteredListenerChangesNothing) {
    // The delegate is kept in a variable because a lambda has no receiver and method to compare. A
    // copy of this delegate matches the registered one; a lambda written anew does not.
    const Delegate<int> lambda([this](int v) { calls.push_back("L" + std::to_string(v)); });
    bus.AddListener("K", a.OnInt());
    bus.AddListener("K", lambda);
    bus.RemvoeListener("K", b.OnInt());                            // other receiver
    bus.RemvoeListener("K", Delegate<long>(&a, &Recorder::Long));  // other method
    bus.RemvoeListener("K", Delegate<int>([](int) {}));            // another lambda
    bus.RemvoeListener("K", a.OnNone());                           // other signature
    bus.Dispatch("K", 1);
    EXPECT_EQ(calls, (Lines{"A(1)", "L1"}));
    // A removal that finds no match is silent, as long as the key exists and its list is not
    // empty.
    EXPECT_TRUE(log.Lines().empty());

    bus.RemvoeListener("K", lambda);  // a copy of the registered one
    bus.Dispatch("K", 2);
    EXPECT_EQ(calls, (Lines{"A(1)", "L1", "A(2)"}));
}

TEST_F(EventTest, AnEmptiedKeyIsDeletedByTheNextRemovalAttempt) {
    bus.AddListener("K", a.OnInt());
    bus.RemvoeListener("K", a.OnInt());
    ASSERT_TRUE(HasKey("K"));
    EXPECT_EQ(ListSize("K"), 0u);
    // The key still exists with an empty list, so this dispatch does nothing and gives no warning.
    bus.Dispatch("K", 1);
    EXPECT_TRUE(log.Lines().empty());

    // B was not registered and its signature differs too. The attempt deletes the key because the
    // list is empty, without looking for a match.
    bus.RemvoeListener("K", b.OnNone());  // any listener will do
    EXPECT_FALSE(HasKey("K"));
    EXPECT_TRUE(log.Lines().empty());

    // Now the key itself is gone. Dispatch and removal each log a warning of their own and return
    // without an error.
    bus.Dispatch("K", 1);
    bus.RemvoeListener("K", a.OnInt());
    EXPECT_EQ(log.Lines(), (Lines{WarningLine("This event key is not exist: K"),
                                  WarningLine("The Key Is Non-Exist In Delegate List...K")}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, NullListenersAreRefused) {
    bus.AddListener("K", Delegate<int>());
    bus.AddListener("K", Event::EventHandler(nullptr));
    // The two-argument constructor makes a list of two equal lines, one for each refused listener.
    // The key must not appear as a side effect.
    EXPECT_EQ(log.Lines(), Lines(2, ErrorLine("Add Listener Is Null...K")));
    EXPECT_FALSE(HasKey("K"));

    log.Clear();
    bus.RemvoeListener("K", Delegate<int>());
    bus.RemvoeListener("K", TrellEngine::EventListener());
    // Two removals of a null listener leave a single line between them, and neither warns that the
    // key does not exist.
    EXPECT_EQ(log.Lines(), Lines{EventTesting::CriticalLine("RemvoeListener key: K")});
}

TEST_F(EventTest, NullKeysRaiseArgumentErrors) {
    // A typed null pointer goes through the same parameters as a real key, and the bare nullptr
    // below has to be caught as well.
    const char* noKey = nullptr;
    EXPECT_THROW(bus.AddListener(noKey, a.OnInt()), Stage::ArgumentError);
    EXPECT_THROW(bus.RemvoeListener(nullptr, a.OnInt()), Stage::ArgumentError);
    EXPECT_THROW(bus.Dispatch(noKey, 1), Stage::ArgumentError);
    EXPECT_THROW(bus.Dispatch(nullptr, EventArgs{}), Stage::ArgumentError);
    // The key is checked before anything is stored, so the failed calls leave no entry behind.
    EXPECT_TRUE(bus.EventBuffer().empty());

    // The null listener is looked at first.
    bus.AddListener(noKey, Delegate<int>());
    bus.RemvoeListener(noKey, Delegate<int>());
    // With both arguments null the calls return without throwing. Adding logs the refusal with
    // nothing after the dots, and removal logs nothing.
    EXPECT_EQ(log.Lines(), Lines{ErrorLine("Add Listener Is Null...")});
}

TEST_F(EventTest, AListenerOfAnotherCallbackTypeStopsTheDispatchThere) {
    using Step = std::function<void(Event&)>;
    // Adds a listener of the given signature that records "ran".
    const auto ran = [this]<class... Args>(Delegate<Args...>*) -> Step {
        // The pointer passed to the outer lambda is null and is not read: its type alone supplies
        // Args. What comes back is a step that can add such a listener to any bus, as often as it
        // is run.
        return [this](Event& e) {
            e.AddListener("K", Delegate<Args...>([this](Args...) { calls.push_back("ran"); }));
        };
    };
    // One mismatch: how to add the listener that does not fit, how to add one that does, and the
    // dispatch that meets them both.
    struct Case {
        const char* name;
        Step addMismatch;
        Step addMatch;
        Step dispatch;
    };
    // A match needs the same types in the same order. Even int to long, which C++ would convert by
    // itself, and a swapped (int, bool) are refused.
    const std::vector<Case> cases = {
        {"no-argument listener, one-int dispatch", [&](Event& e) { e.AddListener("K", b.OnNone()); },
         ran(static_cast<Delegate<int>*>(nullptr)), [](Event& e) { e.Dispatch("K", 1); }},
        {"one-int listener, no-argument dispatch", [&](Event& e) { e.AddListener("K", b.OnInt()); },
         ran(static_cast<Delegate<>*>(nullptr)), [](Event& e) { e.Dispatch("K"); }},
        {"long listener, int dispatch",
         [&](Event& e) { e.AddListener("K", Delegate<long>(&b, &Recorder::Long)); },
         ran(static_cast<Delegate<int>*>(nullptr)), [](Event& e) { e.Dispatch("K", 1); }},
        {"array listener, one-int dispatch", [&](Event& e) { e.AddListener("K", b.OnArray()); },
         ran(static_cast<Delegate<int>*>(nullptr)), [](Event& e) { e.Dispatch("K", 1); }},
        {"one-int listener, array dispatch", [&](Event& e) { e.AddListener("K", b.OnInt()); },
         ran(static_cast<Delegate<EventArgs&>*>(nullptr)), [](Event& e) { e.Dispatch("K", EventArgs{}); }},
        {"(int,bool) listener, (bool,int) dispatch",
         [&](Event& e) { e.AddListener("K", Delegate<int, bool>(&b, &Recorder::Pair)); },
         ran(static_cast<Delegate<bool, int>*>(nullptr)), [](Event& e) { e.Dispatch("K", true, 1); }},
    };
    for (const Case& test : cases) {
        // Mismatch first: nothing runs.
        Event first;
        test.addMismatch(first);
        test.addMatch(first);
        calls.clear();
        EXPECT_THROW(test.dispatch(first), Stage::InvalidCastError) << test.name;
        // The mismatch is met before the fitting listener's turn, so that one is not called.
        EXPECT_TRUE(calls.empty()) << test.name;

        // Mismatch second: the first listener has run, the third does not.
        Event second;
        test.addMatch(second);
        test.addMismatch(second);
        // A third, fitting listener stands behind the mismatch. A dispatch that skipped the misfit
        // and went on would record "ran" twice.
        test.addMatch(second);
        calls.clear();
        EXPECT_THROW(test.dispatch(second), Stage::InvalidCastError) << test.name;
        // One "ran" shows that the types are checked as the walk goes along. There is no check of
        // the whole list up front, and calls already made are not undone.
        EXPECT_EQ(calls, Lines{"ran"}) << test.name;
    }
}

TEST_F(EventTest, ChangingTheWalkedListStopsTheDispatchAfterThatListener) {
    struct Case {
        const char* name;
        // Receives the bus and the changer's own delegate, which is what a listener needs to take
        // itself out of the list.
        std::function<void(Event&, const Delegate<int>& self)> change;
        // Set for the case that removes C. When the changer is last, C is not registered, the
        // removal finds nothing and no error would be raised.
        bool needsLaterListener;
    };
    const std::vector<Case> cases = {
        {"removes itself", [](Event& e, const Delegate<int>& self) { e.RemvoeListener("K", self); }, false},
        {"removes an earlier listener",
         [&](Event& e, const Delegate<int>&) { e.RemvoeListener("K", b.OnInt()); }, false},
        {"removes a later listener",
         [&](Event& e, const Delegate<int>&) { e.RemvoeListener("K", c.OnInt()); }, true},
        {"adds under the same key", [&](Event& e, const Delegate<int>&) { e.AddListener("K", a.OnInt()); },
         false},
        {"empties the list and deletes the key",
         [&](Event& e, const Delegate<int>& self) {
             e.RemvoeListener("K", b.OnInt());
             e.RemvoeListener("K", self);
             e.RemvoeListener("K", c.OnInt());
             // With C registered, the line above empties the list and this one deletes the key.
             // With the changer last, the list is already empty after `self`, so the line above
             // deletes the key and this one merely finds it missing.
             e.RemvoeListener("K", c.OnInt());
             ASSERT_TRUE(e.EventBuffer().empty());
         },
         false},
    };
    for (const Case& test : cases) {
        // Both positions matter: with the changer last there is no listener left to call, and the
        // change must still be noticed.
        for (const bool changerIsLast : {false, true}) {
            if (changerIsLast && test.needsLaterListener) continue;
            Event local;
            // The lambda refers to the variable it initialises. That works because it runs during
            // the dispatch, when `changer` exists, and the bus's copy compares equal to it.
            const Delegate<int> changer([&](int v) {
                calls.push_back("changer(" + std::to_string(v) + ")");
                test.change(local, changer);
            });
            local.AddListener("K", b.OnInt());
            local.AddListener("K", changer);
            if (!changerIsLast) local.AddListener("K", c.OnInt());
            calls.clear();
            EXPECT_THROW(local.Dispatch("K", 5), Stage::ListModifiedError)
                << test.name << ", last " << changerIsLast;
            // B ran before the change and the changer ran to its end. C is missing even in the
            // cases where it is still registered.
            EXPECT_EQ(calls, (Lines{"B(5)", "changer(5)"})) << test.name << ", last " << changerIsLast;
        }
    }
}

TEST_F(EventTest, ChangesOutsideTheWalkedListAreSafe) {
    bus.AddListener("Other", c.OnNone());
    bus.AddListener("Emptied", c.OnNone());
    // Leaves "Emptied" as a key with an empty list, so the removal inside the listener below is
    // the one that deletes it.
    bus.RemvoeListener("Emptied", c.OnNone());
    bus.AddListener("K", Delegate<int>([this](int v) {
                        calls.push_back("changer");
                        // Adding a key while another key's list is being walked must not disturb
                        // the walk, even though the container that holds all the lists changes.
                        bus.AddListener("New", a.OnNone());
                        bus.RemvoeListener("Other", c.OnNone());
                        bus.RemvoeListener("Emptied", c.OnNone());  // deletes that key
                        bus.RemvoeListener("K", c.OnInt());         // not in the list
                        // The inner dispatch passes 0, so the recursion ends after one level. A
                        // second walk over the list must not look like a change to the outer one.
                        if (v > 0) bus.Dispatch("K", v - 1);        // the same list, walked again
                    }));
    bus.AddListener("K", b.OnInt());
    bus.Dispatch("K", 1);
    // The inner walk finishes first: changer with 1, changer with 0, B with 0, and then the outer
    // walk goes on to B with 1.
    EXPECT_EQ(calls, (Lines{"changer", "changer", "B(0)", "B(1)"}));
    EXPECT_FALSE(HasKey("Emptied"));
}

TEST_F(EventTest, ASelfRemovingListenerLivesUntilItReturns) {
    // The bus holds the only copy of this callable once the removal's own copy is gone.
    const std::string tag(64, 't');
    // `tag` is captured by value and belongs to the callable, so reading it after the removal
    // shows whether the callable still exists.
    bus.AddListener("K", Delegate<>([this, tag] {
                        {
                            // A copy, because a reference into the list would point at the entry
                            // that the removal takes out. The extra braces end the copy's life
                            // before `tag` is read.
                            const Delegate<> self = *(*bus.EventBuffer().at("K"))[0].As<Delegate<>>();
                            bus.RemvoeListener("K", self);
                        }
                        // At this point neither the list nor the block above holds the callable,
                        // so the running dispatch has to keep it alive until it returns.
                        calls.push_back(tag);
                    }));
    // The listener completes first and the error follows, as the recorded tag in the next check
    // shows.
    EXPECT_THROW(bus.Dispatch("K"), Stage::ListModifiedError);
    EXPECT_EQ(calls, Lines{tag});
}

TEST_F(EventTest, AListenersOwnErrorReachesTheCallerUnchanged) {
    // A type declared inside this test, which the bus cannot know. Catching it by this type proves
    // that the error was not wrapped or replaced.
    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    bus.AddListener("K", Delegate<>([] { throw Refused("refused"); }));
    bus.AddListener("K", b.OnNone());
    EXPECT_THROW(bus.Dispatch("K"), Refused);
    // B is registered after the throwing listener, so the error must also have ended the walk.
    EXPECT_TRUE(calls.empty());
}

}  // namespace

// Listeners whose object was destroyed without removing them, the signatures a mismatch names,
// and texts dispatched in any of their C++ spellings.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "framework/events/EventControl.h"
#include "tests/framework/events/EventTestSupport.h"

namespace {

using Stage::Delegate;
using TrellEngine::Event;
using TrellEngine::EventControl;
using Lines = std::vector<std::string>;

// A component that listens in two ways under one key: through a method, where the delegate names
// the receiver, and through a lambda, where nothing but the owner given at registration ties it to
// the object.
class Listening : public Stage::Component {
public:
    Lines* calls = nullptr;
    void Score(int points) { calls->push_back("Score(" + std::to_string(points) + ")"); }
    void Listen() {
        EventControl::AddListener(this, "Life.Score", Delegate<int>(this, &Listening::Score));
        // A lambda knows no receiver; its owner is watched instead.
        EventControl::AddListener(this, "Life.Score",
                                  Delegate<int>([this](int) { calls->push_back("lambda"); }));
    }
};

TEST(EventLifetime, ADestroyedListenerIsSkippedButStaysListedForItsRemoval) {
    Stage::TestWorld world;
    Lines calls;
    auto* object = Stage::SceneObject::Create("Listener");
    auto* listening = object->AddComponent<Listening>();
    listening->calls = &calls;
    listening->Listen();
    EventTesting::Recorder survivor{"Survivor", &calls};
    // A plain C++ object that is not part of the scene. It must go on receiving events after the
    // component is gone.
    EventControl::AddListener(&survivor, "Life.Score", survivor.OnInt());

    EventControl::Dispatch(nullptr, "Life.Score", 1);
    EXPECT_EQ(calls, (Lines{"Score(1)", "lambda", "Survivor(1)"}));

    // The address is taken while the component exists. After the step it must not be dereferenced,
    // but it still finds the owner's records.
    const void* owner = listening;
    Stage::Destroy(object);
    // Destroy takes effect when the frame runs, so the step has to come before the second
    // dispatch.
    world.Step();
    calls.clear();
    EventControl::Dispatch(nullptr, "Life.Score", 2);
    EXPECT_EQ(calls, Lines{"Survivor(2)"});
    // Skipping does not tidy up: the two dead entries and the survivor are all still listed.
    EXPECT_EQ(EventControl::Instance().EventBuffer().at("Life.Score")->Size(), 3u);

    // Earlier lines are dropped so that the count below covers this removal alone.
    world.ClearLines();
    EventControl::RemvoeListener(owner);
    // The owner has two records under the same key, so two lines are logged and the list shrinks
    // from 3 to 1.
    EXPECT_EQ(world.LinesContaining("RemvoeListener key: Life.Score").size(), 2u);
    EXPECT_EQ(EventControl::Instance().EventBuffer().at("Life.Score")->Size(), 1u);
    // The facade lives on after this test, and the survivor is a local variable whose address
    // would otherwise stay registered.
    EventControl::RemvoeListener(&survivor);
}

TEST(EventLifetime, AMismatchNamesTheListenersAndTheDispatchsSignatures) {
    EventTesting::LogCapture log;
    Lines calls;
    EventTesting::Recorder a{"A", &calls};
    Event bus;
    bus.AddListener("K", a.OnNone());
    bus.AddListener("P", Delegate<int, std::string>([](int, std::string) {}));
    // Turns the error into its text. A dispatch that goes through gives "no error", which fails
    // the comparison instead of passing unnoticed. Errors of other types are not caught here.
    const auto message = [](auto&& dispatch) -> std::string {
        try {
            dispatch();
        } catch (const Stage::InvalidCastError& e) {
            return e.what();
        }
        return "no error";
    };
    // The listener's position in the list is part of the message, counted from 0.
    EXPECT_EQ(message([&] { bus.Dispatch("K", 1); }),
              "Listener 0 of event key K takes () but the dispatch passes (int)");
    // The types are named as the call passes them: 1.5 is a double and 2 an int, with no attempt
    // to convert either to what the listener takes.
    EXPECT_EQ(message([&] { bus.Dispatch("P", 1.5, 2); }),
              "Listener 0 of event key P takes (int, string) but the dispatch passes (double, int)");
}

TEST(EventLifetime, TextsReachTextListenersWhateverTheirSpelling) {
    EventTesting::LogCapture log;
    Lines calls;
    EventTesting::Recorder a{"A", &calls};
    Event bus;
    bus.AddListener("T", Delegate<std::string>(&a, &EventTesting::Recorder::Text));
    const char* pointer = "pointer";
    // An array that is not const has another type than a literal or a const pointer, so it is a
    // spelling of its own.
    char array[] = "array";
    bus.Dispatch("T", "literal");
    bus.Dispatch("T", pointer);
    bus.Dispatch("T", array);
    bus.Dispatch("T", std::string_view("view"));
    bus.Dispatch("T", std::string("string"));
    // All five calls must arrive at the one std::string listener. Any spelling left unconverted
    // would raise a signature mismatch instead.
    EXPECT_EQ(calls, (Lines{"A(literal)", "A(pointer)", "A(array)", "A(view)", "A(string)"}));
}

}  // namespace

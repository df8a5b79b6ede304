/*
 * Checks the process-wide event facade, which keeps a record of every registration under its owner
 * beside the event lists themselves, so that one call can remove all of an owner's listeners. The
 * tests register recorders, dispatch through the facade and compare the calls, the log and both
 * stores. The records and the lists can disagree: a refused listener leaves a record without a
 * key, and a keyed removal empties the list but keeps the record. Since the facade outlives a
 * test, owners left registered would leave entries that point at destroyed fixture members.
 */
#include "framework/events/EventControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "framework/events/KEvent.h"
#include "tests/framework/events/EventTestSupport.h"

namespace {

using EventTesting::CriticalLine;
using EventTesting::ErrorLine;
using EventTesting::Recorder;
using Stage::Delegate;
using TrellEngine::EventArgs;
using TrellEngine::EventControl;
using Lines = std::vector<std::string>;

// The facade is process-wide: every test uses keys of its own and removes its owners at the end.
class EventControlTest : public ::testing::Test {
protected:
    static bool HasKey(const std::string& key) {
        return EventControl::Instance().EventBuffer().count(key) != 0;
    }
    static std::size_t ListSize(const std::string& key) {
        // at() throws for an unknown key, so a test has to know that the key exists before it asks
        // for the size.
        return EventControl::Instance().EventBuffer().at(key)->Size();
    }
    // Returns null for an owner without records. The pointer leads into the facade's own
    // dictionary, so it must not be used after a removal has dropped that owner.
    static const std::vector<EventControl::EventInfo>* Records(const void* owner) {
        const auto found = EventControl::EventInfoDict().find(owner);
        return found == EventControl::EventInfoDict().end() ? nullptr : &found->second;
    }

    Lines calls;
    Recorder owner{"Owner", &calls};
    Recorder other{"Other", &calls};
    EventTesting::LogCapture log;
};

TEST_F(EventControlTest, OwnerWideRemovalDropsEveryListenerOfTheOwner) {
    EventControl::AddListener(&owner, "Ctl.Score", owner.OnInt());
    EventControl::AddListener(&other, "Ctl.Score", other.OnInt());
    EventControl::AddListener(&owner, "Ctl.Fuhuo", owner.OnNone());
    // The same owner, key and method for a second time. Both registrations count, so the dispatch
    // calls the owner twice, with the other listener in between.
    EventControl::AddListener(&owner, "Ctl.Score", Delegate<int>(&owner, &Recorder::Int));
    EventControl::Dispatch(&other, "Ctl.Score", 2);
    EXPECT_EQ(calls, (Lines{"Owner(2)", "Other(2)", "Owner(2)"}));

    EventControl::RemvoeListener(&owner);
    // Removal goes through the owner's records in the order of registration and logs a line for
    // each, so Ctl.Score appears twice.
    EXPECT_EQ(log.Lines(), (Lines{CriticalLine("RemvoeListener key: Ctl.Score"),
                                  CriticalLine("RemvoeListener key: Ctl.Fuhuo"),
                                  CriticalLine("RemvoeListener key: Ctl.Score")}));
    EXPECT_EQ(Records(&owner), nullptr);

    calls.clear();
    EventControl::Dispatch(&other, "Ctl.Score", 3);
    EventControl::Dispatch(nullptr, "Ctl.Fuhuo");
    EXPECT_EQ(calls, Lines{"Other(3)"});
    // Taking the last listener out leaves the key with an empty list. That is why the dispatch
    // above finds the key and calls nobody.
    ASSERT_TRUE(HasKey("Ctl.Fuhuo"));
    EXPECT_EQ(ListSize("Ctl.Fuhuo"), 0u);

    EventControl::RemvoeListener(&other);
}

TEST_F(EventControlTest, ANullListenerLeavesARecordThatRemovalIgnores) {
    EventControl::AddListener(&owner, "Ctl.Null", Delegate<int>());
    EXPECT_EQ(log.Lines(), Lines{ErrorLine("Add Listener Is Null...Ctl.Null")});
    EXPECT_FALSE(HasKey("Ctl.Null"));
    // The record is written even though the listener is refused, so the owner has an entry for a
    // key that does not exist.
    const auto* records = Records(&owner);
    ASSERT_NE(records, nullptr);
    ASSERT_EQ(records->size(), 1u);
    EXPECT_EQ(records->front().key, "Ctl.Null");
    EXPECT_TRUE(records->front().handler.IsNull());

    log.Clear();
    EventControl::RemvoeListener(&owner);
    // The null record is passed over after its line is logged: there is no warning about the
    // missing key.
    EXPECT_EQ(log.Lines(), Lines{CriticalLine("RemvoeListener key: Ctl.Null")});
}

TEST_F(EventControlTest, KeyedRemovalLeavesTheRecordForTheOwnerWideOne) {
    EventControl::AddListener(&owner, "Ctl.Keyed", owner.OnInt());
    // The delegate is built anew and still matches, because receiver and method are the same. This
    // removal changes the list and not the records.
    EventControl::RemvoeListener(&owner, "Ctl.Keyed", Delegate<int>(&owner, &Recorder::Int));
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_NE(Records(&owner), nullptr);
    EXPECT_EQ(Records(&owner)->size(), 1u);
    EXPECT_EQ(ListSize("Ctl.Keyed"), 0u);

    // The record's removal finds the key emptied and deletes it.
    EventControl::RemvoeListener(&owner);
    EXPECT_EQ(log.Lines(), Lines{CriticalLine("RemvoeListener key: Ctl.Keyed")});
    EXPECT_FALSE(HasKey("Ctl.Keyed"));
}

TEST_F(EventControlTest, ArgumentArrayListenersAreRemovedWithTheirOwner) {
    EventControl::AddListener(&owner, TrellEngine::KEvent::AddLuaComponent, owner.OnArray());
    // The other recorder is just the sender. The array reaches the listener whole, as the "[2]" in
    // the recorded call shows.
    EventControl::Dispatch(&other, TrellEngine::KEvent::AddLuaComponent, EventArgs{1, 2});
    EventControl::RemvoeListener(&owner);
    EventControl::Dispatch(nullptr, "AddLuaComponent", EventArgs{});
    EXPECT_EQ(calls, Lines{"Owner[2]"});
}

TEST_F(EventControlTest, OwnersWithoutRecordsAndNullOwners) {
    EventControl::RemvoeListener(&owner);
    EXPECT_TRUE(log.Lines().empty());

    // A missing owner is refused before the listener is registered, so the key is not created
    // either.
    EXPECT_THROW(EventControl::AddListener(nullptr, "Ctl.NoOwner", owner.OnNone()), Stage::ArgumentError);
    EXPECT_FALSE(HasKey("Ctl.NoOwner"));
    EXPECT_THROW(EventControl::RemvoeListener(nullptr), Stage::ArgumentError);
}

TEST_F(EventControlTest, DispatchErrorsReachTheSender) {
    EventControl::AddListener(&owner, "Ctl.Mismatch", owner.OnNone());
    // The sender passes an int to a listener without parameters. The error does not unregister the
    // listener, so the owner still has to be removed afterwards.
    EXPECT_THROW(EventControl::Dispatch(nullptr, "Ctl.Mismatch", 1), Stage::InvalidCastError);
    EventControl::RemvoeListener(&owner);
}

}  // namespace

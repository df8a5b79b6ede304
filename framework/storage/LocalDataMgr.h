#pragma once
// LocalDataMgr: keeps the player's profile text in "LocalDataMgr.json" in the persistent-data
// folder. It reads the file once at set-up and, once a second of the local clock, runs the save
// hook and writes the text back when it differs from what it last read or wrote. Those writes
// wait for the disk on a thread of their own, so a frame never stalls on one; one is in flight at
// a time, and a text that changes meanwhile goes with the next second's. A normal quit, and
// Save, write at once (after the write in flight). Each write replaces the file atomically, so a
// crash mid-write never leaves a truncated profile.
//
// The file is outside input: only a regular file of at most MaxProfileBytes is read (anything
// else is kept aside and the game starts anew), and the log quotes only its head. Two programs on
// one data folder: the first holds the folder's lock file; a second one says so, reads the
// profile and never writes, so it cannot put its stale copy over the first one's games.

#include <cstddef>
#include <functional>
#include <future>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/EngineScoped.h"
#include "framework/singleton/StageSingleton.h"
#include "framework/storage/FolderLock.h"

namespace TrellEngine {

class LocalDataMgr : public StageSingleton<LocalDataMgr> {
public:
    static inline Stage::EngineScoped<std::string> JsonData;
    static inline Stage::EngineScoped<std::function<void()>> UpdateAction;

    std::string DataPath;

    /// The largest profile text that is read.
    static constexpr std::size_t MaxProfileBytes = 1024 * 1024;
    /// How much of the profile text the start-up line quotes.
    static constexpr std::size_t LoggedHeadBytes = 200;

    void Init() {}
    /// Runs the save hook and writes the text now, changed or not. False (logged) when the file
    /// cannot be written.
    bool Save();
    /// Waits for the once-a-second write in flight, if any (logging its failure).
    void Flush();
    /// Moves the stored file aside (beside it, under a dated name with `label`) so that nothing the
    /// player had is lost when its text cannot be used as it is; returns the new path, empty when
    /// nothing was moved (also in a program that does not save).
    std::string KeepAside(const std::string& label = "unreadable");
    /// False in a program that found the data folder in use by another one.
    bool Saving() const { return _saving; }

protected:
    void OnSetUp() override;
    void OnFrame() override;
    void OnApplicationQuit() override;
    void OnTearDown() override;

private:
    bool Write();
    /// Takes the result of a finished background write; with `wait`, waits for one in flight.
    /// False while a write is still in flight.
    bool Settle(bool wait);

    Stage::Clock::TimePoint _curTime;
    std::optional<std::string> _stored;  // the text the file holds, as last read or written
    std::future<bool> _writing;          // the background write in flight
    FolderLock _folderLock;
    bool _saving = true;
};

}  // namespace TrellEngine

#pragma once
// LocalDataMgr: keeps the player's profile text in "LocalDataMgr.json" in the persistent-data
// folder. It reads the file once at set-up and, once a second of the local clock, runs the save
// hook and writes the text back when it differs from what it last read or wrote: a write waits
// for the disk, which would stall a frame for nothing while the profile stays the same. A normal
// quit writes once more. Each write replaces the file atomically, so a crash mid-write never
// leaves a truncated profile.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/EngineScoped.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {

class LocalDataMgr : public StageSingleton<LocalDataMgr> {
public:
    static inline Stage::EngineScoped<std::string> JsonData;
    static inline Stage::EngineScoped<std::function<void()>> UpdateAction;

    std::string DataPath;

    void Init() {}
    /// Runs the save hook and writes the text now, changed or not. False (logged) when the file
    /// cannot be written.
    bool Save();
    /// Moves the stored file aside (beside it, under a dated name) so that nothing the player had is
    /// lost when its text cannot be used; returns the new path, empty when nothing was moved.
    std::string KeepAside();

protected:
    void OnSetUp() override;
    void OnFrame() override;
    void OnApplicationQuit() override;

private:
    bool Write();

    Stage::Clock::TimePoint _curTime;
    std::optional<std::string> _stored;  // the text the file holds, as last read or written
};

}  // namespace TrellEngine

#pragma once
// UMManager: reports named game events to the engine's analytics service, to GameAnalytics and,
// on Android, to the Java analytics bridge "com.trellworks.um.UMManager". Every report is also a
// critical log line "UM Event key:<key>". Static members only; main thread.

#include <map>
#include <string>

#include "engine/core/EngineScoped.h"
#include "engine/native/NativeValue.h"

namespace TrellEngine {

class UMManager {
public:
    UMManager() = delete;

    /// The Java analytics class; empty until Init (and off Android, where it is never looked up).
    /// Each engine looks it up anew: a class id is only good for the bridge that gave it out.
    static inline Stage::EngineScoped<Stage::NativeClass> UM;

    /// Looks up the Java class (Android) and starts the GameAnalytics session. Start-up calls it
    /// once, after the ad bridge is made; events before it reach everything but the Java side.
    static void Init();
    /// One event: log, engine service, GameAnalytics design event, Java "Event"(key).
    static void Event(const std::string& key);
    /// The same, with a text value that only the Java side receives.
    static void Event(const std::string& key, const std::string& str);
    /// The same, with a map of values that only the Java side receives (as a java.util.HashMap).
    static void Event(const std::string& key, const std::map<std::string, std::string>& dict);
    /// Event(key), then for an ad key a GameAnalytics ad-shown event; an empty key stops after
    /// the plain event and any other key sends no ad event.
    static void AdEvent(const std::string& key);

private:
    /// The engine and GameAnalytics halves every overload shares; they carry the key alone.
    static void ReportToServices(const std::string& key);
    static bool JavaReachable();
};

}  // namespace TrellEngine

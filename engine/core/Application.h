/*
 * Gives static access to settings and facts held by the current Engine. No state is kept here:
 * each call looks up Engine::Current() again, so a setter's effect lives in the engine and not in
 * these classes. The two folder paths also pass through Trimmed; the other calls forward directly.
 */
#pragma once
// Application: facts about the running program and the platform it runs on.

#include <string>

#include "engine/core/Engine.h"

namespace Stage {

class Application {
public:
    static PlatformKind Platform() { return Engine::Current().Platform(); }
    static void SetPlatform(PlatformKind kind) { Engine::Current().SetPlatform(kind); }
    static int TargetFrameRate() { return Engine::Current().TargetFrameRate(); }
    static void SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
    static bool RunInBackground() { return Engine::Current().RunInBackground(); }
    static void SetRunInBackground(bool run) { Engine::Current().SetRunInBackground(run); }
    /// Writable per-user folder, without a trailing slash.
    static std::string PersistentDataPath() { return Trimmed(Engine::Current().PersistentDataPath()); }
    /// Read-only folder shipped with the program.
    static std::string StreamingAssetsPath() { return Trimmed(Engine::Current().StreamingAssetsPath()); }
    static SystemLanguage Language() { return Engine::Current().Language(); }
    static void Quit() { Engine::Current().Quit(); }

private:
    static std::string Trimmed(const std::filesystem::path& p) {
        // generic_string() uses forward slashes, so one test covers the separators. "/data/game//"
        // becomes "/data/game"; the size test keeps a bare "/" whole, and an empty path stays
        // empty.
        std::string s = p.generic_string();
        while (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    }
};

class Screen {
public:
    static int Width() { return Engine::Current().ScreenWidth(); }
    static int Height() { return Engine::Current().ScreenHeight(); }
};

}  // namespace Stage

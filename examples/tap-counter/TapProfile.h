#pragma once
// The game's whole profile, {"Taps": N}, kept by the framework's profile store in this app's own
// per-user folder (or --data-dir): read once at start, written back when it changed.

#include <cstdint>

namespace TapCounter {

struct TapProfile {
    static std::int32_t Taps();
    /// Counts one more tap; the store writes it within a second and at a normal quit.
    static std::int32_t AddTap();
    /// Starts the store and reads what it holds (0 taps for a new player or an unreadable file).
    static void Load();
};

}  // namespace TapCounter

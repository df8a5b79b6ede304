#pragma once
// The flags of lumbra beside the standard ones every app reads: the bot and the house-ad host.

#include <optional>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"

namespace Lumbra {

struct LumbraFlags {
    /// --autoplay[=N]: the bot plays, N games or on until the run ends.
    bool autoplay = false;
    std::optional<int> autoplayGames;
    /// --promo-url URL / --promo-game-id ID: the house-ad host and this app's id on it, instead
    /// of the build's settings (an empty URL turns the house ads off).
    std::optional<std::string> promoUrl;
    std::optional<std::string> promoGameId;
};

/// The flags, each writing into `into`, which must outlive every parse with them.
std::vector<Stage::AppFlag> LumbraFlagsInto(LumbraFlags& into);
/// The message for flags that cannot go together, else "".
std::string CheckLumbraOptions(const LumbraFlags& flags, const Stage::LaunchOptions& launch);

}  // namespace Lumbra

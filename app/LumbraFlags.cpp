/*
 * Turns the game's own command-line flags into fields of a LumbraFlags. Each table entry pairs a
 * flag and its help text with a lambda that checks the value, stores it through the captured
 * reference, and returns an empty string on success or the message to show. Conflicts between
 * flags are checked separately, on the filled-in struct.
 */
#include "app/LumbraFlags.h"

#include <cctype>
#include <charconv>

namespace Lumbra {
namespace {

/// An address whose scheme (any case, written back in lower case) is http, https or file.
bool ParsePromoUrl(std::string& url) {
    const auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    for (std::size_t i = 0; i < colon; ++i)
        url[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    const std::string scheme = url.substr(0, colon);
    return scheme == "http" || scheme == "https" || scheme == "file";
}

}  // namespace

std::vector<Stage::AppFlag> LumbraFlagsInto(LumbraFlags& into) {
    return {
        {"--autoplay", Stage::FlagValue::Optional,
         "  --autoplay[=N]      a bot plays N games (or on until the run ends), level and endless in\n"
         "                      turn, then quits with a one-line summary\n",
         [&into](const std::string& v) {
             into.autoplay = true;
             if (v.empty()) return std::string();
             int n = 0;
             const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
             // from_chars stops at the first non-digit, so "5x" parses as 5 and only the end check
             // rejects it; a number too large for int sets ec.
             if (ec != std::errc() || end != v.data() + v.size() || n < 1)
                 return "--autoplay=N needs a whole number of games above 0, not '" + v + "'";
             into.autoplayGames = n;
             return std::string();
         }},
        {"--promo-url", Stage::FlagValue::Required,
         "  --promo-url URL     the house-ad file host instead of the build's ('' turns house ads off)\n",
         [&into](const std::string& v) {
             std::string url = v;
             // An empty URL skips the check and is stored as a set optional, which differs from
             // the flag not being given.
             if (!url.empty() && !ParsePromoUrl(url))
                 return "--promo-url needs an http://, https:// or file:// address (or '' for none), not '" +
                        v + "'";
             into.promoUrl = url;
             return std::string();
         }},
        {"--promo-game-id", Stage::FlagValue::Required,
         "  --promo-game-id ID  this app's seven-digit id on that host instead of the build's\n",
         [&into](const std::string& v) {
             if (v.size() != 7 || v.find_first_not_of("0123456789") != std::string::npos)
                 return "--promo-game-id needs a seven-digit number, not '" + v + "'";
             // Kept as text, so leading zeros survive.
             into.promoGameId = v;
             return std::string();
         }},
    };
}

std::string CheckLumbraOptions(const LumbraFlags& flags, const Stage::LaunchOptions& launch) {
    if (flags.autoplay && !launch.scriptPath.empty())
        return "--autoplay and --script both drive the game; give one of them";
    return "";
}

}  // namespace Lumbra

// The house-ad flags: checked values, and what reaches the framework's settings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/PromoFlags.h"
#include "engine/app/LaunchOptions.h"
#include "framework/resources/PromoSettings.h"

namespace Lumbra {
namespace {

/// The game's flags read from `args`, as lumbra reads them.
LumbraFlags Read(const std::vector<std::string>& args, std::string* error = nullptr) {
    // The flags are returned even when parsing failed. A caller that passes no error pointer gets
    // no sign of that, so leave it out only for arguments known to be good.
    LumbraFlags flags;
    const Stage::ParseResult r = Stage::ParseLaunchOptions(args, LumbraFlagsInto(flags));
    if (error) *error = r.error;
    return flags;
}

std::string ErrorOf(const std::vector<std::string>& args) {
    std::string error;
    Read(args, &error);
    return error;
}

TEST(PromoOptions, TheFlagsOverrideTheBuildSettingsAndBadValuesAreRefused) {
    std::string error;
    // The settings are static and carry over from one call to the next. The three calls build on
    // each other, and their order matters.
    ApplyPromoSettings(Read({"--promo-url", "http://127.0.0.1:8000/", "--promo-game-id=1234567"}, &error));
    ASSERT_EQ(error, "");
    EXPECT_EQ(TrellEngine::PromoSettings::HostUrl, "http://127.0.0.1:8000/");
    EXPECT_EQ(TrellEngine::PromoSettings::GameId, "1234567");
    // An empty address is a given value and clears the setting, unlike an absent flag, which
    // leaves it alone. An empty game id is refused further down.
    ApplyPromoSettings(Read({"--promo-url="}));  // off, id kept
    EXPECT_EQ(TrellEngine::PromoSettings::HostUrl, "");
    EXPECT_EQ(TrellEngine::PromoSettings::GameId, "1234567");
    ApplyPromoSettings(Read({}));  // no flags: nothing changes
    EXPECT_EQ(TrellEngine::PromoSettings::GameId, "1234567");
    // Puts the build's values back, since statics outlive the test and later tests in the same
    // process would see the ones set here.
    TrellEngine::PromoSettings::HostUrl = LUMBRA_PROMO_URL;
    TrellEngine::PromoSettings::GameId = LUMBRA_PROMO_GAME_ID;

    // One digit short, one too many, the right length with a letter in it, and empty.
    for (const char* bad : {"123456", "12345678", "12345a7", ""})
        EXPECT_NE(ErrorOf({"--promo-game-id", bad}).find("seven-digit"), std::string::npos) << bad;
    // Covers a scheme that is not accepted in either case, a missing scheme, a bare path, and a
    // single slash after the colon.
    for (const char* bad : {"ftp://host/", "host/", "/etc/", "FTP://host/", "http:/host/"})
        EXPECT_NE(ErrorOf({"--promo-url", bad}).find("--promo-url needs"), std::string::npos) << bad;
    // Schemes in any case; the scheme is kept in lower case, the rest as written.
    for (const auto& [given, kept] : std::vector<std::pair<std::string, std::string>>{
             {"HTTP://127.0.0.1:8000/Res/", "http://127.0.0.1:8000/Res/"},
             {"Https://Host/", "https://Host/"},
             {"FILE:///tmp/Ads/", "file:///tmp/Ads/"}}) {
        std::string parseError;
        const LumbraFlags parsed = Read({"--promo-url", given}, &parseError);
        EXPECT_EQ(parseError, "") << given;
        EXPECT_EQ(parsed.promoUrl, kept);
    }
    LumbraFlags flags;
    const std::string usage = Stage::UsageText("lumbra", LumbraFlagsInto(flags));
    EXPECT_NE(usage.find("--promo-url"), std::string::npos);
    EXPECT_NE(usage.find("--promo-game-id"), std::string::npos);
}

}  // namespace
}  // namespace Lumbra

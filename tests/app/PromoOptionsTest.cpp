// The house-ad flags: checked values, and what reaches the framework's settings.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/PromoFlags.h"
#include "framework/resources/PromoSettings.h"

namespace Lumbra {
namespace {

TEST(PromoOptions, TheFlagsOverrideTheBuildSettingsAndBadValuesAreRefused) {
    const auto r = ParseLaunchOptions({"--promo-url", "http://127.0.0.1:8000/", "--promo-game-id=1234567"});
    ASSERT_EQ(r.error, "");
    ApplyPromoSettings(r.options);
    EXPECT_EQ(TrellEngine::PromoSettings::HostUrl, "http://127.0.0.1:8000/");
    EXPECT_EQ(TrellEngine::PromoSettings::GameId, "1234567");
    ApplyPromoSettings(ParseLaunchOptions({"--promo-url="}).options);  // off, id kept
    EXPECT_EQ(TrellEngine::PromoSettings::HostUrl, "");
    EXPECT_EQ(TrellEngine::PromoSettings::GameId, "1234567");
    ApplyPromoSettings(ParseLaunchOptions({}).options);  // no flags: nothing changes
    EXPECT_EQ(TrellEngine::PromoSettings::GameId, "1234567");
    TrellEngine::PromoSettings::HostUrl = LUMBRA_PROMO_URL;
    TrellEngine::PromoSettings::GameId = LUMBRA_PROMO_GAME_ID;

    for (const char* bad : {"123456", "12345678", "12345a7", ""})
        EXPECT_NE(ParseLaunchOptions({"--promo-game-id", bad}).error.find("seven-digit"), std::string::npos)
            << bad;
    for (const char* bad : {"ftp://host/", "host/", "/etc/", "FTP://host/", "http:/host/"})
        EXPECT_NE(ParseLaunchOptions({"--promo-url", bad}).error.find("--promo-url needs"), std::string::npos)
            << bad;
    // Schemes in any case; the scheme is kept in lower case, the rest as written.
    for (const auto& [given, kept] : std::vector<std::pair<std::string, std::string>>{
             {"HTTP://127.0.0.1:8000/Res/", "http://127.0.0.1:8000/Res/"},
             {"Https://Host/", "https://Host/"},
             {"FILE:///tmp/Ads/", "file:///tmp/Ads/"}}) {
        const auto parsed = ParseLaunchOptions({"--promo-url", given});
        EXPECT_EQ(parsed.error, "") << given;
        EXPECT_EQ(parsed.options.promoUrl, kept);
    }
    EXPECT_NE(UsageText().find("--promo-url"), std::string::npos);
    EXPECT_NE(UsageText().find("--promo-game-id"), std::string::npos);
}

}  // namespace
}  // namespace Lumbra

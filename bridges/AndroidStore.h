#pragma once
// The Android side of the house ads, through the engine's native-call interface: opening a store
// page in the store app, and whether an app is installed. Only called on Android and iPhone
// builds (the iPhone build goes through the same calls until it has its own).

#include <string>

namespace TrellEngine {

class AndroidStore {
public:
    static constexpr const char* MarketPkg = "com.android.vending";
    static constexpr const char* LinkPrefix = "market://details?id=";
    static constexpr const char* OwnPkg = "com.trellworks.lumbra";
    /// The engine's player activity class on Android.
    static constexpr const char* PlayerClass = "com.trellworks.stage.StagePlayer";

    /// True on the two phone platforms.
    static bool OnPhone();
    /// Opens "market://details?id=" + appPkg in the app marketPkg.
    static void RateToOther(const std::string& appPkg, const std::string& marketPkg);
    /// Whether a package of that id is installed; false off the phones.
    static bool IsAppInstall(const std::string& pkg);
};

}  // namespace TrellEngine

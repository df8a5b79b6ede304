#pragma once
// A headless world with the real assets, the UI built, a stand-in main menu named "UiMenuPanel"
// on the window layer, and a local house-ad host on 127.0.0.1.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bridges/BridgeComponents.h"
#include "bridges/TrellAdManager.h"
#include "engine/core/SceneObject.h"
#include "framework/FrameworkComponents.h"
#include "framework/resources/PromoSettings.h"
#include "framework/ui/PanelRoot.h"
#include "tests/fixtures/video/TestVideos.h"
#include "tests/fixtures/web/LocalHost.h"
#include "tests/fixtures/web/StepUntil.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace HouseAds {

inline Stage::TestWorld::Options RealAssets() {
    Stage::TestWorld::Options options;
    options.languageTag = "en";
    return options;
}

inline std::string FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Fixture {
public:
    static constexpr const char* OwnId = "1111111";

    Fixture() : ui(RealAssets()) {
        TrellEngine::RegisterFrameworkComponents();
        TrellEngine::RegisterBridgeComponents();
        TrellEngine::PromoSettings::HostUrl = host.Url("/");
        TrellEngine::PromoSettings::GameId = OwnId;
        menu = TrellEngine::UI::PanelRoot::WinPanel->NewChildPanel("UiMenuPanel", {});
        menu->Show();
    }
    ~Fixture() {
        TrellEngine::PromoSettings::HostUrl = LUMBRA_PROMO_URL;
        TrellEngine::PromoSettings::GameId = LUMBRA_PROMO_GAME_ID;
    }

    /// A slot's files on the host; an empty video name serves none (a failing download).
    void ServeSlot(const std::string& id, const std::string& config, const std::string& video) {
        host.Serve("/TestRes/" + id + "/config.json", TestWeb::Reply{200, config, "application/json"});
        if (!video.empty())
            host.Serve("/TestRes/" + id + "/video.mp4",
                       TestWeb::Reply{200, FileBytes(TestVideo::File(video)), "video/mp4"});
    }
    static std::string Config(const std::string& name, const std::string& pkg, int android = 1) {
        return R"({"GameId":"2000000","GameName":")" + name + R"(","Pkg":")" + pkg + R"(","Android":)" +
               std::to_string(android) + "}";
    }

    TrellEngine::TrellAdManager* Start() {
        return Stage::SceneObject::Create("TrellAdManager")->AddComponent<TrellEngine::TrellAdManager>();
    }
    /// Frames until the manager logged the end of its videos.
    bool VideosDone() {
        return TestWeb::StepUntil(ui.world, [&] { return ui.world.HasLine("视频下载结束..."); });
    }
    std::string Local(const std::string& name) const { return (ui.world.DataDir() / name).string(); }

    TestWeb::LocalHost host;
    UiTesting::UiWorld ui;
    TrellEngine::UI::UiPanel* menu = nullptr;
};

}  // namespace HouseAds

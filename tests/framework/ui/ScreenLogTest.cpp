// The on-screen log viewer: opened under the CommonSingleton object, it shows the lines logged
// from then on, with their mark-up, over the game.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "framework/log/Log.h"
#include "framework/log/ScreenLogViewer.h"
#include "framework/singleton/StageSingleton.h"
#include "tests/framework/ui/UiTestSupport.h"

namespace {

using TrellEngine::Log;

TEST(ScreenLogTest, TheViewerShowsRecentLinesOverTheGame) {
    Stage::TestWorld::Options options;  // the game's own built-in store
    UiTesting::UiWorld ui(options);
    Stage::RenderSystem& render = ui.world.GetEngine().Module<Stage::RenderSystem>();
    Log::Info("before the viewer");
    Log::OpenScreenLog();
    Stage::SceneObject& host = TrellEngine::CommonSingleton::Instance()->Owner();
    ASSERT_EQ(host.ChildCount(), 1u);
    Stage::SceneObject* viewerObject = host.Child(0);
    EXPECT_EQ(viewerObject->Name(), "ScreenLog");
    auto* viewer = viewerObject->Get<TrellEngine::ScreenLogViewer>();
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->Content.Get(), nullptr);
    ASSERT_NE(viewer->Scroll.Get(), nullptr);

    Log::Error("boom");
    std::thread([] { Log::Debug("from the socket thread"); }).join();
    ui.world.Step(2);
    const std::string& shown = viewer->Content->GetText();
    EXPECT_EQ(shown.find("before the viewer"), std::string::npos);
    EXPECT_NE(shown.find("<color=#D40909>[Error] boom</color>"), std::string::npos) << shown;
    EXPECT_NE(shown.find("<color=#FFFFFF>[Debug] from the socket thread</color>"), std::string::npos);

    // Only the newest lines stay.
    for (int i = 0; i < viewer->MaxLines + 5; ++i) Log::Info("line " + std::to_string(i));
    ui.world.Step();
    EXPECT_EQ(viewer->Lines().size(), static_cast<std::size_t>(viewer->MaxLines));
    EXPECT_EQ(viewer->Lines().back(),
              "<color=#0BCD32>[Info] line " + std::to_string(viewer->MaxLines + 4) + "</color>");

    // Drawn: the lower part of the screen is the dark panel with the green info lines on it,
    // the newest at the bottom, the oldest scrolled out of the top.
    ui.world.Step();
    const std::vector<std::uint8_t> pixels = render.ReadPixels();
    auto greenIn = [&](int y0, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 720; ++x) {
                const std::size_t i = (static_cast<std::size_t>(y) * 720 + x) * 4;
                if (pixels[i + 1] > 120 && pixels[i] < 100 && pixels[i + 2] < 120) ++count;
            }
        return count;
    };
    EXPECT_GT(greenIn(1180, 1268), 200);  // the last lines, above the panel's margin
    EXPECT_EQ(greenIn(0, 690), 0);        // nothing above the panel
    const std::size_t above = (static_cast<std::size_t>(600) * 720 + 360) * 4;
    EXPECT_LT(pixels[above] + pixels[above + 1] + pixels[above + 2], 10);  // the game shows there
    std::string error;
    render.SaveScreenshot((std::filesystem::temp_directory_path() / "lumbra-screen-log.png").string(), error);

    // Closing the viewer stops its collecting.
    Stage::Destroy(viewerObject);
    ui.world.Step();
    Log::Info("after");
}

}  // namespace

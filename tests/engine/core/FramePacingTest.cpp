// The frame rate the loop is held to: the game's target unless the launch pinned one.
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace Stage {
namespace {

TEST(FramePacing, APinnedRateOverridesTheGamesTarget) {
    {
        Engine engine(EngineOptions{});
        EXPECT_EQ(engine.TargetFrameRate(), -1);  // unset: paced at 60
        Application::SetTargetFrameRate(60);
        EXPECT_EQ(Application::TargetFrameRate(), 60);
        engine.RunFrame();
        EXPECT_GT(engine.LastFrameWork(), 0.0);
    }
    EngineOptions options;
    options.frameRate = 30;
    Engine engine(options);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(engine.TargetFrameRate(), 30);
}

}  // namespace
}  // namespace Stage

// The call-ins around drawing (before and after a camera, after the scene, post-processing of a
// camera's picture, the GUI pass) and the application events of the window.
#include <gtest/gtest.h>

#include "engine/render/Bitmap.h"
#include "engine/render/Gui.h"
#include "tests/engine/render/RenderFixture.h"

namespace Stage::RenderTest {
namespace {

using CameraCallInsTest = RenderFixture;

// Writes each call-in to a log shared with other recorders, so that the order between objects
// shows. The log is borrowed and must be set before the next step, since the call-ins use the
// pointer unchecked.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    void OnBeforeCameraRender() override { log->push_back(name + " before"); }
    void OnAfterCameraRender() override { log->push_back(name + " after"); }
    void OnAfterSceneRender() override { log->push_back(name + " scene"); }
    void OnGui() override { log->push_back(name + " gui"); }
    void OnApplicationPause(bool paused) override {
        log->push_back(name + (paused ? " paused" : " resumed"));
    }
    void OnApplicationFocus(bool focused) override {
        log->push_back(name + (focused ? " focused" : " unfocused"));
    }
};

TEST_F(CameraCallInsTest, CameraObjectsHearTheirCameraAndEveryoneHearsTheSceneAndTheGui) {
    std::vector<std::string> log;
    auto* onCamera = camera->Owner().AddComponent<Recorder>();
    onCamera->log = &log, onCamera->name = "camera";
    auto* elsewhere = SceneObject::Create("Other")->AddComponent<Recorder>();
    elsewhere->log = &log, elsewhere->name = "other";
    world.Step();  // first frames start the components
    // Drops what the first step logged, so the list compared below holds exactly one step.
    log.clear();
    world.Step();
    // Before and after reach only the object that holds the camera; the scene and GUI calls reach
    // both objects, each kind finishing before the next begins.
    EXPECT_EQ(log, (std::vector<std::string>{"camera before", "camera after", "camera scene", "other scene",
                                             "camera gui", "other gui"}));
    log.clear();
    for (InputEventKind kind : {InputEventKind::AppPause, InputEventKind::FocusGained}) {
        InputEvent event;
        event.kind = kind;
        world.Push(event);
    }
    world.Step();
    // Events are handed out in the order pushed: both objects hear the pause before either hears
    // of the focus.
    EXPECT_EQ(log[0], "camera paused");
    EXPECT_EQ(log[1], "other paused");
    EXPECT_EQ(log[2], "camera focused");
}

struct Tint : Component {
    bool on = true;
    bool WantsRenderImage() const override { return on; }
    void OnRenderImage(const Bitmap& source, Bitmap& destination) override {
        std::vector<std::uint8_t> pixels = source.Pixels();
        // Four bytes a pixel, so only the first two channels trade places: 255, 0, 0, 255 becomes
        // 0, 255, 0, 255. The copy above is needed because the source is const.
        for (std::size_t i = 0; i < pixels.size(); i += 4)
            std::swap(pixels[i], pixels[i + 1]);  // red <-> green
        destination.Write(0, 0, source.Width(), source.Height(), pixels.data());
    }
};

TEST_F(CameraCallInsTest, PostProcessingReplacesTheCamerasPictureOnlyWhenAsked) {
    AddSprite("Red", kRed, {0, 0});
    auto* tint = camera->Owner().AddComponent<Tint>();
    world.Step();
    EXPECT_EQ(Frame(50, 100), kGreen);
    EXPECT_EQ(Pixel(5, 5), kGrey);
    // The component stays in place; its changed answer to WantsRenderImage is enough to bring the
    // red back in the next frame.
    tint->on = false;
    EXPECT_EQ(Frame(50, 100), kRed);
}

struct Labeller : Component {
    void OnGui() override {
        Gui::Label({10, 10, 80, 40}, "FPS: 60", {.fontSize = 16, .textColor = Color{1, 0, 0, 1}});
    }
};

TEST_F(CameraCallInsTest, GuiLabelsDrawOverEveryCameraAndNowhereElse) {
    SceneObject::Create("Label")->AddComponent<Labeller>();
    world.Step(2);
    int red = 0;
    const std::vector<std::uint8_t> pixels = render.ReadPixels();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 100; ++x) {
            // Rows are 100 pixels of four bytes, so pixel (10, 10) starts at byte (10 * 100 + 10)
            // * 4 = 4040.
            const std::size_t at = (static_cast<std::size_t>(y) * 100 + x) * 4;
            // Only strongly red pixels count, which leaves out the faint blended edges of the
            // letters.
            if (pixels[at] > 200 && pixels[at + 1] < 80) {
                ++red;
                EXPECT_TRUE(x >= 10 && x < 90 && y >= 10 && y < 50) << x << "," << y;
            }
        }
    // Without a lower bound the loop would also pass on a frame with no label at all.
    EXPECT_GT(red, 20);
    // Cleared first, so the line found below can only come from the late call.
    world.ClearLines();
    Gui::Label({0, 0, 10, 10}, "late");
    EXPECT_TRUE(world.HasLine("outside the GUI pass"));
}

}  // namespace
}  // namespace Stage::RenderTest

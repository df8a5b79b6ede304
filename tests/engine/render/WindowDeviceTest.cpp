// The window back end on SDL's dummy video driver: it draws the design screen whatever the
// window's size, and turns window events into input events on the design screen.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/core/InputEvent.h"
#include "engine/render/internal/RenderDeviceFactory.h"

namespace Stage {
namespace {

class WindowDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        device = CreateRenderDevice({RenderBackend::Window, 720, 1280, "test"});
    }

    std::vector<InputEvent> Pump(bool& quit) {
        InputQueue queue;
        device->PumpEvents(queue, quit);
        queue.BeginFrame();
        return queue.ThisFrame();
    }

    std::unique_ptr<RenderDevice> device;
};

TEST_F(WindowDeviceTest, ShowsFramesStraightAndCapturesReadableOnesOfTheDesignScreen) {
    ASSERT_TRUE(device->HasWindow());
    EXPECT_EQ(device->Width(), 720);
    device->BeginFrame();
    device->Clear({0, 0, 1, 1});
    device->EndFrame();
    EXPECT_FALSE(device->KeepsLastFrame());     // shown, not kept
    EXPECT_TRUE(device->ReadPixels().empty());  // nothing readable before a frame is captured
    device->SetCapture(true);
    device->BeginFrame();
    device->Clear({1, 0, 0, 1}, PixelRect{0, 0, 360, 1280});
    device->EndFrame();
    device->SetCapture(false);
    EXPECT_TRUE(device->KeepsLastFrame());
    const std::vector<std::uint8_t> px = device->ReadPixels();
    ASSERT_EQ(px.size(), 720u * 1280u * 4u);
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[(640 * 720 + 500) * 4], 0);  // the right half stayed black
}

TEST_F(WindowDeviceTest, WindowEventsBecomeInputOnTheDesignScreen) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 0;
    e.button.y = 0;
    SDL_PushEvent(&e);
    e.button.which = SDL_TOUCH_MOUSEID;  // the mouse copy of a touch: dropped
    SDL_PushEvent(&e);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 987654321;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    SDL_PushEvent(&finger);
    finger.type = SDL_FINGERUP;
    SDL_PushEvent(&finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    key.key.keysym.sym = SDLK_a;
    SDL_PushEvent(&key);
    SDL_Event quitEvent{};
    quitEvent.type = SDL_QUIT;
    SDL_PushEvent(&quitEvent);

    bool quit = false;
    std::vector<InputEvent> events = Pump(quit);
    EXPECT_TRUE(quit);
    // The dummy driver may add its own window events; keep ours.
    std::erase_if(events, [](const InputEvent& ev) { return ev.kind == InputEventKind::PointerMove; });
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].kind, InputEventKind::PointerDown);
    EXPECT_EQ(events[0].button, 0);
    EXPECT_EQ(events[0].fingerId, -1);
    EXPECT_NEAR(events[0].position.x, 0, 1);     // the window is the screen's aspect, to a pixel
    EXPECT_NEAR(events[0].position.y, 1280, 1);  // the window's top: screen points have y up
    EXPECT_EQ(events[1].kind, InputEventKind::PointerDown);
    EXPECT_EQ(events[1].fingerId, 0);  // the first finger down
    EXPECT_NEAR(events[1].position.x, 360, 2);
    EXPECT_NEAR(events[1].position.y, 960, 2);
    EXPECT_EQ(events[2].kind, InputEventKind::PointerUp);
    EXPECT_EQ(events[2].fingerId, 0);
    EXPECT_EQ(events[3].key, Key::Escape);
    EXPECT_EQ(events[4].key, Key::Other);
    EXPECT_EQ(events[4].text, "A");
}

}  // namespace
}  // namespace Stage

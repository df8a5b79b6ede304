// The polling facade: down, held and up per frame for mouse buttons, keys and touches.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

// PointerDown and PointerUp show their effect without a Step from the test, so the explicit Steps
// here mark the frame after each.
TEST(Input, MouseButtonIsDownForOneFrameHeldUntilUpThenUpForOneFrame) {
    TestWorld world;
    world.PointerDown({100, 1080});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::AnyKeyDown());
    // Screen points, as injected: origin at the lower left.
    EXPECT_EQ(Input::MousePosition(), (Vec2{100, 1080}));
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    world.PointerUp({100, 1080});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, DownAndUpInOneFrameAreBothSeen) {
    TestWorld world;
    InputEvent down;
    down.kind = InputEventKind::PointerDown;
    // Copied so that the two events differ in kind alone.
    InputEvent up = down;
    up.kind = InputEventKind::PointerUp;
    // Push leaves the frame to the Step below, so both events fall into one frame. Down and up are
    // then both reported, while the held state already shows the final one, released.
    world.Push(down);
    world.Push(up);
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST(Input, KeysByEnumAndByName) {
    TestWorld world;
    world.KeyDown(Key::Space);
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    // A key without an enum value of its own arrives as Key::Other and is asked for by name. This
    // call also moves on a frame, which is why Space is now held but no longer newly down.
    world.KeyDown(Key::Other, "a");
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetKeyDown("a"));
    world.KeyUp(Key::Space);
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
    EXPECT_TRUE(Input::GetKey("a"));
    // "a" is still held, but no key went down in this frame.
    EXPECT_FALSE(Input::AnyKeyDown());
    // A character of several UTF-8 bytes must come through whole.
    world.TypeText("床");
    EXPECT_EQ(Input::InputString(), "床");
}

TEST(Input, TouchesGoThroughBeganMovedStationaryEnded) {
    TestWorld world;
    world.TouchDown(3, {10, 10});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{10, 10}));
    world.TouchMove(3, {30, 10});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous position: 30 - 10 = 20 across, 0 up.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{20, 0}));
    world.TouchDown(5, {400, 880});
    ASSERT_EQ(Input::TouchCount(), 2);
    // The frame that brought finger 5 had no event for finger 3, so its phase falls back to
    // Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    world.TouchUp(3, {30, 10});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for the frame in which it ends. After this Step it is dropped
    // and finger 5 moves to index 0, so an index does not identify a finger across frames.
    world.Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 5);
    EXPECT_THROW(Input::GetTouch(1), ArgumentError);
    // Touches are not the mouse.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace
}  // namespace Stage

/*
 * Drives an on-screen joystick with simulated mouse and touch input and checks the readings, the
 * knob and the base after each step. Make builds the canvas, base and optional knob, hooks the
 * callbacks to counters and a list, and steps once so that layout settles before the rest position
 * is noted. Tests then press, move and release through the world and compare what was recorded. An
 * unlocked base jumps to the press and returns on release, while a locked one stays put. Drag
 * lengths are measured against a radius of 200 canvas units.
 */
#include "framework/ai/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

using Stage::SceneObject;
using Stage::Vec2;
using Stage::Vec3;
using TrellEngine::Joystick;
using TrellEngine::JoystickData;

constexpr float kPi = std::numbers::pi_v<float>;

// Swaps the plain transform for a UI one before sizing it. The Image matters to the visibility
// test, which checks that it is switched on and off.
SceneObject* UiObject(const std::string& name, SceneObject* parent) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->ReplaceTransform<Stage::UiRect>().SetSizeDelta({100, 100});
    object->AddComponent<Stage::Image>();
    return object;
}

// An overlay canvas without a camera (its world units are screen pixels), a base with the
// joystick and a knob under it; every callback is recorded.
class JoystickTest : public testing::Test {
protected:
    // The default area covers the whole screen in fractions from 0 to 1. The callbacks capture the
    // fixture, and Make must run before a test touches base or stick, which are null until then.
    void Make(float scale = 1, Stage::Rect area = {0, 0, 1, 1}, bool locked = false, bool withKnob = true) {
        SceneObject* canvas = SceneObject::Create("Canvas");
        canvas->ReplaceTransform<Stage::UiRect>();
        canvas->AddComponent<Stage::Canvas>()->SetScaleFactor(scale);
        base = UiObject("Base", canvas);
        base->GetTransform().SetPosition({200, 200, 0});
        stick = base->AddComponent<Joystick>();
        // Without a knob both pointers stay null, so such a test must not call KnobLocal.
        if (withKnob) stick->joystick = knob = UiObject("Knob", base);
        stick->touchArea = area;
        stick->locked = locked;
        stick->OnTouchDown = [this] { ++downs; };
        stick->OnTouchUp = [this] { ++ups; };
        stick->OnTouchMove = [this](const JoystickData& d) { readings.push_back(d); };
        world.Step();
        home = BaseAt();  // where the canvas's layout put it
    }
    // Measured from the base, so it is zero at rest wherever the base has jumped to.
    Vec3 KnobLocal() const { return knob->GetTransform().LocalPosition(); }
    Vec3 BaseAt() const { return base->GetTransform().Position(); }

    Stage::TestWorld world;
    SceneObject* base = nullptr;
    SceneObject* knob = nullptr;
    Joystick* stick = nullptr;
    Vec3 home;
    int downs = 0, ups = 0;
    std::vector<JoystickData> readings;
};

// One drag and the reading it must give. The angle runs from -180 to 180 and angle360 from 0 to
// 360, so -45 becomes 315.
struct DragCase {
    const char* name;
    Vec2 move;  // screen pixels from the press
    float radians, angle, angle360, power;
    Vec2 knob;  // canvas units from its rest
};

TEST_F(JoystickTest, ReadingsForATableOfDrags) {
    // Power is the drag length over 200, capped at 1. Down right is 100 * sqrt(2), about 141
    // units, so power is about 0.71; left by 400 is capped at 1 and the knob stops at 200.
    const std::vector<DragCase> cases = {
        {"right", {100, 0}, 0, 0, 0, 0.5f, {100, 0}},
        {"up", {0, 100}, kPi / 2, 90, 90, 0.5f, {0, 100}},
        {"down", {0, -100}, -kPi / 2, -90, 270, 0.5f, {0, -100}},
        {"left beyond the radius", {-400, 0}, kPi, 180, 180, 1, {-200, 0}},
        {"down right", {100, -100}, -kPi / 4, -45, 315, 100 * std::sqrt(2.0f) / 200, {100, -100}},
        {"twice the radius", {0, 400}, kPi / 2, 90, 90, 1, {0, 200}},
    };
    Make();
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        readings.clear();
        downs = ups = 0;
        world.PointerDown(Vec2{360, 640});
        EXPECT_TRUE(readings.empty());  // the press itself moves nothing
        EXPECT_EQ(BaseAt(), Vec3(360, 640, 0));
        world.PointerMove(Vec2{360 + c.move.x, 640 + c.move.y});
        // One move gives one reading, and the ASSERT guards the index below.
        ASSERT_EQ(readings.size(), 1u);
        const JoystickData& d = readings[0];
        EXPECT_NEAR(d.radians, c.radians, 1e-5);
        EXPECT_NEAR(d.angle, c.angle, 1e-3);
        EXPECT_NEAR(d.angle360, c.angle360, 1e-3);
        EXPECT_NEAR(d.power, c.power, 1e-5);
        // x and y are the bare direction, not scaled by power: the half-power drag to the right
        // still gives x = 1.
        EXPECT_NEAR(d.x, std::cos(c.radians), 1e-5);
        EXPECT_NEAR(d.y, std::sin(c.radians), 1e-5);
        EXPECT_NEAR(KnobLocal().x, c.knob.x, 1e-3);
        EXPECT_NEAR(KnobLocal().y, c.knob.y, 1e-3);
        // The release puts knob and base back without sending a further reading.
        world.PointerUp(Vec2{360 + c.move.x, 640 + c.move.y});
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(ups, 1);
        EXPECT_EQ(KnobLocal(), Vec3(0, 0, 0));
        EXPECT_EQ(BaseAt(), home);
        EXPECT_EQ(readings.size(), 1u);
    }
}

TEST_F(JoystickTest, TheFirstTouchDrivesItLikeTheMouse) {
    Make();
    // A drag of 100 pixels straight up: 90 degrees and 100 / 200 = 0.5 power.
    world.TouchDown(0, Vec2{300, 300});
    world.TouchMove(0, Vec2{300, 400});
    world.TouchUp(0, Vec2{300, 400});
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_NEAR(readings[0].angle, 90, 1e-3);
    EXPECT_NEAR(readings[0].power, 0.5f, 1e-5);
}

TEST_F(JoystickTest, AZeroLengthDragSendsNoReadingAndASmallOneStartsThem) {
    Make();
    world.PointerDown(Vec2{300, 300});
    world.PointerMove(Vec2{300, 300});
    world.Step(2);  // held still
    EXPECT_TRUE(readings.empty());
    // A press alone does not count as a drag; IsDragged turns true with the first real movement.
    EXPECT_FALSE(stick->IsDragged());
    world.PointerMove(Vec2{301, 300});
    ASSERT_EQ(readings.size(), 1u);
    // There is no dead zone: a single pixel already gives a reading of 1 / 200.
    EXPECT_NEAR(readings[0].power, 1.0f / 200, 1e-6);
    EXPECT_TRUE(stick->IsDragged());
}

TEST_F(JoystickTest, CanvasScaleMeasuresDragsInCanvasUnits) {
    Make(2);
    world.PointerDown(Vec2{360, 640});
    // Those 100 units over the radius of 200 give a power of 0.5. The knob's local position is in
    // canvas units too, hence 100 and not 200.
    world.PointerMove(Vec2{560, 640});  // 200 pixels are 100 canvas units
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_NEAR(readings[0].power, 0.5f, 1e-5);
    EXPECT_NEAR(KnobLocal().x, 100, 1e-3);
}

TEST_F(JoystickTest, ATouchAreaInCanvasUnitsBecomesScreenFractionsAndGuardsThePress) {
    // At scale 1 the area of 360 by 1280 units comes back as 0.5 by 1, which makes the screen 720
    // by 1280 pixels.
    Make(1, {0, 0, 360, 1280});
    const Stage::Rect area = stick->TouchArea();
    EXPECT_FLOAT_EQ(area.width, 0.5f);
    EXPECT_FLOAT_EQ(area.height, 1.0f);
    world.PointerDown(Vec2{500, 600});  // the right half: outside
    world.PointerMove(Vec2{600, 600});
    world.PointerUp(Vec2{600, 600});
    EXPECT_EQ(downs, 0);
    EXPECT_TRUE(readings.empty());
    EXPECT_EQ(ups, 1);  // the release is still reported
    EXPECT_EQ(BaseAt(), home);
    world.PointerDown(Vec2{359, 600});  // the right edge is outside, the left one inside
    world.PointerUp(Vec2{359, 600});
    EXPECT_EQ(downs, 1);
    world.PointerDown(Vec2{360, 600});
    world.PointerUp(Vec2{360, 600});
    EXPECT_EQ(downs, 1);
}

TEST_F(JoystickTest, LockedTheBaseStaysAndDragsCountFromTheKnob) {
    // An unlocked base would jump under the pointer and leave no distance to measure. Locked, the
    // knob stays at home, so the press is 60 pixels off and gives 60 / 200 = 0.3.
    Make(1, {0, 0, 1, 1}, true);
    world.PointerDown(Vec2{home.x + 60, home.y});  // 60 pixels right of the knob
    EXPECT_EQ(BaseAt(), home);
    ASSERT_EQ(readings.size(), 1u);  // the press is already a drag from the knob
    EXPECT_NEAR(readings[0].power, 60.0f / 200, 1e-5);
    EXPECT_NEAR(readings[0].angle, 0, 1e-4);
    world.PointerUp(Vec2{home.x + 60, home.y});
    EXPECT_EQ(BaseAt(), home);
}

TEST_F(JoystickTest, WithoutAKnobReadingsAreNotClamped) {
    Make(1, {0, 0, 1, 1}, false, false);
    world.PointerDown(Vec2{100, 100});
    // 400 pixels over the radius of 200 give 2. With a knob the same length is capped at 1, as in
    // the table of drags.
    world.PointerMove(Vec2{500, 100});
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_NEAR(readings[0].power, 2.0f, 1e-5);
}

TEST_F(JoystickTest, EnabledAndVisible) {
    Make();
    world.PointerDown(Vec2{360, 640});
    world.PointerMove(Vec2{460, 640});
    ASSERT_EQ(readings.size(), 1u);
    // This ending is silent: knob and base go home, but OnTouchUp is not called, so ups is still 0
    // below.
    stick->enabled(false);  // ends the touch at once
    EXPECT_FALSE(stick->IsOnArea());
    EXPECT_EQ(KnobLocal(), Vec3(0, 0, 0));
    EXPECT_EQ(BaseAt(), home);
    // The rest of the old drag and a whole new click are ignored while disabled, so none of the
    // counts change.
    world.PointerMove(Vec2{560, 640});
    world.PointerUp(Vec2{560, 640});
    world.Click(Vec2{300, 300});
    EXPECT_EQ(readings.size(), 1u);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 0);
    stick->enabled(true);
    world.Click(Vec2{300, 300});
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(ups, 1);

    // Only the images of base and knob are switched off; the joystick goes on taking input.
    stick->visible(false);
    EXPECT_FALSE(base->Get<Stage::Image>()->Enabled());
    EXPECT_FALSE(knob->Get<Stage::Image>()->Enabled());
    world.Click(Vec2{300, 300});  // hidden still works
    EXPECT_EQ(downs, 3);
    stick->visible(true);
    EXPECT_TRUE(knob->Get<Stage::Image>()->Enabled());

    // Disabling the component mid-drag ends the touch as well.
    world.PointerDown(Vec2{360, 640});
    world.PointerMove(Vec2{460, 640});
    stick->SetEnabled(false);
    // The knob stood 100 units to the right before this, so zero shows that it was reset.
    EXPECT_EQ(KnobLocal(), Vec3(0, 0, 0));
    EXPECT_FALSE(stick->IsDragged());
}

}  // namespace

// Pointer events through the event system: hit order, pass-through, clicks, drags, hover,
// bubbling to parents, touches, selection and keys.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "tests/engine/ui/UiTestKit.h"

namespace Stage {
namespace {

using UiTest::Kit;
using UiTest::Recorder;
using Log = std::vector<std::string>;

// Places boxes by their offset from the canvas centre, injects mouse, touch or key input and
// compares the handler calls that result. A Recorder writes either to a shared log, with the
// object's name in front, which shows the order between objects, or to its own list without names.
// ClickCounter and Button listeners serve where only the number of clicks matters. The world is
// stepped once the boxes are in place, and the pointer keeps its position between clicks, so a
// later expected list depends on where the earlier input ended.
TEST(EventSystem, RaycastListsTheTopmostGraphicFirstAndSkipsNonTargets) {
    Kit kit;
    Image& below = kit.Box("Below", {0, 0}, {200, 200});
    Image& above = kit.Box("Above", {0, 0}, {100, 100});
    Image& ghost = kit.Box("Ghost", {0, 0}, {300, 300});
    ghost.SetRaycastTarget(false);
    kit.world.Step();
    std::vector<RaycastResult> hits;
    // The middle of the 720x1280 screen, where all three boxes overlap. Ghost is the last and
    // largest but must not be among the hits.
    kit.eventSystem->RaycastAll({360, 640}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object.Get(), &above.Owner());
    EXPECT_EQ(hits[1].object.Get(), &below.Owner());
    // A higher sorting order on another canvas wins over draw order.
    auto* front = SceneObject::Create("Front");
    front->ReplaceTransform<UiRect>();
    front->AddComponent<Canvas>()->SetSortingOrder(3);
    front->AddComponent<GraphicRaycaster>();
    Image& top = kit.Box("Top", {0, 0}, {50, 50}, front);
    // Sorted before the first canvas in the hierarchy: only the sorting order can put it on top.
    front->GetTransform().SetSiblingIndex(0);
    kit.world.Step();
    // Emptied so that the count of three covers the second query alone.
    hits.clear();
    kit.eventSystem->RaycastAll({360, 640}, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].object.Get(), &top.Owner());
}

TEST(EventSystem, ClickGoesToTheTopmostAndPassesThroughNonTargets) {
    Kit kit;
    Log log;
    kit.Box("Under", {0, 0}, {200, 200}).Owner().AddComponent<Recorder>(&log);
    kit.Box("Over", {50, 0}, {100, 100}).Owner().AddComponent<Recorder>(&log);
    // A full-screen overlay that does not take pointers.
    kit.Box("Veil", {0, 0}, {720, 1280}).SetRaycastTarget(false);
    kit.world.Step();

    // Over spans x 0 to 100 and Under -100 to 100, so both contain this point and only Over may
    // react.
    kit.world.Click(kit.OnScreen({50, 0}));
    EXPECT_EQ(log, (Log{"Over:enter", "Over:down", "Over:up", "Over:click"}));
    log.clear();
    kit.world.Click(kit.OnScreen({-80, 0}));  // outside Over, inside Under
    // The pointer was left on Over by the first click, so the list opens with its exit before
    // Under is entered.
    EXPECT_EQ(log, (Log{"Over:exit", "Under:enter", "Under:down", "Under:up", "Under:click"}));
}

TEST(EventSystem, ClickNeedsTheUpOnTheObjectThatTookTheDown) {
    Kit kit;
    Log log;
    kit.Box("A", {-100, 0}, {100, 100}).Owner().AddComponent<Recorder>(&log);
    kit.Box("B", {100, 0}, {100, 100}).Owner().AddComponent<Recorder>(&log);
    kit.world.Step();
    kit.world.PointerDown(kit.OnScreen({-100, 0}));
    // One move of 200 pixels does two things: hover passes from A to B, and the distance starts a
    // drag that still belongs to A. That is why exit and enter come before begin-drag, and why A
    // gets the drag while the pointer is over B.
    kit.world.PointerMove(kit.OnScreen({100, 0}));
    kit.world.PointerUp(kit.OnScreen({100, 0}));
    // Up goes to the pressed object wherever the pointer is; no click anywhere.
    EXPECT_EQ(
        log, (Log{"A:enter", "A:down", "A:exit", "B:enter", "A:begin-drag", "A:drag", "A:up", "A:end-drag"}));

    // The same without any drag handler: still no click on either.
    auto* a = kit.Box("C", {-100, -200}, {100, 100}).Owner().AddComponent<UiTest::ClickCounter>();
    auto* b = kit.Box("D", {100, -200}, {100, 100}).Owner().AddComponent<UiTest::ClickCounter>();
    kit.world.Step();
    kit.world.PointerDown(kit.OnScreen({-100, -200}));
    kit.world.PointerMove(kit.OnScreen({100, -200}));
    kit.world.PointerUp(kit.OnScreen({100, -200}));
    // The sum is zero only if neither the pressed box nor the one under the release counted a
    // click.
    EXPECT_EQ(a->clicks + b->clicks, 0);
}

TEST(EventSystem, DragBeginsPastTheThresholdAndThenCancelsTheClick) {
    Kit kit;
    auto& box = kit.Box("Pad", {0, 0}, {400, 400});
    auto* recorder = box.Owner().AddComponent<Recorder>();
    kit.world.Step();
    // Read from the event system rather than written as a number, so the short drag stays 2 pixels
    // under whatever limit is set.
    const int threshold = kit.eventSystem->PixelDragThreshold();
    // Below the threshold: no drag, still a click.
    kit.world.Drag(kit.OnScreen({0, 0}), kit.OnScreen({static_cast<float>(threshold - 2), 0}), 2);
    EXPECT_EQ(recorder->own, (std::vector<std::string>{"enter", "down", "up", "click"}));
    recorder->own.clear();
    // Past it: begin, drags with their deltas, end; the click is gone.
    kit.world.Drag(kit.OnScreen({0, 0}), kit.OnScreen({60, 0}), 3);
    // No enter this time, because the pointer is still inside the pad. Begin comes once, before
    // the first drag, and up comes before end-drag.
    EXPECT_EQ(recorder->own,
              (std::vector<std::string>{"down", "begin-drag", "drag", "drag", "drag", "up", "end-drag"}));
    // The recorded delta comes to the whole 60 pixels, so the stretch covered before the drag
    // began is not lost.
    EXPECT_NEAR(recorder->dragDelta.x, 60, 1e-3);
    EXPECT_NEAR(recorder->dragDelta.y, 0, 1e-3);
}

TEST(EventSystem, EventsBubbleToTheNearestParentWithAHandler) {
    Kit kit;
    auto& panel = kit.Rect("Panel", {0, 0}, {300, 300});
    auto* clicks = panel.Owner().AddComponent<UiTest::ClickCounter>();
    kit.Box("Label", {0, 0}, {100, 100}, &panel.Owner());  // an image without handlers
    kit.world.Step();
    kit.world.Click(kit.OnScreen({0, 0}));
    // The hit is on Label, the child; the count rises on its parent because the search for a
    // handler climbs the hierarchy.
    EXPECT_EQ(clicks->clicks, 1);
}

TEST(EventSystem, TouchesArePointersOfTheirOwnWithEnterOnDownAndExitOnUp) {
    Kit kit;
    Log log;
    kit.Box("Left", {-200, 0}, {100, 100}).Owner().AddComponent<Recorder>(&log);
    kit.Box("Right", {200, 0}, {100, 100}).Owner().AddComponent<Recorder>(&log);
    kit.world.Step();
    kit.world.TouchDown(0, kit.OnScreen({-200, 0}));
    kit.world.TouchDown(1, kit.OnScreen({200, 0}));
    // The second finger lifts first. Its release must end its own press only, leaving the first
    // finger's press able to finish as a click.
    kit.world.TouchUp(1, kit.OnScreen({200, 0}));
    kit.world.TouchUp(0, kit.OnScreen({-200, 0}));
    // A lifted finger hovers over nothing, so exit follows the click at once. With the mouse, exit
    // waits until the pointer leaves.
    EXPECT_EQ(log, (Log{"Left:enter", "Left:down", "Right:enter", "Right:down", "Right:up", "Right:click",
                        "Right:exit", "Left:up", "Left:click", "Left:exit"}));
}

TEST(EventSystem, RightButtonPressesWhereThePointerIsButDoesNotClickButtons) {
    Kit kit;
    Image& image = kit.Box("B", {100, 100}, {50, 50});
    auto* recorder = image.Owner().AddComponent<Recorder>();
    int clicks = 0;
    image.Owner().AddComponent<Button>()->OnClick().AddListener([&] { ++clicks; });
    kit.world.Step();
    // The second argument picks the right button. The recorder hears the full sequence, so the
    // event does arrive and it is Button itself that turns it down.
    kit.world.Click(kit.OnScreen({100, 100}), 1);
    EXPECT_EQ(recorder->own, (std::vector<std::string>{"enter", "down", "up", "click"}));
    EXPECT_EQ(clicks, 0);  // buttons answer the left button only
}

TEST(EventSystem, DoubleClickCountsConsecutiveClicks) {
    Kit kit;
    auto* recorder = kit.Box("B", {0, 0}, {100, 100}).Owner().AddComponent<Recorder>();
    kit.world.Step();
    kit.world.Click(kit.OnScreen({0, 0}));
    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_EQ(recorder->lastClickCount, 2);
    // A pause of one second is longer than the double-click interval, so the next click starts
    // again at 1 instead of reaching 3.
    kit.world.StepSeconds(1);
    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_EQ(recorder->lastClickCount, 1);
}

TEST(EventSystem, PressSelectsAndKeysReachTheSelectedObject) {
    Kit kit;
    Image& image = kit.Box("Ok", {0, 0}, {100, 100});
    auto* button = image.Owner().AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    auto* trigger = image.Owner().AddComponent<EventTrigger>();
    Log seen;
    // Each entry logs its event type as a number. The type is captured by value because the loop
    // variable is gone by the time a callback runs, while the list is captured by reference so
    // that all callbacks share it.
    for (auto type : {EventTriggerType::Select, EventTriggerType::UpdateSelected, EventTriggerType::Deselect,
                      EventTriggerType::Move, EventTriggerType::Cancel})
        trigger->AddEntry(type).callback.AddListener(
            [&seen, type](BaseEventData&) { seen.push_back(std::to_string(static_cast<int>(type))); });
    kit.world.Step();

    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(kit.eventSystem->SelectedObject(), &image.Owner());
    // The click may already have brought some updates, so they are counted first and only the
    // increase is tested.
    const std::size_t updates =
        std::count(seen.begin(), seen.end(), std::to_string(int(EventTriggerType::UpdateSelected)));
    // The selected object gets one update per step, so three steps must add exactly three.
    kit.world.Step(3);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), std::to_string(int(EventTriggerType::UpdateSelected))),
              static_cast<long>(updates + 3));
    kit.world.PressKey(Key::Enter);  // submit clicks the selected button
    kit.world.PressKey(Key::Space);
    // One click from the pointer, one from Enter and one from Space.
    EXPECT_EQ(clicks, 3);
    kit.world.PressKey(Key::Left);
    kit.world.PressKey(Key::Escape);
    // Left arrives as Move and Escape as Cancel. Updates are mixed in among them, so the list is
    // searched rather than compared whole.
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::to_string(int(EventTriggerType::Move))), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), std::to_string(int(EventTriggerType::Cancel))), seen.end());
    // Pressing empty space deselects.
    kit.world.Click({5, 5});
    // The point (5, 5) is near the screen's lower left corner, far from the box, which covers x
    // 310 to 410.
    EXPECT_EQ(kit.eventSystem->SelectedObject(), nullptr);
    // Deselect must be the last entry: with nothing selected, no further updates may follow.
    EXPECT_EQ(seen.back(), std::to_string(int(EventTriggerType::Deselect)));
}

TEST(EventSystem, IsPointerOverObjectFollowsTheMouse) {
    Kit kit;
    kit.Box("B", {0, 0}, {100, 100});
    kit.world.Step();
    kit.world.PointerMove(kit.OnScreen({0, 0}));
    EXPECT_TRUE(kit.eventSystem->IsPointerOverObject());
    // The box reaches 50 units from the centre, so 300 is well outside it.
    kit.world.PointerMove(kit.OnScreen({300, 0}));
    EXPECT_FALSE(kit.eventSystem->IsPointerOverObject());
}

TEST(EventSystem, HiddenAndDestroyedObjectsTakeNoEvents) {
    Kit kit;
    Image& box = kit.Box("B", {0, 0}, {100, 100});
    auto* counter = box.Owner().AddComponent<UiTest::ClickCounter>();
    kit.world.Step();
    box.Owner().SetActive(false);
    kit.world.Click(kit.OnScreen({0, 0}));
    EXPECT_EQ(counter->clicks, 0);
    box.Owner().SetActive(true);
    kit.world.Click(kit.OnScreen({0, 0}));
    // One, not two: the click made while the box was hidden is not delivered later.
    EXPECT_EQ(counter->clicks, 1);
    // Destroyed between down and up: the up finds nothing and nothing crashes.
    kit.world.PointerDown(kit.OnScreen({0, 0}));
    // The event system has this box down as the pressed object, so the release must cope with its
    // being gone. The counter goes with the box and must not be read from here on.
    Destroy(&box.Owner());
    kit.world.Step();
    kit.world.PointerUp(kit.OnScreen({0, 0}));
    SUCCEED();
}

}  // namespace
}  // namespace Stage

// EffectAnimation: stepping through the children once or in a loop, and going back to the first
// child when disabled or destroyed. Frames are 0.05 s, steps 0.1 s (every second frame).
#include "framework/effects/EffectAnimation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "framework/effects/EffectComponents.h"
#include "tests/framework/effects/EffectFolder.h"

namespace TrellEngine::EffectsTest {
namespace {

using Type = EffectAnimation::AnimationType;

// Each test plays one effect object and compares the index of its visible child frame by frame.
// The folder and world come from the base fixture.
class EffectAnimationTest : public EffectFolder {
protected:
    // An inactive parent with `children` children and an animation on it, shown (and so
    // started) at time 0.
    EffectAnimation* Start(int children, Type type) {
        // Creating the object inactive leaves room to set the type before activation starts the
        // animation.
        _o = WithChildren("Effect", children, false);
        auto* effect = _o->AddComponent<EffectAnimation>();
        effect->animationType = type;
        _o->SetActive(true);
        return effect;
    }
    // The frame runs before the child is recorded, so the first entry is the state after one
    // frame, not the starting state. An entry of -1 means no child is shown and -2 means several
    // are.
    std::vector<int> Track(int frames) {
        std::vector<int> shown;
        for (int i = 0; i < frames; ++i) {
            World().Step();
            shown.push_back(ShownChild(*_o));
        }
        return shown;
    }
    Stage::SceneObject* _o = nullptr;
};

TEST_F(EffectAnimationTest, OnceShowsEachChildInTurnAndStaysOnTheLast) {
    EffectAnimation* effect = Start(3, Type::Once);
    EXPECT_EQ(ShownChild(*_o), 0);
    EXPECT_EQ(effect->CurFrame, 0);
    // The frames end at 0.05, 0.10, 0.15 and 0.20 s, so child 1 appears in the second entry and
    // child 2 in the fourth, where it stays.
    EXPECT_EQ(Track(10), (std::vector<int>{0, 1, 1, 2, 2, 2, 2, 2, 2, 2}));
}

TEST_F(EffectAnimationTest, LoopStartsAgainAtTheFirstChild) {
    EffectAnimation* effect = Start(3, Type::Loop);
    // The third step, at 0.30 s, wraps from child 2 to child 0 in the sixth entry.
    EXPECT_EQ(Track(8), (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1}));
    EXPECT_EQ(effect->CurFrame, 1);
}

TEST_F(EffectAnimationTest, DisablingMidLoopShowsTheFirstChildAtOnceAndStops) {
    EffectAnimation* effect = Start(3, Type::Loop);
    // Four frames are 0.2 s, or two steps, which leaves child 2 showing.
    World().Step(4);
    ASSERT_EQ(ShownChild(*_o), 2);
    effect->SetEnabled(false);
    EXPECT_EQ(ShownChild(*_o), 0);
    EXPECT_EQ(effect->CurFrame, 0);
    EXPECT_EQ(Track(4), (std::vector<int>{0, 0, 0, 0}));
    // Enabled again it plays from the start, the first step one interval later.
    effect->SetEnabled(true);
    EXPECT_EQ(Track(4), (std::vector<int>{0, 1, 1, 2}));
}

TEST_F(EffectAnimationTest, HidingTheObjectResetsItAndDestroyingTheAnimationToo) {
    EffectAnimation* effect = Start(3, Type::Loop);
    World().Step(4);
    _o->SetActive(false);
    // ShownChild reads each child's own active flag, so the reset can be seen even while the
    // parent is hidden.
    EXPECT_EQ(ShownChild(*_o), 0);
    _o->SetActive(true);
    World().Step(2);
    ASSERT_EQ(ShownChild(*_o), 1);
    // Only the component goes here. The object and its children stay, and the first child must be
    // showing after the next frame.
    Stage::Destroy(effect);
    World().Step();
    EXPECT_EQ(_o->Get<EffectAnimation>(), nullptr);
    EXPECT_EQ(ShownChild(*_o), 0);
    // The whole tree going away (children first) must not bring a child back.
    std::vector<Stage::Ref<Stage::SceneObject>> children;
    // These references turn false once their objects are gone, so they can be tested after the
    // destruction.
    for (std::size_t i = 0; i < _o->ChildCount(); ++i) children.emplace_back(_o->Child(i));
    Stage::Destroy(_o);
    World().Step();
    for (const auto& child : children) EXPECT_FALSE(child);
    EXPECT_FALSE(World().HasLine("[Error]"));
}

TEST_F(EffectAnimationTest, AnObjectWithoutChildrenIsReported) {
    Start(0, Type::Loop);
    World().Step(3);
    EXPECT_TRUE(World().HasLine("EffectAnimation on Effect needs at least one child to show"));
}

TEST_F(EffectAnimationTest, TemplatesSetTheIntervalAndType) {
    // Registration comes first because the templates name the component by its type string.
    RegisterEffectComponents();
    Write("Fx/Burst.tpl",
          R"({ "components": [ { "type": "EffectAnimation", "Jiange": 0.05, "animationType": 0 } ],
        "children": [ { "name": "a" }, { "name": "b" }, { "name": "c" } ] })");
    Write("Fx/Odd.tpl", R"({ "components": [ { "type": "EffectAnimation", "animationType": "Sometimes" } ],
        "children": [ { "name": "a" } ] })");
    Stage::ResourceStore& store = Stage::Engine::Current().Resources();
    _o = Stage::Instantiate(*store.Load<Stage::Template>("Fx/Burst"));
    // The interval equals one frame, so each frame takes a step: 1, then 2. Type 0 stays on the
    // last child, as Once does.
    EXPECT_EQ(Track(4), (std::vector<int>{1, 2, 2, 2}));

    Stage::SceneObject* odd = Stage::Instantiate(*store.Load<Stage::Template>("Fx/Odd"));
    // An unknown type name ends up as Loop and leaves a log line naming the field, and the object
    // is still created.
    EXPECT_EQ(odd->Get<EffectAnimation>()->animationType, Type::Loop);
    EXPECT_FALSE(World().LinesContaining("animationType").empty());
}

}  // namespace
}  // namespace TrellEngine::EffectsTest

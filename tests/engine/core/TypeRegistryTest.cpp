// Type look-ups come from lists kept as components come and go: whatever happens to the
// hierarchy, they return what a search of the whole tree returns, in the same order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

// Compares the engine's type look-ups with a plain recursive search that serves as the reference.
// A seeded random run edits the tree step by step, and after each edit both ways must give the
// same components in the same order. The probe classes cover an exact type, a derived type and a
// second base that is not a component. A separate case checks that replacing the scene leaves no
// old entries in lists that were already built.
class Probe : public Component {};
class SubProbe : public Probe {};
class Tag {  // not a component: found by a cross cast
public:
    virtual ~Tag() = default;
};
class TaggedProbe : public Probe, public Tag {};

// Walks depth first: an object's own components in their order, then its children by sibling
// index. That order is what FindAll is held to. An inactive object ends the walk for its whole
// subtree, because nothing below it can be active in the hierarchy.
template <class T>
void Search(const SceneObject& object, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && IsLive(c.get())) out.push_back(t);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Search(*object.Child(i), includeInactive, out);
}

template <class T>
std::vector<T*> SearchAll(const Engine& engine, bool includeInactive) {
    std::vector<T*> out;
    for (Scene* scene : engine.Scenes())
        for (SceneObject* root : scene->Roots()) Search(*root, includeInactive, out);
    return out;
}

// Vectors are compared whole, so a wrong order, a duplicate or a missing entry all fail. FindFirst
// must give the front of the same list, or null when it is empty.
template <class T>
void ExpectSameAsSearch(const Engine& engine, int step) {
    for (const bool inactive : {false, true}) {
        const std::vector<T*> searched = SearchAll<T>(engine, inactive);
        EXPECT_EQ(engine.FindAll<T>(inactive), searched) << "step " << step << " inactive " << inactive;
        EXPECT_EQ(engine.FindFirst<T>(inactive), searched.empty() ? nullptr : searched.front())
            << "step " << step;
    }
}

std::vector<SceneObject*> Everything(const Engine& engine) {
    std::vector<SceneObject*> out;
    // A lambda can't name itself, so it is handed itself as the first argument in order to
    // recurse.
    const auto add = [&out](auto& self, SceneObject* o) -> void {
        out.push_back(o);
        for (std::size_t i = 0; i < o->ChildCount(); ++i) self(self, o->Child(i));
    };
    for (Scene* scene : engine.Scenes())
        for (SceneObject* root : scene->Roots()) add(add, root);
    return out;
}

TEST(TypeRegistry, LookUpsMatchASearchThroughEveryKindOfChange) {
    TestWorld world;
    Engine& engine = world.GetEngine();
    // The fixed seed makes a failing step number repeatable with the same standard library.
    std::mt19937 random(11);
    // The list must not be empty: size() - 1 would wrap round to a huge upper bound.
    const auto pick = [&random](const std::vector<SceneObject*>& from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    for (int i = 0; i < 6; ++i) SceneObject::Create("root" + std::to_string(i));
    // Looked up early, so later changes reach lists that already exist.
    ExpectSameAsSearch<Probe>(engine, -1);
    for (int step = 0; step < 400; ++step) {
        // Gathered afresh at each step, since a frame that ended in the step before may have freed
        // objects.
        std::vector<SceneObject*> all = Everything(engine);
        if (all.size() < 6) all.push_back(SceneObject::Create("root"));
        SceneObject* object = pick(all);
        switch (std::uniform_int_distribution<int>(0, 9)(random)) {
            case 0:
                SceneObject::Create("child", object);
                break;
            case 1:
                object->AddComponent<Probe>();
                break;
            case 2:
                object->AddComponent<SubProbe>();
                break;
            case 3:
                object->AddComponent<TaggedProbe>();
                break;
            case 4:
                object->SetActive(!object->ActiveSelf());
                break;
            case 5:
                object->SetSiblingIndex(random() % 4);
                break;
            case 6: {
                SceneObject* parent = pick(all);
                // Parenting an object to itself or to something below it would close a loop, so
                // those picks are skipped.
                if (parent != object && !parent->IsDescendantOf(*object)) object->SetParent(parent);
                break;
            }
            case 7:
                // Removing only from trees of more than 12 objects keeps enough of them for the
                // other cases to work on.
                if (all.size() > 12) Destroy(object);
                break;
            case 8:
                if (auto* probe = object->Get<Probe>()) Destroy(probe);
                break;
            case 9:
                if (step % 50 == 9) object->KeepAcrossSceneLoads();
                if (step == 209) engine.CreateScene("second", SceneLoadMode::Additive);
                break;
        }
        // Marked objects are still found until the frame ends.
        ExpectSameAsSearch<Probe>(engine, step);
        // A frame ends only on every fifth step, so look-ups are also checked while destroyed
        // objects wait to be removed.
        if (step % 5 == 0) world.Step();
        ExpectSameAsSearch<Probe>(engine, step);
        ExpectSameAsSearch<SubProbe>(engine, step);
        ExpectSameAsSearch<Tag>(engine, step);
        ExpectSameAsSearch<Transform>(engine, step);
        // Stops at the first mismatch, as later steps would only repeat it.
        if (HasFailure()) return;
    }
    // Two empty lists would also match, so this shows that the run really had probes to find.
    EXPECT_FALSE(engine.FindAll<Probe>(true).empty());
}

TEST(TypeRegistry, ASceneChangeEmptiesTheListsBeforeAnythingIsReused) {
    TestWorld world;
    Engine& engine = world.GetEngine();
    SceneObject::Create("a")->AddComponent<Probe>();
    ASSERT_EQ(engine.FindAll<Probe>().size(), 1u);
    engine.CreateScene("next");
    EXPECT_TRUE(engine.FindAll<Probe>().empty());
    EXPECT_EQ(engine.FindFirst<Probe>(), nullptr);
    // The list for Probe exists by now, and a new SubProbe has to enter it as well, being a Probe.
    auto* fresh = SceneObject::Create("b")->AddComponent<SubProbe>();
    EXPECT_EQ(engine.FindAll<Probe>(), std::vector<Probe*>{fresh});
}

}  // namespace
}  // namespace Stage

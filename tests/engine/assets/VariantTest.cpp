// Variants: a template merged onto its base, and the bases and instances that cannot be had.
#include <gtest/gtest.h>

#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// Loads templates that name a base and checks the merged tree. The variant's values win where it
// gives them and the base's stay where it does not; components are matched by type and order,
// children by name, and parts without a match are added after the base's own. A base may itself
// have a base, so a value can come from any file along the chain. A missing base or a loop of
// bases and instances gives a null template and a logged error.
constexpr const char* kBase = R"json({
  "name": "Role",
  "transform": { "position": [1, 1, 0], "scale": [2, 2, 2] },
  "components": [ { "type": "TestProbe", "label": "first", "count": 1 },
                  { "type": "TestProbe", "label": "second" } ],
  "children": [
    { "name": "Body",
      "components": [ { "type": "TestProbe", "label": "body", "speed": 3, "tint": "#ff0000" } ],
      "children": [ { "name": "Hat" } ] },
    { "name": "Feet" }
  ]
})json";

// A skin: changes the second root probe and the body's label, moves the root, adds a bow on the
// body, a marker on the root and a tail.
constexpr const char* kSkin = R"json({
  "base": "Role/role_base",
  "transform": { "position": [0, 4, 0] },
  "components": [ { "type": "TestProbe" },
                  { "type": "TestProbe", "label": "second-changed" },
                  { "type": "TestMarker" } ],
  "children": [
    { "name": "Body", "components": [ { "type": "TestProbe", "label": "skin3" } ],
      "children": [ { "name": "Bow" } ] },
    { "name": "Tail" }
  ]
})json";

std::vector<std::string> ChildNames(const SceneObject& object) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) names.push_back(object.Child(i)->Name());
    return names;
}

class VariantTest : public AssetFolder {};

TEST_F(VariantTest, VariantOverridesMatchingPartsAndAddsTheRest) {
    Write("Role/role_base.tpl", kBase);
    Write("Role/role_3.tpl", kSkin);
    SceneObject* skin = Make("Role/role_3");
    ASSERT_NE(skin, nullptr);

    EXPECT_EQ(skin->Name(), "role_3");  // named after its own file, not the base's name
    EXPECT_EQ(skin->GetTransform().LocalPosition(), Vec3(0, 4, 0));
    // The skin's transform gives a position alone, so the scale comes from the base: a transform
    // is merged key by key.
    EXPECT_EQ(skin->GetTransform().LocalScale(), Vec3(2, 2, 2));
    const std::vector<Probe*> probes = skin->GetAll<Probe>();
    // Two and not four: the skin's probes were merged into the base's. Its first entry is empty
    // and changes nothing, but it is needed so that the next one lands on the second probe.
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->label, "first");
    EXPECT_EQ(probes[0]->count, 1);
    EXPECT_EQ(probes[1]->label, "second-changed");
    EXPECT_NE(skin->Get<Marker>(), nullptr);

    // The base's children keep their places and Tail goes last; Feet is there although the skin
    // does not mention it.
    EXPECT_EQ(ChildNames(*skin), (std::vector<std::string>{"Body", "Feet", "Tail"}));
    SceneObject* body = skin->Child(0);
    EXPECT_EQ(ChildNames(*body), (std::vector<std::string>{"Hat", "Bow"}));
    const Probe* bodyProbe = body->Get<Probe>();
    EXPECT_EQ(bodyProbe->label, "skin3");
    EXPECT_FLOAT_EQ(bodyProbe->speed, 3);  // the fields the variant does not name stay the base's
    EXPECT_EQ(bodyProbe->tint, (Color{1, 0, 0, 1}));

    SceneObject* base = Make("Role/role_base");  // the base itself is unchanged by its variants
    EXPECT_EQ(base->Name(), "Role");
    EXPECT_EQ(base->Child(0)->Get<Probe>()->label, "body");
    EXPECT_EQ(ChildNames(*base), (std::vector<std::string>{"Body", "Feet"}));
}

TEST_F(VariantTest, VariantOfAVariantCanRenameAndReplaceChildren) {
    Write("Role/role_base.tpl", kBase);
    Write("Role/role_3.tpl", kSkin);
    Write("Doufu/doufu_0.tpl", R"({ "components": [ { "type": "TestProbe", "label": "tofu" } ] })");
    Write("Role/role_3b.tpl", R"json({ "base": "Role/role_3", "name": "Girl",
      "children": [ { "name": "Body", "children": [ { "name": "Bow", "active": false } ] },
                    { "template": "Doufu/doufu_0", "name": "Feet" } ] })json");
    SceneObject* girl = Make("Role/role_3b");
    ASSERT_NE(girl, nullptr);
    EXPECT_EQ(girl->Name(), "Girl");
    // The label passes through three files: 'body' in the base, 'skin3' in role_3, and role_3b
    // leaves it alone.
    EXPECT_EQ(girl->Child(0)->Get<Probe>()->label, "skin3");
    // Bow is not in role_base; role_3 added it after Hat, and role_3b finds it by name and turns
    // it off.
    EXPECT_FALSE(girl->Child(0)->Child(1)->ActiveSelf());
    EXPECT_EQ(girl->Get<Probe>()->label, "first");
    // Feet is replaced where it stood, between Body and Tail, and not moved to the end.
    EXPECT_EQ(ChildNames(*girl), (std::vector<std::string>{"Body", "Feet", "Tail"}));
    EXPECT_EQ(girl->Child(1)->Get<Probe>()->label, "tofu");  // an instance replaces the child of its name
}

TEST_F(VariantTest, MissingOrCyclicBasesAndInstancesFailTheLoad) {
    Write("Lone/orphan.tpl", R"({ "base": "Role/nowhere" })");
    Write("Loop/a.tpl", R"({ "base": "Loop/b" })");
    Write("Loop/b.tpl", R"({ "base": "Loop/a" })");
    Write("Loop/self.tpl", R"({ "children": [ { "template": "Loop/self" } ] })");
    // A loop can mix both kinds of link: outer holds an instance of inner, and inner has outer as
    // its base.
    Write("Loop/outer.tpl", R"({ "children": [ { "template": "Loop/inner" } ] })");
    Write("Loop/inner.tpl", R"({ "base": "Loop/outer" })");
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"Lone/orphan", "Template 'Role/nowhere' named by Lone/orphan is not in the resource store"},
        {"Loop/a", "Template cycle: Loop/a -> Loop/b -> Loop/a"},
        {"Loop/self", "Template cycle: Loop/self -> Loop/self"},
        {"Loop/outer", "Template cycle: Loop/outer -> Loop/inner -> Loop/outer"},
    };
    for (const Case& c : cases) {
        World().ClearLines();
        EXPECT_EQ(LoadTemplate(c.path), nullptr) << c.path;
        EXPECT_TRUE(Logged(c.logged)) << c.path;
        // The first line must be the error itself, with no lesser message before it.
        EXPECT_EQ(World().Lines().front().channel, ConsoleChannel::Error) << c.path;
    }
    EXPECT_TRUE(GetEngine().ActiveScene().Roots().empty());
}

TEST_F(VariantTest, ComponentsOfOneTypeMatchInOrderAndExtraOnesAreAdded) {
    // Order counts within a type, so the marker between the probes here, and the marker listed
    // first in the variant, do not shift the matching.
    Write("Two.tpl", R"json({ "components": [ { "type": "TestProbe", "count": 1 }, { "type": "TestMarker" },
                                               { "type": "TestProbe", "count": 2 } ] })json");
    Write("Three.tpl", R"json({ "base": "Two", "components": [ { "type": "TestMarker" },
      { "type": "TestProbe", "label": "a" }, { "type": "TestProbe", "label": "b" },
      { "type": "TestProbe", "label": "c" } ] })json");
    SceneObject* three = Make("Three");
    ASSERT_NE(three, nullptr);
    const std::vector<Probe*> probes = three->GetAll<Probe>();
    ASSERT_EQ(probes.size(), 3u);
    EXPECT_EQ(probes[0]->label, "a");
    EXPECT_EQ(probes[0]->count, 1);
    EXPECT_EQ(probes[1]->label, "b");
    EXPECT_EQ(probes[1]->count, 2);
    EXPECT_EQ(probes[2]->label, "c");
    // The third probe has no partner in the base, so its count is the fallback and not 1 or 2.
    EXPECT_EQ(probes[2]->count, -1);
    EXPECT_EQ(three->GetAll<Marker>().size(), 1u);
}

}  // namespace
}  // namespace Stage::AssetsTest

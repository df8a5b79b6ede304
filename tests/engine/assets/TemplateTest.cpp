// Loading templates and instantiating their trees: structure, fields, names, references and the
// errors that leave the rest of a tree standing or fail the load.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// The reference example of the format: placement, layers, every kind of field, an inactive
// child, a disabled component and references up, down and sideways.
constexpr const char* kGirl = R"json({
  "name": "Girl",
  "layer": 3,
  "transform": { "position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1] },
  "components": [
    { "type": "TestProbe", "flag": true, "count": 7, "speed": 2.5, "label": "hero",
      "size": [3, 4], "offset": [1, 2, 3], "tint": "#ff8000", "tags": ["a", "b"],
      "extra": { "k": [1, 2] }, "text": "Texts/hello", "target": "Body/Face", "peer": "Shadow" }
  ],
  "children": [
    { "name": "Body", "transform": { "position": [0, 1, 0] },
      "components": [ { "type": "TestMarker" } ],
      "children": [
        { "name": "Face", "active": false,
          "components": [ { "type": "TestProbe", "target": "../..", "peer": "../../Shadow" } ] }
      ] },
    { "name": "Shadow", "components": [ { "type": "TestProbe", "enabled": false, "target": "." } ] }
  ]
})json";

// gtest builds a new fixture object for each test, and with it a fresh assets folder and world, so
// two tests can both write Role/girl.tpl with different content.
class TemplateTest : public AssetFolder {};

// Both files are written before Make because the template names the text by its resource path,
// Texts/hello, without the extension. Reference paths start at the object that carries the
// component: "Body/Face" goes down from Girl, "../../Shadow" goes up from Face and down again, and
// "." is the object itself.
TEST_F(TemplateTest, BuildsTheTreeWithPlacementFieldsAndReferences) {
    Write("Role/girl.tpl", kGirl);
    Write("Texts/hello.txt", "hello");
    SceneObject* girl = Make("Role/girl");
    ASSERT_NE(girl, nullptr);

    EXPECT_EQ(girl->Name(), "Girl");
    EXPECT_EQ(girl->Layer(), 3);
    EXPECT_EQ(girl->GetTransform().LocalPosition(), Vec3(1, 2, 0));
    EXPECT_NEAR(girl->GetTransform().LocalEuler().z, 90, 1e-3);
    EXPECT_EQ(girl->GetTransform().LocalScale(), Vec3(2, 2, 1));
    // The count is asserted rather than expected, because the Child calls below rely on both
    // children being there.
    ASSERT_EQ(girl->ChildCount(), 2u);
    SceneObject* body = girl->Child(0);
    SceneObject* shadow = girl->Child(1);
    SceneObject* face = body->Child(0);
    EXPECT_EQ(body->Name(), "Body");
    EXPECT_EQ(shadow->Name(), "Shadow");
    EXPECT_EQ(face->Name(), "Face");
    EXPECT_NE(body->Get<Marker>(), nullptr);
    // Worked through: the local (0, 1, 0) becomes (0, 2, 0) with the parent's scale of 2, then
    // (-2, 0, 0) after the quarter turn about z, and (-1, 2, 0) once the parent's position (1, 2,
    // 0) is added.
    const Vec3 bodyWorld = body->GetTransform().Position();  // (0, 1) scaled by 2, turned 90 degrees, moved
    EXPECT_NEAR(bodyWorld.x, -1, 1e-4);
    EXPECT_NEAR(bodyWorld.y, 2, 1e-4);

    const Probe* probe = girl->Get<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, 7);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "hero");
    EXPECT_EQ(probe->size, Vec2(3, 4));
    EXPECT_EQ(probe->offset, Vec3(1, 2, 3));
    // The hex pair 80 is 128, so green is 128/255, slightly more than one half. Six digits carry
    // no alpha, which then comes out as 1.
    EXPECT_EQ(probe->tint, (Color{1, 128 / 255.0f, 0, 1}));
    EXPECT_EQ(probe->tags, (std::vector<std::string>{"a", "b"}));
    // The value is compared as dumped text, so the spaces of the source are gone.
    EXPECT_EQ(probe->extra, R"({"k":[1,2]})");
    ASSERT_NE(probe->text, nullptr);
    EXPECT_EQ(probe->text->Text(), "hello");
    EXPECT_EQ(probe->target.Get(), face);
    // The path names an object, but the field holds a component: the loader finds Shadow first and
    // then takes the Probe on it. That this probe is disabled does not matter.
    EXPECT_EQ(probe->peer.Get(), shadow->Get<Probe>());

    const Probe* faceProbe = face->Get<Probe>();
    // The first ".." leads from Face to Body, the second to Girl, so a reference may point at the
    // root that is still being built around it.
    EXPECT_EQ(faceProbe->target.Get(), girl);
    EXPECT_EQ(faceProbe->peer.Get(), shadow->Get<Probe>());
    EXPECT_FALSE(face->ActiveSelf());
    // Face is inactive, so its probe is not set up, yet its fields and references above are
    // already filled in.
    EXPECT_FALSE(faceProbe->IsSetUp());
    EXPECT_EQ(faceProbe->label, "none");  // absent fields keep the loader's fallback
    EXPECT_FALSE(shadow->Get<Probe>()->Enabled());
    EXPECT_EQ(shadow->Get<Probe>()->target.Get(), shadow);
    // The loader's complaints carry the word "Template", as the error tests below show. No such
    // line means that no field, key or reference of this tree was reported.
    EXPECT_TRUE(World().LinesContaining("Template").empty());
}

// The second round runs while the first objects still stand in the scene, so a suffix added to
// keep names apart would show up here. Without a "name" key the last part of the resource path is
// used: "Doufu/doufu_0" gives "doufu_0".
TEST_F(TemplateTest, RootIsNamedExactlyAfterTheTemplateEveryTime) {
    Write("Role/girl.tpl", R"({ "name": "Girl" })");
    Write("Doufu/doufu_0.tpl", R"({ "components": [] })");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Make("Role/girl")->Name(), "Girl");
        EXPECT_EQ(Make("Doufu/doufu_0")->Name(), "doufu_0");
    }
    EXPECT_EQ(LoadTemplate("Doufu/doufu_0")->Name(), "doufu_0");
}

// This calls Instantiate directly, since Make only creates roots. The template's (0, 3, 0) must
// stay the local position, which under a parent at (10, 0, 0) gives (10, 3, 0) in the world.
TEST_F(TemplateTest, InstantiatesUnderAParentWithTheTemplatePlacementAsLocal) {
    Write("Block.tpl", R"({ "transform": { "position": [0, 3, 0] } })");
    SceneObject* parent = SceneObject::Create("Stack");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    SceneObject* block = Instantiate(*LoadTemplate("Block"), parent);
    EXPECT_EQ(block->Parent(), parent);
    EXPECT_EQ(block->GetTransform().LocalPosition(), Vec3(0, 3, 0));
    EXPECT_EQ(block->GetTransform().Position(), Vec3(10, 3, 0));
    EXPECT_TRUE(block->ActiveInHierarchy());
}

// Each child breaks its reference in another way: no object of that name, a path that climbs out
// above the template's root, a trailing slash after a name that does exist, and an existing object
// without the wanted component. None of them fails the load.
TEST_F(TemplateTest, BrokenReferencesAreLoggedAndLeftEmpty) {
    Write("Refs.tpl", R"json({
      "children": [
        { "name": "Lost", "components": [ { "type": "TestProbe", "target": "Nobody" } ] },
        { "name": "Above", "components": [ { "type": "TestProbe", "target": "../../Outside" } ] },
        { "name": "Trailing", "components": [ { "type": "TestProbe", "target": "../Lost/" } ] },
        { "name": "WrongKind", "components": [ { "type": "TestProbe", "peer": "../Plain" } ] },
        { "name": "Plain" }
      ]
    })json");
    SceneObject* root = Make("Refs");
    ASSERT_NE(root, nullptr);
    // The first three children hold a bad "target"; the fourth holds a bad "peer" and is checked
    // on its own. The order of the children in the JSON therefore matters.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(root->Child(i)->Get<Probe>()->target) << i;
    EXPECT_FALSE(root->Child(3)->Get<Probe>()->peer);
    // The message gives the object's path from the root down, "Refs/Lost", where "Refs" is the
    // root's name taken from the file.
    EXPECT_TRUE(
        Logged("TestProbe on 'Refs/Lost' in Template Refs: field 'target' finds no object at 'Nobody'"));
    EXPECT_TRUE(Logged("field 'target' finds no object at '../../Outside'"));
    EXPECT_TRUE(Logged("field 'target' finds no object at '../Lost/'"));
    EXPECT_TRUE(Logged("field 'peer' points at 'Plain', which has no Probe"));
}

TEST_F(TemplateTest, UnknownComponentTypeIsLoggedAndTheRestIsBuilt) {
    Write("Odd.tpl", R"json({
      "components": [ { "type": "NoSuchThing", "x": 1 }, { "type": "TestProbe", "count": 2 } ],
      "children": [ { "name": "Kid", "components": [ { "type": "TestMarker" } ] } ]
    })json");
    SceneObject* root = Make("Odd");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Logged("Unknown component type 'NoSuchThing' on 'Odd' in Template Odd"));
    EXPECT_EQ(root->Components().size(), 2u);  // the transform and the probe
    // The probe is listed after the unknown entry, so its count of 2 shows that the loader went on
    // to the next component.
    EXPECT_EQ(root->Get<Probe>()->count, 2);
    EXPECT_NE(root->Child(0)->Get<Marker>(), nullptr);
}

TEST_F(TemplateTest, MalformedFieldsFallBackAndUnknownFieldsWarn) {
    // The misspelt keys "speeed" and "chidren" are the input under test; correcting them would
    // take away the warnings expected below.
    Write("Bad.tpl", R"json({
      "components": [ { "type": "TestProbe", "count": "seven", "speeed": 3 } ],
      "transform": { "position": [1, 2], "scale": [3, 3, 3] },
      "chidren": []
    })json");
    SceneObject* root = Make("Bad");
    ASSERT_NE(root, nullptr);
    // The loader's fallback for count is -1 while the member starts at 0, so this tells a fallback
    // that was applied from a field that was never touched.
    EXPECT_EQ(root->Get<Probe>()->count, -1);
    EXPECT_TRUE(Logged("TestProbe on 'Bad' in Template Bad: field 'count' must be a whole number"));
    EXPECT_TRUE(Logged("TestProbe on 'Bad' in Template Bad: unknown field 'speeed' is ignored"));
    EXPECT_TRUE(Logged("Transform of 'Bad' in Template Bad: field 'position' must be [x, y, z]"));
    // A list of the wrong length is dropped whole: the result is (0, 0, 0), not (1, 2, 0). The
    // scale beside it is still read.
    EXPECT_EQ(root->GetTransform().LocalPosition(), Vec3());
    EXPECT_EQ(root->GetTransform().LocalScale(), Vec3(3, 3, 3));
    EXPECT_TRUE(Logged("Template Bad at 'Bad': unknown key 'chidren' is ignored"));
}

TEST_F(TemplateTest, UnusableFilesFailTheLoadWithALoggedReason) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The position in this list becomes the file name, t0 to t5. The broken JSON has to stay
    // first, because its message names t0.tpl and the end of the test loads Bad/t0 again.
    const Case cases[] = {
        {"{ \"name\": \"Broken\", ", "Resources/Bad/t0.tpl is not valid JSON"},  // names the file
        {"[1, 2]", "must hold a JSON object"},
        {R"({ "children": [ { "active": true } ] })", "every child needs a \"name\" string"},
        {R"({ "components": { "type": "TestProbe" } })", "\"components\" must be a list"},
        {R"({ "components": [ { "count": 1 } ] })", "every component needs a \"type\" string"},
        {R"({ "active": "yes" })", "\"active\" must be true or false"},
    };
    int index = 0;
    for (const Case& c : cases) Write("Bad/t" + std::to_string(index++) + ".tpl", c.text);
    index = 0;
    for (const Case& c : cases) {
        const std::string path = "Bad/t" + std::to_string(index++);
        // Without clearing, a line logged by an earlier case could satisfy the check of this one.
        World().ClearLines();
        EXPECT_EQ(LoadTemplate(path), nullptr) << c.text;
        EXPECT_TRUE(Logged(c.logged)) << c.text;
    }
    World().ClearLines();
    EXPECT_EQ(LoadTemplate("Bad/t0"), nullptr);
    EXPECT_TRUE(World().Lines().empty());  // refused once, not read and reported again
}

// The override is merged into the named template: components match by type and children by name.
// "Label" exists and gains a layer, "Extra" matches nothing and is appended, and whatever the
// override leaves out keeps the template's value.
TEST_F(TemplateTest, NestedInstancesTakeRenamesPlacementAndOverrides) {
    Write("Doufu/doufu_0.tpl", R"json({
      "transform": { "position": [5, 0, 0] },
      "components": [ { "type": "TestProbe", "label": "tofu", "target": "Label" } ],
      "children": [ { "name": "Label" } ]
    })json");
    Write("Tower.tpl", R"json({
      "name": "Tower",
      "children": [
        { "template": "Doufu/doufu_0" },
        { "template": "Doufu/doufu_0", "name": "Top", "active": false,
          "transform": { "position": [0, 3, 0] },
          "override": { "components": [ { "type": "TestProbe", "label": "top" } ],
                        "children": [ { "name": "Label", "layer": 5 }, { "name": "Extra" } ] } }
      ]
    })json");
    SceneObject* tower = Make("Tower");
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->ChildCount(), 2u);
    SceneObject* plain = tower->Child(0);
    SceneObject* top = tower->Child(1);
    // An instance without a name of its own takes the name of the template it refers to.
    EXPECT_EQ(plain->Name(), "doufu_0");
    EXPECT_EQ(plain->GetTransform().LocalPosition(), Vec3(5, 0, 0));
    EXPECT_EQ(plain->Get<Probe>()->label, "tofu");
    EXPECT_EQ(plain->Get<Probe>()->target.Get(), plain->Child(0));
    EXPECT_TRUE(plain->Get<Probe>()->IsSetUp());

    EXPECT_EQ(top->Name(), "Top");
    EXPECT_FALSE(top->ActiveSelf());
    // The instance's position replaces the template's (5, 0, 0); added together they would give
    // (5, 3, 0).
    EXPECT_EQ(top->GetTransform().LocalPosition(), Vec3(0, 3, 0));
    // Only the label was overridden. The target still comes from the template and is resolved
    // inside this instance.
    EXPECT_EQ(top->Get<Probe>()->label, "top");
    EXPECT_EQ(top->Get<Probe>()->target.Get(), top->Child(0));  // its own label, not the first tofu's
    ASSERT_EQ(top->ChildCount(), 2u);
    EXPECT_EQ(top->Child(0)->Layer(), 5);
    EXPECT_EQ(top->Child(1)->Name(), "Extra");
    EXPECT_FALSE(top->Get<Probe>()->IsSetUp());
    // This reads the template's JSON, not an object made from it. Had the merge written "Extra"
    // into the shared template, each later instance would have it too.
    EXPECT_EQ(LoadTemplate("Doufu/doufu_0")->Root()["children"].size(),
              1u);  // the cached template is untouched
}

// Unlike an unknown component type, which is skipped, a missing nested template makes the whole
// holder fail to load. Two lines are logged: one names the holder, the other the instance that
// cannot be made.
TEST_F(TemplateTest, InstanceOfAMissingTemplateFailsTheLoad) {
    Write("Holder.tpl", R"({ "children": [ { "template": "Doufu/none" } ] })");
    EXPECT_EQ(LoadTemplate("Holder"), nullptr);
    EXPECT_TRUE(Logged("Template 'Doufu/none' named by Holder is not in the resource store"));
    EXPECT_TRUE(Logged("the instance of template 'Doufu/none' cannot be made"));
}

}  // namespace
}  // namespace Stage::AssetsTest

// The component registry: look-ups, repeated and conflicting registrations, and kinds that
// replace an object's transform.
#include <gtest/gtest.h>

#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// Checks the global registry both directly, through Create, and end to end, by writing a template
// that names a registered kind and reading the resulting object. The base fixture registers
// TestProbe and TestMarker before each test body runs, so a registration of either name inside a
// test is already a repeat. WideTransform derives from Transform to exercise the kind that takes
// the place of an object's own transform.
class WideTransform : public Transform {
public:
    float width = 0;
};

class ComponentRegistryTest : public AssetFolder {};

TEST_F(ComponentRegistryTest, CreatesRegisteredKindsByName) {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    EXPECT_TRUE(registry.Has("TestProbe"));
    EXPECT_FALSE(registry.Has("Nope"));
    const std::unique_ptr<Component> made = registry.Create("TestProbe");
    // The cast gives null for a null pointer as well as for another type, so this one check covers
    // both.
    EXPECT_NE(dynamic_cast<Probe*>(made.get()), nullptr);
    EXPECT_EQ(registry.Create("Nope"), nullptr);
}

TEST_F(ComponentRegistryTest, RepeatedRegistrationKeepsTheFirstAndAnotherKindIsRefused) {
    ComponentRegistry& registry = ComponentRegistry::Global();
    // Repeating a name for the same kind is silent and its new reader is dropped. The template
    // below proves it: with this reader the label would be "replaced", not "kept".
    registry.Register<Probe>("TestProbe", [](Probe& p, FieldReader&) { p.label = "replaced"; });
    EXPECT_TRUE(World().Lines().empty());
    registry.Register<Marker>("TestProbe");
    EXPECT_TRUE(Logged("Component type name 'TestProbe' is already registered for another kind"));
    EXPECT_NE(dynamic_cast<Probe*>(registry.Create("TestProbe").get()), nullptr);

    Write("P.tpl", R"({ "components": [ { "type": "TestProbe", "label": "kept" } ] })");
    EXPECT_EQ(Make("P")->Get<Probe>()->label, "kept");
}

TEST_F(ComponentRegistryTest, TransformKindReplacesTheTransformAndKeepsThePlacement) {
    ComponentRegistry::Global().Register<WideTransform>(
        "TestWideTransform", [](WideTransform& t, FieldReader& f) { t.width = f.Float("width"); });
    Write("Wide.tpl", R"json({ "transform": { "position": [1, 2, 3] },
      "components": [ { "type": "TestWideTransform", "width": 4 }, { "type": "TestProbe", "peer": "." } ] })json");
    SceneObject* wide = Make("Wide");
    ASSERT_NE(wide, nullptr);
    auto* transform = dynamic_cast<WideTransform*>(&wide->GetTransform());
    ASSERT_NE(transform, nullptr);
    EXPECT_FLOAT_EQ(transform->width, 4);
    EXPECT_EQ(transform->LocalPosition(), Vec3(1, 2, 3));
    // The two are the WideTransform and the probe. A third would mean that the original transform
    // had stayed beside its replacement.
    EXPECT_EQ(wide->Components().size(), 2u);
    EXPECT_TRUE(transform->IsSetUp());
}

}  // namespace
}  // namespace Stage::AssetsTest

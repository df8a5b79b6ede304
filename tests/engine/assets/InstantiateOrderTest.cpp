// When instantiated components set up: only once the whole tree exists and its references are
// bound, in hierarchy order, and under inactive objects only at their first activation.
#include <gtest/gtest.h>

#include "tests/engine/assets/AssetFolder.h"

namespace Stage::AssetsTest {
namespace {

// Builds trees of probe components and compares the order of their set-up and enable calls with
// the order of the tree. The probes write to a shared call log and keep what they saw while
// setting up, so a test can tell whether references were bound before that moment. In this tree
// Order points ahead to Kid, and Grandkid to Late, which sets up after it; Hidden starts inactive.
// Tests of a later activation empty the log or first check that it is empty.
constexpr const char* kOrder = R"json({
  "components": [ { "type": "TestProbe", "peer": "Kid" } ],
  "children": [
    { "name": "Kid", "components": [ { "type": "TestProbe", "target": ".." } ],
      "children": [ { "name": "Grandkid", "components": [ { "type": "TestProbe", "peer": "../../Late" } ] } ] },
    { "name": "Hidden", "active": false, "components": [ { "type": "TestProbe", "target": "../Kid" } ] },
    { "name": "Late", "components": [ { "type": "TestProbe" } ] }
  ]
})json";

class InstantiateOrderTest : public AssetFolder {};

TEST_F(InstantiateOrderTest, SetUpRunsAfterTheTreeIsCompleteInHierarchyOrder) {
    Write("Order.tpl", kOrder);
    SceneObject* root = Make("Order");
    ASSERT_NE(root, nullptr);
    // Each object is enabled right after its own set-up, before the next one starts, and a child's
    // subtree comes before its next sibling. Hidden has no entry because it is inactive.
    EXPECT_EQ(CallLog(),
              (std::vector<std::string>{"Order.setup", "Order.enable", "Kid.setup", "Kid.enable",
                                        "Grandkid.setup", "Grandkid.enable", "Late.setup", "Late.enable"}));
    SceneObject* kid = root->Child(0);
    SceneObject* late = root->Child(2);
    const Probe* rootProbe = root->Get<Probe>();
    // Five is Order, Kid, Grandkid, Hidden and Late, so the inactive object counts too.
    EXPECT_EQ(rootProbe->treeSizeAtSetUp, 5u);  // the first set-up already sees every object
    EXPECT_EQ(rootProbe->peerAtSetUp, kid->Get<Probe>());
    EXPECT_EQ(kid->Get<Probe>()->targetAtSetUp, root);
    EXPECT_EQ(kid->Child(0)->Get<Probe>()->peerAtSetUp, late->Get<Probe>());  // a later sibling's subtree
}

TEST_F(InstantiateOrderTest, InactiveSubtreeSetsUpAtItsFirstActivationWithItsReferences) {
    Write("Order.tpl", kOrder);
    SceneObject* root = Make("Order");
    SceneObject* hidden = root->Child(1);
    const Probe* probe = hidden->Get<Probe>();
    EXPECT_FALSE(probe->IsSetUp());
    EXPECT_EQ(probe->target.Get(), root->Child(0));  // bound already, before any set-up
    // Make has already logged the active objects, whose entries would otherwise precede Hidden's.
    CallLog().clear();
    hidden->SetActive(true);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Hidden.setup", "Hidden.enable"}));
    EXPECT_EQ(probe->targetAtSetUp, root->Child(0));
}

TEST_F(InstantiateOrderTest, InactiveTemplateRootStaysInactiveUntilShown) {
    Write("Panel.tpl", R"json({ "active": false, "components": [ { "type": "TestProbe", "target": "Inner" } ],
                                "children": [ { "name": "Inner", "components": [ { "type": "TestProbe" } ] } ] })json");
    SceneObject* parent = SceneObject::Create("Canvas");
    SceneObject* panel = Instantiate(*LoadTemplate("Panel"), parent);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(CallLog().empty());
    // A full frame passes to show that set-up waits for activation and not merely for the next
    // step.
    World().Step();
    EXPECT_TRUE(CallLog().empty());
    panel->SetActive(true);
    EXPECT_EQ(CallLog(),
              (std::vector<std::string>{"Panel.setup", "Panel.enable", "Inner.setup", "Inner.enable"}));
    EXPECT_EQ(panel->Get<Probe>()->targetAtSetUp, panel->Child(0));
}

TEST_F(InstantiateOrderTest, SetUpUnderAnInactiveParentWaitsForTheParent) {
    Write("Block.tpl", R"({ "components": [ { "type": "TestProbe" } ] })");
    SceneObject* parent = SceneObject::CreateInactive("Shelf");
    SceneObject* block = Instantiate(*LoadTemplate("Block"), parent);
    // The block's own flag is on; it is the inactive Shelf above it that holds set-up back.
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_TRUE(CallLog().empty());
    parent->SetActive(true);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"Block.setup", "Block.enable"}));
}

}  // namespace
}  // namespace Stage::AssetsTest

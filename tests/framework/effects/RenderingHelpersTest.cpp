// The 3D scene helpers: see-through walls between camera and player, merging meshes by material
// into chunks, a box collider fitted to the tallest child, and the frame-rate label.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/ShaderRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "framework/effects/AddBoxCollider.h"
#include "framework/effects/SCameraTransparent.h"
#include "framework/effects/SMeshMergeManager.h"
#include "framework/effects/ShowFPS.h"

namespace TrellEngine {
namespace {

using namespace Stage;

// Gives each test object its mesh and material as shared references, so one mesh can serve a
// thousand pieces and a test can compare material pointers afterwards. Without a parent the object
// stands at the top of the scene.
SceneObject* MeshObject(const std::string& name, Vec3 at, std::shared_ptr<Mesh> mesh,
                        std::shared_ptr<Material> material, SceneObject* parent = nullptr) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->GetTransform().SetPosition(at);
    o->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    o->AddComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return o;
}

// The wall's box lies at z -5, halfway between the eye at z -10 and the player at the origin, so
// it cuts the ray in every frame until it is moved.
TEST(SCameraTransparentTest, AWallThatStaysBetweenKeepsOneEntryAndIsRestoredOnce) {
    TestWorld world;
    SceneObject* player = SceneObject::Create("Player");
    SceneObject* eye = SceneObject::Create("Eye", player);
    eye->GetTransform().SetLocalPosition({0, 0, -10});
    auto* see = eye->AddComponent<SCameraTransparent>();
    auto plain = std::make_shared<Material>(nullptr, "Brick");
    SceneObject* wall = MeshObject("Wall", {0, 0, -5}, Mesh::MakeBox({4, 4, 0.5f}), plain);
    wall->AddComponent<BoxCollider>();
    // Thirty frames with the same wall in the way: adding it anew in each frame would leave up to
    // thirty entries instead of one.
    world.Step(30);
    ASSERT_EQ(see->LastRends().size(), 1u);
    // Fetched only now, because the renderer has swapped in its own copy by this time. The pointer
    // is kept so that the later checks look at this same copy after the restore.
    const auto own = wall->Get<MeshRenderer>()->SharedMaterial();
    EXPECT_NE(own, plain);  // the wall's own copy changes, not the shared material
    EXPECT_EQ(own->GetShader()->Name(), "Legacy Shaders/Transparent/Diffuse");
    EXPECT_EQ(own->GetColor(), see->color);

    wall->GetTransform().SetPosition({20, 0, -5});  // out of the way
    world.Step();
    EXPECT_TRUE(see->LastRends().empty());
    EXPECT_EQ(own->GetShader()->Name(), "Mobile/Diffuse");
    EXPECT_EQ(own->GetColor(), Color::White());
    // Green marks the copy after its restore. If the restore ran again in one of the next five
    // frames, the colour would be white again.
    own->SetColor({0, 1, 0, 1});
    world.Step(5);
    EXPECT_EQ(own->GetColor(), (Color{0, 1, 0, 1}));  // restored once, then left alone
    EXPECT_EQ(plain->GetColor(), Color::White());
}

// Beside the ray, the camera's own trigger: what stays in it is see-through, what leaves it is
// restored.
TEST(SCameraTransparentTest, WhatStaysInTheCamerasTriggerIsSeeThroughUntilItLeaves) {
    TestWorld world;
    SceneObject* player = SceneObject::Create("Player");
    SceneObject* eye = SceneObject::Create("Eye", player);
    eye->GetTransform().SetLocalPosition({0, 0, -10});
    eye->AddComponent<SCameraTransparent>();
    // Beside the camera, inside its trigger, clear of the ray to the player.
    SceneObject* bush = MeshObject("Bush", {0.8f, 0, -10}, Mesh::MakeBox({1, 1, 1}),
                                   std::make_shared<Material>(nullptr, "Leaf"));
    bush->AddComponent<BoxCollider>();
    world.Step(5);
    // The box is one unit wide around x 0.8, so it covers x 0.3 to 1.3 and misses the ray at x 0.
    // Only the trigger can have changed this material.
    const auto own = bush->Get<MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(own->GetShader()->Name(), "Legacy Shaders/Transparent/Diffuse");

    bush->GetTransform().SetPosition({20, 0, -10});
    world.Step(3);
    EXPECT_EQ(own->GetShader()->Name(), "Mobile/Diffuse");
    EXPECT_EQ(own->GetColor(), Color::White());
}

// A thousand pieces of 100 vertices make 100,000 vertices. The first chunk takes 640 pieces
// (64,000 vertices) and the second the remaining 360 (36,000).
TEST(SMeshMergeManagerTest, AThousandMeshesOfAHundredVerticesMergeIntoChunksOf640And360) {
    TestWorld world;
    auto mesh = std::make_shared<Mesh>("Strip");
    std::vector<Vec3> vertices;
    // A grid of ten by ten points one unit apart: the remainder gives x and the quotient y, so
    // vertex 57 lies at (7, 5).
    for (int i = 0; i < 100; ++i)
        vertices.push_back({static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
    mesh->SetVertices(vertices);
    // Two triangles over the first grid cell, using vertices 0, 1, 10 and 11 only. The full counts
    // expected below therefore also show that vertices outside any triangle are carried over.
    mesh->SetTriangles({0, 1, 10, 1, 11, 10});
    auto stone = std::make_shared<Material>(nullptr, "Stone");
    // Created inactive so that the children and the merge component are all in place before
    // activation starts the set-up.
    SceneObject* root = SceneObject::CreateInactive("Town");
    for (int i = 0; i < 1000; ++i) MeshObject("Piece", {static_cast<float>(i), 3, 2}, mesh, stone, root);
    // The material list is emptied altogether, so this object belongs to no material group. It
    // adds nothing to the chunks but still has a part in the average position.
    MeshObject("Bare", {0, 0, 0}, mesh, nullptr, root)->Get<MeshRenderer>()->SetSharedMaterials({});
    auto* merge = root->AddComponent<SMeshMergeManager>();
    root->SetActive(true);  // set-up merges and hides the sources

    EXPECT_FALSE(root->ActiveSelf());
    SceneObject* merged = merge->Merged();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Name(), "Town");
    // The x positions 0 to 999 add up to 499,500. Divided by 1001 objects, the bare one at 0
    // included, that gives about 499.0 instead of 499.5.
    EXPECT_NEAR(merged->GetTransform().Position().x, 499.5f * 1000 / 1001, 1e-2);  // the bare one counts too
    // The height is not averaged: the pieces stand at y 3, yet the merged object is placed at 0.
    EXPECT_EQ(merged->GetTransform().Position().y, 0);
    ASSERT_EQ(merged->ChildCount(), 2u);
    EXPECT_EQ(merged->Child(0)->Name(), "Stone_0");
    EXPECT_EQ(merged->Child(1)->Name(), "Stone_1");
    EXPECT_EQ(merged->Child(0)->Get<MeshFilter>()->SharedMesh()->VertexCount(), 640u * 100);
    EXPECT_EQ(merged->Child(1)->Get<MeshFilter>()->SharedMesh()->VertexCount(), 360u * 100);
    EXPECT_EQ(merged->Child(1)->Get<MeshRenderer>()->SharedMaterial(), stone);
    // The vertices stay where they were in the world.
    const auto bounds = merged->Child(1)->Get<MeshRenderer>()->WorldBounds();
    // The second chunk begins with piece 640, whose leftmost vertex has local x 0, so its world
    // bounds start at 640. The merged object itself stands near x 499, so its offset must have
    // been taken out of the vertices.
    EXPECT_NEAR(bounds->Min().x, 640, 1e-3);
    EXPECT_NEAR(bounds->Min().y, 3, 1e-3);

    ASSERT_TRUE(SMeshMergeManager::SaveFbx(merged));
    EXPECT_TRUE(std::filesystem::exists(world.DataDir() / "model.fbx"));
}

// The options: given materials for every chunk, a parent for the result, a fitted collider on it.
// Only the children active themselves are merged (a hidden piece stays hidden).
TEST(SMeshMergeManagerTest, TheOptionsGiveTheMaterialsTheParentAndTheCollider) {
    TestWorld world;
    auto brick = std::make_shared<Material>(nullptr, "Brick");
    auto stone = std::make_shared<Material>(nullptr, "Stone");
    auto glass = std::make_shared<Material>(nullptr, "Glass");
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* root = SceneObject::CreateInactive("Block");
    MeshObject("Wall", {0, 0, 0}, Mesh::MakeBox({1, 1, 1}), brick, root);
    MeshObject("Step", {2, 0, 0}, Mesh::MakeBox({1, 1, 1}), stone, root);
    // The root is inactive too while the pieces are built, so only a piece's own flag can tell
    // this one from the other two.
    MeshObject("Hidden", {4, 0, 0}, Mesh::MakeBox({1, 1, 1}), stone, root)->SetActive(false);
    auto* merge = root->AddComponent<SMeshMergeManager>();
    // The options have to be set before the activation below, since the merge runs during it.
    merge->CombineMats = {glass};
    merge->TrParent = &holder->GetTransform();
    merge->IsAddCollider = true;
    root->SetActive(true);

    SceneObject* merged = merge->Merged();
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->GetTransform().Parent(), &holder->GetTransform());
    EXPECT_NE(merged->Get<AddBoxCollider>(), nullptr);
    ASSERT_EQ(merged->ChildCount(), 2u);  // one chunk per material group, both in glass
    std::size_t vertices = 0;
    for (std::size_t i = 0; i < merged->ChildCount(); ++i) {
        // The name comes from the given material, not from the group's own, and the numbering
        // starts at 0 for each group. That is why both chunks have the same name.
        EXPECT_EQ(merged->Child(i)->Name(), "Glass_0");
        EXPECT_EQ(merged->Child(i)->Get<MeshRenderer>()->SharedMaterials(), std::vector{glass});
        vertices += merged->Child(i)->Get<MeshFilter>()->SharedMesh()->VertexCount();
    }
    EXPECT_EQ(vertices, 2 * Mesh::MakeBox({1, 1, 1})->VertexCount()) << "the hidden piece is left out";

    // All materials into one object: one chunk carrying each distinct material once.
    merge->CombineMats.clear();
    // Called directly this time, without another activation. With the given materials cleared, the
    // pieces' own ones are used again.
    merge->MulityMaterialsCombine();
    SceneObject* all = merge->Merged();
    // A second merge builds a new object, and Merged() then returns the latest one.
    ASSERT_NE(all, merged);
    ASSERT_EQ(all->ChildCount(), 1u);
    // The single chunk is named after its first material, the one of the first child.
    EXPECT_EQ(all->Child(0)->Name(), "Brick_0");
    EXPECT_EQ(all->Child(0)->Get<MeshRenderer>()->SharedMaterials(), (std::vector{brick, stone}));
}

// Width and depth are fixed at 5, while height and centre come from the tallest child. "High" is 8
// tall around y 2, so the collider reaches from y -2 to 6.
TEST(AddBoxColliderTest, AnApartmentsColliderIsFiveByFiveAtTheTallestChildsHeight) {
    TestWorld world;
    SceneObject* block = SceneObject::Create("Block");
    auto* add = block->AddComponent<AddBoxCollider>();
    auto material = std::make_shared<Material>();
    MeshObject("Low", {1, 0, 0}, Mesh::MakeBox({1, 2, 1}), material, block);
    MeshObject("High", {-1, 2, 0}, Mesh::MakeBox({2, 8, 2}), material, block);
    // No frame has run yet: the call measures the children and returns the finished collider at
    // once.
    BoxCollider* box = add->AddApartmentsCollider();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), (Vec3{5, 8, 5}));
    EXPECT_EQ(box->Center(), (Vec3{-1, 2, 0}));
}

// Height alone decides. "Wing" has the larger volume (4 x 3 x 4 = 48 against 24 for "Tower") but
// is only 3 tall. The tallest child is the middle one, so taking simply the first or the last
// would fail.
TEST(AddBoxColliderTest, FitsTheTallestChildAndLeavesTheChildrenWithoutColliders) {
    TestWorld world;
    SceneObject* house = SceneObject::Create("House");
    house->AddComponent<AddBoxCollider>();
    auto material = std::make_shared<Material>();
    MeshObject("Shed", {1, 0, 0}, Mesh::MakeBox({1, 1, 1}), material, house);
    MeshObject("Tower", {-2, 1, 0}, Mesh::MakeBox({2, 6, 2}), material, house);
    MeshObject("Wing", {3, 0, 0}, Mesh::MakeBox({4, 3, 4}), material, house);
    // Nothing calls the fitting here; the component has to do it by itself within these two
    // frames.
    world.Step(2);
    auto* box = house->Get<BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Size(), (Vec3{2, 6, 2}));
    EXPECT_EQ(box->Center(), (Vec3{-2, 1, 0}));
    for (std::size_t i = 0; i < house->ChildCount(); ++i)
        EXPECT_EQ(house->Child(i)->Get<BoxCollider>(), nullptr);
}

TEST(ShowFPSTest, ShowsAboutSixtyAtSixtyFramesASecondRefreshedTwiceASecond) {
    TestWorld world;  // a fixed 1/60 s per frame
    world.GetEngine().Module<RenderSystem>();
    SceneObject::Create("Main Camera")->AddComponent<Camera>();
    ShowFPS* fps = ShowFPS::Init();
    int refreshes = 0;
    for (int frame = 0; frame < 180; ++frame) {
        world.Step();
        // The comparison adds 1 in a frame that ended with a refresh and 0 in the others.
        refreshes += fps->m_FrameCount == 0;  // the counters start over at each refresh
    }
    EXPECT_NEAR(fps->m_FPS, 60, 0.5);
    // 180 frames at 1/60 s hold six periods of 30 frames. If rounding stretches each period to 31
    // frames, only five are complete, so both counts are accepted.
    EXPECT_GE(refreshes, 5);  // three seconds, a refresh about every half second
    EXPECT_LE(refreshes, 6);
    // Searching backwards from position 0 can match only at the very start, so this tests for the
    // prefix. The prefix is five characters long, which is what the next line cuts off before
    // reading the number.
    ASSERT_EQ(fps->Text().rfind("FPS: ", 0), 0u);
    EXPECT_NEAR(std::stof(fps->Text().substr(5)), 60, 0.5);

    // The label: red pixels in the top right corner.
    const std::vector<std::uint8_t> pixels = world.GetEngine().Module<RenderSystem>().ReadPixels();
    int red = 0;
    for (int y = 10; y < 40; ++y)
        for (int x = 620; x < 720; ++x) {
            // Four bytes per pixel in rows of 720 pixels: the first one looked at, x 620 and y 10,
            // starts at byte (10 * 720 + 620) * 4 = 31,280.
            const std::size_t at = (static_cast<std::size_t>(y) * 720 + x) * 4;
            red += pixels[at] > 200 && pixels[at + 1] < 90 && pixels[at + 2] < 90;
        }
    // The window holds 30 x 100 = 3000 pixels, so about one in a hundred has to be red. That
    // leaves room for thin letters with soft edges.
    EXPECT_GT(red, 30);
}

}  // namespace
}  // namespace TrellEngine

// Meshes as data: the ".mesh" format and its errors, boxes, combining under matrices, materials
// and a renderer's own copies.
#include <gtest/gtest.h>

#include <random>

#include "engine/assets/ShaderRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

// Checks mesh and material data without drawing anything. Text goes through Mesh::Parse or
// Material::Parse, and the results are examined directly: a refused mesh gives null and a reason,
// while a faulty material is reported in the log. Built shapes are checked by their counts, bounds
// and winding. The renderer part shows when a material is shared and when it is copied.
TEST(MeshFormatTest, ReadsAValidMeshAndComputesMissingNormals) {
    std::string error;
    auto mesh = Mesh::Parse(
        R"({"vertices": [[0,0,0],[0,1,0],[1,0,0]], "triangles": [0,1,2], "uv": [[0,0],[0,1],[1,0]]})",
        "M/tri", error);
    ASSERT_TRUE(mesh) << error;
    EXPECT_EQ(mesh->TriangleCount(), 1u);
    // The text has no normals, so they come from the winding: (0,1,0) cross (1,0,0) is (0,0,-1).
    ASSERT_EQ(mesh->Normals().size(), 3u);
    EXPECT_NEAR(mesh->Normals()[0].z, -1, 1e-6);  // clockwise from -z faces -z
    EXPECT_EQ(mesh->LocalBounds().center, (Vec3{0.5f, 0.5f, 0}));
}

TEST(MeshFormatTest, RejectsMalformedFilesWithAReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"not json", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {R"({"vertices": 3})", "must be a list"},
        {R"({"vertices": [[0,0]]})", "not 3 numbers"},
        {R"({"vertices": [[0,0,"x"]]})", "not 3 numbers"},
        {R"({"vertices": [[0,0,0]], "triangles": [0, 0]})", "threes"},
        {R"({"vertices": [[0,0,0]], "triangles": [0, 0, 7]})", "names no vertex"},
        {R"({"vertices": [[0,0,0]], "triangles": [0, 0, -1]})", "names no vertex"},
        {R"({"vertices": [[0,0,0]], "triangles": [0.5, 0, 0]})", "whole numbers"},
        {R"({"vertices": [[0,0,0]], "normals": [[0,0,1],[0,0,1]]})", "one normal per vertex"},
        {R"({"vertices": [[0,0,0]], "uv": [[0,0],[1,1]]})", "one uv per vertex"},
        {R"({"vertices": [[0,0,1e999]]})", "not a JSON object"},
    };
    // Only a fragment of each reason is compared, so the wording around it can change. The last
    // case, 1e999, is too large for a double and is refused while the JSON is read, before any
    // check on vertices.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Mesh::Parse(c.text, "M/bad", error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " gave: " << error;
    }
}

// Damages a valid text at random and accepts either outcome: a mesh that keeps its invariants, or
// null with a reason.
TEST(MeshFormatTest, MangledFilesNeverCrashAndNeverGiveABrokenMesh) {
    const std::string valid =
        R"({"vertices": [[0,0,0],[0,1,0],[1,0,0],[1,1,0]], "triangles": [0,1,2,2,1,3], "uv": [[0,0],[0,1],[1,0],[1,1]]})";
    // Only the raw output of mt19937 is used, which the C++ standard fixes, so the same texts are
    // tried on every platform.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string text = valid;
        const int edits = 1 + static_cast<int>(random() % 4);
        // Erasing can use up the text, and random() % 0 would be undefined, so the edits stop when
        // it is empty.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0:
                    text[at] = "0123456789[],-.e\"x"[random() % 17];
                    break;
                case 1:
                    // The count may reach past the end; std::string::erase then removes just what
                    // is left.
                    text.erase(at, 1 + random() % 6);
                    break;
                default:
                    text.insert(at, 1, "9]-["[random() % 4]);
                    break;
            }
        }
        std::string error;
        if (auto mesh = Mesh::Parse(text, "M/fuzz", error)) {
            // A negative index becomes a huge number when cast to size_t, so this one comparison
            // checks both ends of the range.
            for (int index : mesh->Triangles())
                ASSERT_LT(static_cast<std::size_t>(index), mesh->VertexCount()) << text;
            ASSERT_EQ(mesh->Triangles().size() % 3, 0u) << text;
            ASSERT_EQ(mesh->Normals().size(), mesh->VertexCount()) << text;
        } else {
            ASSERT_FALSE(error.empty()) << text;
        }
    }
}

TEST(MeshCombineTest, PlacesEveryInputByItsMatrixAndKeepsTrianglesApart) {
    auto box = Mesh::MakeBox({1, 2, 1});
    // Six faces with four corners each: corners aren't shared between faces, so each face can have
    // its own flat normals.
    EXPECT_EQ(box->VertexCount(), 24u);
    EXPECT_EQ(box->LocalBounds().size, (Vec3{1, 2, 1}));
    Mesh combined;
    // The entry without a mesh adds nothing: the two boxes alone give 2 × 24 = 48 vertices and 2 ×
    // 12 = 24 triangles.
    combined.CombineMeshes({{box, Mat4::Compose({10, 0, 0}, Quat::Identity(), Vec3::One())},
                            {nullptr, Mat4{}},
                            {box, Mat4::Compose({0, 0, 0}, Quat::FromEuler({0, 0, 90}), {2, 1, 1})}});
    EXPECT_EQ(combined.VertexCount(), 48u);
    EXPECT_EQ(combined.TriangleCount(), 24u);
    // The first box takes 12 × 3 = 36 indices, so entry 36 is the first one of the second box,
    // moved up by the 24 vertices before it.
    EXPECT_EQ(combined.Triangles()[36], 24);  // the second input's indices start after the first's
    // The first box is 1 wide and centred on x = 10, so it ends at 10.5. The second has half sizes
    // 0.5 and 1; x doubles to 1, and the quarter turn then swaps the two axes, which gives -1 as
    // the lowest x.
    const Bounds b = combined.LocalBounds();
    EXPECT_NEAR(b.Max().x, 10.5f, 1e-5);
    EXPECT_NEAR(b.Min().x, -1.0f, 1e-5);  // rotated: its height lies along x
    EXPECT_NEAR(b.Max().y, 1.0f, 1e-5);   // scaled x of 2 now along y
    // The second matrix scales x alone, which would stretch normals, so they have to be brought
    // back to unit length.
    for (const Vec3& n : combined.Normals()) EXPECT_NEAR(n.Length(), 1, 1e-5);
}

TEST(MaterialTest, FindsShadersByNameAndGivesRenderersTheirOwnCopies) {
    TestWorld world;
    auto plain = Material::Parse(R"({"color": [1, 0, 0, 1]})", "Mat/red");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetShader()->Name(), "Mobile/Diffuse");
    EXPECT_FALSE(plain->Transparent());
    auto glass = Material::Parse(R"({"shader": "Legacy Shaders/Transparent/Diffuse", "color": "#ffffff80"})",
                                 "Mat/glass");
    EXPECT_TRUE(glass->Transparent());
    // The last two hex digits are alpha: 80 is 128 of 255.
    EXPECT_NEAR(glass->GetColor().a, 128 / 255.0f, 1e-6);
    // Clears earlier log lines, so that the match below can only come from this parse.
    world.ClearLines();
    auto unknown = Material::Parse(R"({"shader": "No/Such"})", "Mat/odd");
    EXPECT_TRUE(world.HasLine("names no shader: No/Such"));
    EXPECT_EQ(unknown->GetShader()->Name(), "Mobile/Diffuse");  // the plain one stands in
    for (const char* bad :
         {"not json", "[]", R"({"color": 5})", R"({"shader": 3})", R"({"color": [1, "x"]})"}) {
        world.ClearLines();
        const auto material = Material::Parse(bad, "Mat/bad");
        EXPECT_FALSE(world.Lines().empty()) << bad;  // said why
        // A bad text may give no material at all or one with the plain shader; both are accepted
        // as long as something was logged.
        if (material) {
            EXPECT_EQ(material->GetShader()->Name(), "Mobile/Diffuse") << bad;
        }
    }

    auto* a = SceneObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(plain);
    b->SetSharedMaterial(plain);
    // The first GetMaterial call gives this renderer its own copy and puts it in place of the
    // shared one, so the colour change reaches neither plain nor b.
    a->GetMaterial()->SetColor(Color::Black());
    EXPECT_EQ(plain->GetColor(), (Color{1, 0, 0, 1}));  // the shared one is untouched
    EXPECT_EQ(b->SharedMaterial(), plain);
    EXPECT_EQ(a->GetMaterial(), a->SharedMaterial());  // copied once, then kept
    EXPECT_EQ(a->SharedMaterial()->Name(), "Mat/red (Instance)");
}

}  // namespace
}  // namespace Stage

namespace Stage {
namespace {

// Both shapes are convex and centred on the origin, so the direction from the origin to a
// triangle's middle points outwards. The cross product of its edges must lie on that same side,
// which fails if two corners are swapped.
TEST(MeshShapesTest, CapsulesAndBoxesFaceOutwards) {
    for (const auto& mesh : {Mesh::MakeCapsule(0.5f, 2, 12, 3), Mesh::MakeBox({1, 2, 3})}) {
        const std::vector<int>& t = mesh->Triangles();
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vec3 a = mesh->Vertices()[t[i]], b = mesh->Vertices()[t[i + 1]],
                       c = mesh->Vertices()[t[i + 2]];
            const Vec3 face = (b - a).Cross(c - a);
            if (face.Length() < 1e-6f) continue;  // the poles' slivers
            EXPECT_GT(face.Dot((a + b + c) * (1.0f / 3)), 0) << mesh->Name() << " triangle " << i / 3;
        }
    }
    // The second argument is the full height with the round ends included: radius 0.5 and height 2
    // measure 2, not 3.
    EXPECT_NEAR(Mesh::MakeCapsule(0.5f, 2)->LocalBounds().size.y, 2, 1e-5);
}

}  // namespace
}  // namespace Stage

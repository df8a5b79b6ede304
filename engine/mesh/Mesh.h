#pragma once
// Mesh: triangles in an object's local space (vertices, normals, uvs, three indices per
// triangle). Meshes are assets: loaded from ".mesh" files, made in code, or combined from other
// meshes placed by matrices. Filters share them; whoever changes one changes it for all.
//
// ".mesh" files are JSON:
//   { "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...],
//     "normals": [[x, y, z], ...], "uv": [[u, v], ...] }
// "normals" and "uv" are optional (normals are then computed); when present they hold one entry
// per vertex.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/mesh/Bounds.h"

namespace Stage {

class Mesh;
class ResourceStore;

/// One input of a combine: a mesh and where its vertices go.
struct CombineInstance {
    std::shared_ptr<const Mesh> mesh;
    Mat4 transform;
};

class Mesh : public Asset {
public:
    explicit Mesh(std::string name = {}, std::string resourcePath = {});

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    const std::vector<int>& Triangles() const { return _triangles; }
    std::size_t VertexCount() const { return _vertices.size(); }
    std::size_t TriangleCount() const { return _triangles.size() / 3; }

    /// Replaces the vertices; normals and uvs of another count are dropped, the bounds follow.
    void SetVertices(std::vector<Vec3> vertices);
    /// Raises ArgumentError unless there is one normal (or uv) per vertex.
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    /// Raises ArgumentError unless the count is a multiple of three and every index names a vertex.
    void SetTriangles(std::vector<int> triangles);
    /// Smooth normals: the area-weighted face normals around each vertex.
    void RecalculateNormals();

    /// The local box around every vertex (empty at the origin without vertices).
    const Bounds& LocalBounds() const { return _bounds; }

    /// Replaces this mesh by the inputs, each transformed by its matrix (normals by its
    /// inverse transpose), in order. Null inputs are skipped.
    void CombineMeshes(const std::vector<CombineInstance>& inputs);

    /// An axis-aligned box of `size` around the origin with outward normals (24 vertices).
    static std::shared_ptr<Mesh> MakeBox(Vec3 size, std::string name = "Box");
    /// A capsule standing on the y axis around the origin, `height` from end to end: `segments`
    /// around, `rings` per cap (at least 3 and 1).
    static std::shared_ptr<Mesh> MakeCapsule(float radius, float height, int segments = 16, int rings = 4,
                                             std::string name = "Capsule");

    /// Parses a ".mesh" text; null with the reason in `error` when it is not a valid mesh.
    static std::shared_ptr<Mesh> Parse(const std::string& text, const std::string& resourcePath,
                                       std::string& error);
    static void InstallLoader(ResourceStore& store);

private:
    void RecalculateBounds();

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<int> _triangles;
    Bounds _bounds;
};

}  // namespace Stage

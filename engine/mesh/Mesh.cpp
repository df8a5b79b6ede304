/*
 * Builds triangle meshes from arrays, basic shapes, other meshes or JSON text and keeps their
 * arrays in step. The setters check their input against the current vertices, so vertices go in
 * first and the rest after; MakeBox, MakeCapsule and Parse follow that order. CombineMeshes fills
 * the fields directly, having built matching arrays itself. Normals and uvs are either absent or
 * one per vertex, and triangle indices name existing vertices. The winding of a triangle decides
 * which way its computed normal points.
 */
#include "engine/mesh/Mesh.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Ray.h"

namespace Stage {
namespace {

/// The matrix that carries normals: the inverse transpose of `m`'s upper 3×3.
Vec3 TransformNormal(const Mat4& inverse, Vec3 n) {
    // Summing over the first index applies the transpose of the inverse. With x scaled by 2,
    // normal (1, 1, 0) becomes (0.5, 1, 0) before normalizing, which stays at right angles to the
    // stretched surface.
    return Normalized({inverse.At(0, 0) * n.x + inverse.At(1, 0) * n.y + inverse.At(2, 0) * n.z,
                       inverse.At(0, 1) * n.x + inverse.At(1, 1) * n.y + inverse.At(2, 1) * n.z,
                       inverse.At(0, 2) * n.x + inverse.At(1, 2) * n.y + inverse.At(2, 2) * n.z});
}

bool ReadNumbers(const nlohmann::json& entry, float* out, std::size_t count) {
    if (!entry.is_array() || entry.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!entry[i].is_number()) return false;
        out[i] = entry[i].get<float>();
        // A JSON number too large for a float, such as 1e39, becomes infinite in the conversion
        // and is refused here, before it can spoil bounds or normals.
        if (!std::isfinite(out[i])) return false;
    }
    return true;
}

template <class V, std::size_t N>
bool ReadList(const nlohmann::json& doc, const char* key, std::vector<V>& out, std::string& error) {
    const auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" must be a list";
        return false;
    }
    out.reserve(it->size());
    for (const auto& entry : *it) {
        float n[N] = {};
        if (!ReadNumbers(entry, n, N)) {
            error =
                std::string("\"") + key + "\" holds an entry that is not " + std::to_string(N) + " numbers";
            return false;
        }
        if constexpr (N == 3)
            out.push_back({n[0], n[1], n[2]});
        else
            out.push_back({n[0], n[1]});
    }
    return true;
}

}  // namespace

Mesh::Mesh(std::string name, std::string resourcePath) : Asset(std::move(resourcePath), AssetKind::Mesh) {
    SetName(std::move(name));
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    // Going from 4 vertices to 3 drops the 4 normals and 4 uvs, which no longer match one to one.
    // An equal count keeps the old ones, even if the shape changed.
    if (_normals.size() != _vertices.size()) _normals.clear();
    if (_uvs.size() != _vertices.size()) _uvs.clear();
    const int count = static_cast<int>(_vertices.size());
    // One index past the end drops the whole list: with 3 vertices left, triangles 0 1 2 and 0 2 3
    // both go because of the 3.
    if (std::any_of(_triangles.begin(), _triangles.end(), [count](int i) { return i >= count; }))
        _triangles.clear();
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    if (!normals.empty() && normals.size() != _vertices.size())
        throw ArgumentError("A mesh needs one normal per vertex");
    _normals = std::move(normals);
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    if (!uvs.empty() && uvs.size() != _vertices.size()) throw ArgumentError("A mesh needs one uv per vertex");
    _uvs = std::move(uvs);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) throw ArgumentError("Triangle indices come in threes");
    const int count = static_cast<int>(_vertices.size());
    // The indices are checked before the move, so a refused list leaves the old triangles in
    // place.
    for (int index : triangles)
        if (index < 0 || index >= count)
            throw ArgumentError("Triangle index " + std::to_string(index) + " names no vertex");
    _triangles = std::move(triangles);
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(_vertices.size());
    for (std::size_t t = 0; t + 2 < _triangles.size(); t += 3) {
        const int a = _triangles[t], b = _triangles[t + 1], c = _triangles[t + 2];
        // Clockwise seen from the front, as the renderer culls.
        const Vec3 face = (_vertices[b] - _vertices[a]).Cross(_vertices[c] - _vertices[a]);
        // The cross product is as long as twice the triangle's area, so adding it unnormalized
        // lets larger faces weigh more.
        sums[a] += face, sums[b] += face, sums[c] += face;
    }
    for (Vec3& n : sums) n = Normalized(n);
    _normals = std::move(sums);
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    Vec3 lo = _vertices.front(), hi = lo;
    for (const Vec3& v : _vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    _bounds = Bounds::FromMinMax(lo, hi);
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& inputs) {
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    // It is all or nothing: one input without uvs drops them for the whole result, as a mesh holds
    // one per vertex or none.
    bool allUvs = true;
    for (const CombineInstance& input : inputs)
        if (input.mesh && input.mesh->_uvs.size() != input.mesh->_vertices.size()) allUvs = false;
    for (const CombineInstance& input : inputs) {
        if (!input.mesh) continue;
        const Mesh& source = *input.mesh;
        // Indices shift by the vertices already gathered: after a first input of 24, index 0 of
        // the next becomes 24.
        const int base = static_cast<int>(vertices.size());
        const Mat4 inverse = input.transform.Inverse();
        Mesh withNormals;  // only when the source has none
        const std::vector<Vec3>* sourceNormals = &source._normals;
        // Computed in a scratch mesh because the source is const and may be shared; it stays
        // without normals.
        if (source._normals.size() != source._vertices.size()) {
            withNormals._vertices = source._vertices;
            withNormals._triangles = source._triangles;
            withNormals.RecalculateNormals();
            sourceNormals = &withNormals._normals;
        }
        for (std::size_t i = 0; i < source._vertices.size(); ++i) {
            vertices.push_back(input.transform.TransformPoint(source._vertices[i]));
            normals.push_back(TransformNormal(inverse, (*sourceNormals)[i]));
            if (allUvs) uvs.push_back(source._uvs[i]);
        }
        for (int index : source._triangles) triangles.push_back(base + index);
    }
    // The fields are replaced only now, so this mesh may itself be one of the inputs.
    _vertices = std::move(vertices);
    _normals = std::move(normals);
    _uvs = std::move(uvs);
    _triangles = std::move(triangles);
    RecalculateBounds();
}

std::shared_ptr<Mesh> Mesh::MakeBox(Vec3 size, std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    const Vec3 h = size * 0.5f;
    // Each face: its normal and two axes spanning it, clockwise seen from outside.
    const Vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                              {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                              {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    std::vector<int> triangles;
    for (const auto& face : faces) {
        const Vec3 n = face[0], u = face[1], v = face[2];
        const int base = static_cast<int>(vertices.size());
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const auto& c : corners) {
            // The axes pick a corner of a cube from -1 to 1, and Scaled stretches it by the half
            // size. For size (2, 4, 6) the first corner (1, -1, -1) lands at (1, -2, -3).
            vertices.push_back((n + u * c[0] + v * c[1]).Scaled(h));
            normals.push_back(n);
            uvs.push_back({(c[0] + 1) / 2, (c[1] + 1) / 2});
        }
        // Two triangles split the face along its diagonal. Each face has its own 4 vertices, so
        // normals are not shared across the box's edges.
        for (int i : {0, 1, 2, 0, 2, 3}) triangles.push_back(base + i);
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

std::shared_ptr<Mesh> Mesh::MakeCapsule(float radius, float height, int segments, int rings,
                                        std::string name) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5. A height below twice
    // the radius gives 0, which leaves a sphere of that radius.
    const float half = std::max(height / 2 - radius, 0.0f);
    // Latitude rows from the top pole to the bottom one; the cylinder joins the two caps.
    std::vector<std::pair<float, float>> rows;  // (y, ring radius)
    for (int r = 0; r <= rings; ++r) {
        const float a = 1.5707963f * static_cast<float>(r) / static_cast<float>(rings);
        rows.emplace_back(half + radius * std::cos(a), radius * std::sin(a));
    }
    // The widest ring appears in both loops, at +half and at -half, and the strip between those
    // two rows is the cylinder. With 4 rings there are 10 rows.
    for (int r = rings; r >= 0; --r) {
        const float a = 1.5707963f * static_cast<float>(r) / static_cast<float>(rings);
        rows.emplace_back(-half - radius * std::cos(a), radius * std::sin(a));
    }
    std::vector<Vec3> vertices;
    for (const auto& [y, ring] : rows)
        for (int s = 0; s <= segments; ++s) {
            // The last column repeats the position of the first, so a quad can reach s + 1 without
            // wrapping round.
            const float a = 6.2831853f * static_cast<float>(s) / static_cast<float>(segments);
            vertices.push_back({ring * std::cos(a), y, ring * std::sin(a)});
        }
    std::vector<int> triangles;
    const int stride = segments + 1;
    for (int r = 0; r + 1 < static_cast<int>(rows.size()); ++r)
        for (int s = 0; s < segments; ++s) {
            // a and b lie on one row, c and d on the row below. With 16 segments the stride is 17,
            // so the first quad is 0, 1, 17, 18 and yields triangles 0 1 17 and 1 18 17, wound to
            // face outward.
            const int a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            for (int i : {a, b, c, b, d, c}) triangles.push_back(i);
        }
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateNormals();
    return mesh;
}

std::shared_ptr<Mesh> Mesh::Parse(const std::string& text, const std::string& resourcePath,
                                  std::string& error) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    std::vector<Vec3> vertices, normals;
    std::vector<Vec2> uvs;
    if (!ReadList<Vec3, 3>(doc, "vertices", vertices, error) ||
        !ReadList<Vec3, 3>(doc, "normals", normals, error) || !ReadList<Vec2, 2>(doc, "uv", uvs, error))
        return nullptr;
    std::vector<int> triangles;
    if (const auto it = doc.find("triangles"); it != doc.end()) {
        if (!it->is_array() ||
            !std::all_of(it->begin(), it->end(), [](const auto& i) { return i.is_number_integer(); })) {
            error = "\"triangles\" must be a list of whole numbers";
            return nullptr;
        }
        for (const auto& i : *it) {
            // Compared as 64-bit before narrowing, so an index such as 4294967296 is refused
            // rather than wrapping to 0.
            const auto index = i.get<std::int64_t>();
            if (index < 0 || index >= static_cast<std::int64_t>(vertices.size())) {
                error = "triangle index " + std::to_string(index) + " names no vertex";
                return nullptr;
            }
            triangles.push_back(static_cast<int>(index));
        }
    }
    auto mesh = std::make_shared<Mesh>(resourcePath, resourcePath);
    try {
        // Vertices go first because the other setters measure against them. An index count that is
        // not a multiple of three, or a wrong number of normals or uvs, throws here and becomes
        // the error text.
        mesh->SetVertices(std::move(vertices));
        mesh->SetTriangles(std::move(triangles));
        mesh->SetNormals(std::move(normals));
        mesh->SetUvs(std::move(uvs));
    } catch (const ArgumentError& e) {
        error = e.what();
        return nullptr;
    }
    if (mesh->Normals().empty()) mesh->RecalculateNormals();
    return mesh;
}

void Mesh::InstallLoader(ResourceStore& store) {
    store.RegisterLoader(AssetKind::Mesh,
                         [](const std::filesystem::path& file, const std::string& path) -> AssetPtr {
                             const std::optional<std::string> text = ResourceStore::ReadFile(file);
                             if (!text) return nullptr;
                             std::string error;
                             auto mesh = Parse(*text, path, error);
                             if (!mesh) Console::Error("Mesh " + path + ": " + error);
                             return mesh;
                         });
}

}  // namespace Stage

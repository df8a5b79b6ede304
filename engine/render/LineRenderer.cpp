/*
 * Turns a list of points into one flat mesh. CollectDraws brings the points to world space,
 * measures the distance along them, then emits two vertices per remaining point and two triangles
 * per segment. Width, colour and the u coordinate all follow the same fraction of the distance.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Stage {
namespace {

// A vector too short to have a direction becomes zero, which the join code tests for.
Vec2 Normalised(Vec2 v) {
    const float length = v.Length();
    return length > 1e-6f ? Vec2{v.x / length, v.y / length} : Vec2{0, 0};
}

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

void LineRenderer::CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) {
    (void)context;
    // Drop repeated points: they have no direction to build a join from.
    std::vector<Vec2> points;
    const Mat4 toWorld = GetTransform().LocalToWorld();
    for (const Vec3& p : _points) {
        const Vec3 w = _useWorldSpace ? p : toWorld.TransformPoint(p);
        // Only x and y count, so neighbours that differ in z alone merge into one.
        if (points.empty() || (Vec2{w.x, w.y} - points.back()).Length() > 1e-6f) points.push_back({w.x, w.y});
    }
    if (points.size() < 2 || GetColor().a <= 0) return;

    // Distance along the line, for the width and colour gradients.
    std::vector<float> along(points.size(), 0);
    // Distance, not index, drives the gradients: points at x = 0, 1 and 4 get t = 0, 0.25 and 1.
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + (points[i] - points[i - 1]).Length();
    const float total = along.back() > 0 ? along.back() : 1;

    DrawMesh mesh;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 in = i > 0 ? Normalised(points[i] - points[i - 1]) : Normalised(points[1] - points[0]);
        const Vec2 outDir = i + 1 < points.size() ? Normalised(points[i + 1] - points[i]) : in;
        Vec2 tangent = Normalised(in + outDir);
        if (tangent.Length() == 0) tangent = in;  // a full turn back
        const Vec2 normal{-tangent.y, tangent.x};
        const Vec2 inNormal{-in.y, in.x};
        const float t = along[i] / total;
        const float halfWidth = (_startWidth + (_endWidth - _startWidth) * t) * 0.5f;
        // Along the bisecting normal a corner lies halfWidth / cos(half the turn) away. A
        // right-angle turn has a cosine of 0.707, so 1.41 half widths; the floor of 0.25 avoids
        // dividing by zero and the cap below stops sharp corners from spiking.
        const float cosHalf = std::max(std::abs(normal.x * inNormal.x + normal.y * inNormal.y), 0.25f);
        const float miter = std::min(halfWidth / cosHalf, halfWidth * 2);
        const Color color = Times(Lerp(_startColor, _endColor, t), GetColor());
        mesh.vertices.push_back({points[i] + normal * miter, color, {t, 0}});
        mesh.vertices.push_back({points[i] - normal * miter, color, {t, 1}});
        if (i > 0) {
            // Segment i joins vertex pair i - 1 to pair i: for i = 2, b is 2 and the triangles are
            // 2 3 4 and 3 5 4.
            const int b = static_cast<int>(2 * (i - 1));
            for (int k : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) mesh.indices.push_back(k);
        }
    }
    out.push_back(std::move(mesh));
}

}  // namespace Stage

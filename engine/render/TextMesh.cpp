#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Stage {

void TextMesh::CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) {
    if (_text.empty() || GetColor().a <= 0 || context.worldUnitsPerPixel <= 0) return;
    const Transform& transform = GetTransform();
    const Vec3 scale = RasterScale(transform);
    const float worldPerUnit = _characterSize * std::max(std::abs(scale.x), std::abs(scale.y));
    if (worldPerUnit <= 0) return;

    TextSettings settings;
    settings.font = _font;
    settings.fontSize = _fontSize;
    settings.lineSpacing = _lineSpacing;
    settings.alignment = _anchor;
    settings.wrap = false;
    settings.richText = _richText;
    settings.color = GetColor();
    settings.pixelScale = std::clamp(worldPerUnit / context.worldUnitsPerPixel, 0.05f, 16.0f);
    const TextLayoutResult layout = LayOutText(_text, settings);

    const Mat4 world = transform.LocalToWorld();
    const auto place = [&](float x, float y) {
        const Vec3 p = world.TransformPoint({x * _characterSize, y * _characterSize, 0});
        return Vec2{p.x, p.y};
    };
    // One mesh per atlas page, in text order within each.
    std::vector<DrawMesh> meshes;
    for (const LaidGlyph& g : layout.glyphs) {
        auto it = std::find_if(meshes.begin(), meshes.end(),
                               [&](const DrawMesh& m) { return m.bitmap == g.atlas; });
        if (it == meshes.end()) {
            meshes.emplace_back();
            meshes.back().bitmap = g.atlas;
            it = meshes.end() - 1;
        }
        it->AddQuad(place(g.min.x, g.min.y), place(g.max.x, g.min.y), place(g.max.x, g.max.y),
                    place(g.min.x, g.max.y), g.color, g.uvMin, g.uvMax);
    }
    for (DrawMesh& mesh : meshes) out.push_back(std::move(mesh));
}

}  // namespace Stage

/*
 * Lays a text out at the resolution it covers on screen and turns the glyph quads into world-space
 * meshes. CollectDraws also records the bounds of the layout together with the inputs that shaped
 * it, and CullBounds answers from that record only while the inputs still match. After a change of
 * text or font there are therefore no bounds until the next layout.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace Stage {

bool TextMesh::StillLaidOut() const {
    // The character size and the transform are not compared, because the recorded bounds are in
    // text units and CullBounds applies both afresh.
    return _laidOut && _laidOut->text == _text && _laidOut->font == _font.get() &&
           _laidOut->fontSize == _fontSize && _laidOut->anchor == _anchor &&
           _laidOut->lineSpacing == _lineSpacing && _laidOut->richText == _richText;
}

bool TextMesh::CullBounds(WorldRect& bounds) const {
    if (!StillLaidOut()) return false;
    // Glyph metrics shift a little with the pixel size laid out for: leave them room.
    const Vec2 room{(_laidOut->max.x - _laidOut->min.x) * 0.25f + 1,
                    (_laidOut->max.y - _laidOut->min.y) * 0.25f + 1};
    // A text 40 units wide gets 40 * 0.25 + 1 = 11 units of room on each side.
    const Vec2 lo{(_laidOut->min.x - room.x) * _characterSize, (_laidOut->min.y - room.y) * _characterSize};
    const Vec2 hi{(_laidOut->max.x + room.x) * _characterSize, (_laidOut->max.y + room.y) * _characterSize};
    const Mat4 world = GetTransform().LocalToWorld();
    const Vec3 corners[4] = {world.TransformPoint({lo.x, lo.y, 0}), world.TransformPoint({hi.x, lo.y, 0}),
                             world.TransformPoint({hi.x, hi.y, 0}), world.TransformPoint({lo.x, hi.y, 0})};
    bounds = BoundsOf(corners);
    return true;
}

void TextMesh::CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) {
    if (_text.empty() || GetColor().a <= 0 || context.worldUnitsPerPixel <= 0) return;
    const Transform& transform = GetTransform();
    const Vec3 scale = RasterScale(transform);
    // The larger axis scale decides the resolution, so a text stretched along one axis stays sharp
    // on it.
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
    // Limits the glyph raster size at extreme zooms: 0.2 world units per text unit at 0.01 per
    // pixel asks for 20 and gets 16.
    settings.pixelScale = std::clamp(worldPerUnit / context.worldUnitsPerPixel, 0.05f, 16.0f);
    const TextLayoutResult layout = LayOutText(_text, settings);
    if (!StillLaidOut()) {
        LaidOut laid{_text, _font.get(), _fontSize, _anchor, _lineSpacing, _richText, {}, {}};
        // Starting from a real glyph keeps the origin out of the bounds when the text lies away
        // from it.
        if (!layout.glyphs.empty())
            laid.min = layout.glyphs.front().min, laid.max = layout.glyphs.front().max;
        for (const LaidGlyph& g : layout.glyphs) {
            laid.min = {std::min(laid.min.x, g.min.x), std::min(laid.min.y, g.min.y)};
            laid.max = {std::max(laid.max.x, g.max.x), std::max(laid.max.y, g.max.y)};
        }
        _laidOut = std::move(laid);
    }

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
            // Adding a mesh may move the vector's storage, so the iterator is taken again.
            it = meshes.end() - 1;
        }
        it->AddQuad(place(g.min.x, g.min.y), place(g.max.x, g.min.y), place(g.max.x, g.max.y),
                    place(g.min.x, g.max.y), g.color, g.uvMin, g.uvMax);
    }
    for (DrawMesh& mesh : meshes) out.push_back(std::move(mesh));
}

}  // namespace Stage

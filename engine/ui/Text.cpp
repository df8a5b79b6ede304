/*
 * Turns a string into glyph quads in the label's local space. Settings gathers the fields into one
 * request, Layout runs it and moves the glyphs to the rectangle, and BuildMeshParts sorts their
 * quads into one mesh per atlas.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <map>

namespace Stage {

TextSettings Text::Settings(float pixelScale) const {
    TextSettings settings;
    settings.font = _font;
    settings.fontSize = _fontSize;
    settings.lineSpacing = _lineSpacing;
    settings.alignment = _alignment;
    settings.extents = LocalRect().Size();
    settings.wrap = _wrap;
    settings.richText = _richText;
    settings.color = DrawnColor();
    settings.pixelScale = pixelScale > 0 ? pixelScale : 1.0f;
    return settings;
}

TextLayoutResult Text::Layout(float pixelScale) const {
    TextLayoutResult result = LayOutText(_text, Settings(pixelScale));
    const Vec2 origin = LocalRect().Min();
    for (LaidGlyph& g : result.glyphs) {
        g.min = g.min + origin;
        g.max = g.max + origin;
    }
    return result;
}

float Text::PreferredWidth() const {
    TextSettings settings = Settings(1.0f);
    // With wrapping off and no extents, the rectangle's present size does not enter the request.
    settings.wrap = false;
    settings.extents = {};
    return LayOutText(_text, settings).preferredSize.x;
}

float Text::PreferredHeight() const {
    // Unlike the width, this request keeps the wrap flag and the rectangle's size.
    return LayOutText(_text, Settings(1.0f)).preferredSize.y;
}

void Text::BuildMesh(DrawMesh& mesh, float pixelsPerUnit) {
    std::vector<DrawMesh> parts;
    BuildMeshParts(parts, pixelsPerUnit);
    // Takes the first atlas's part only; with no glyphs to draw, `mesh` stays as it was.
    if (!parts.empty()) mesh = std::move(parts.front());
}

void Text::BuildMeshParts(std::vector<DrawMesh>& parts, float pixelsPerUnit) {
    if (_text.empty()) return;
    const TextLayoutResult layout = Layout(pixelsPerUnit);
    // One part per atlas, in order of first use; text of one size uses one atlas.
    std::map<const Bitmap*, std::size_t> partOf;
    const Color plain = DrawnColor();
    const float fade = TintColor().a * TintAlpha();
    for (const LaidGlyph& g : layout.glyphs) {
        if (!g.atlas) continue;
        // parts.size() is read before the part is added, so it is the new part's index: 0 for the
        // first atlas, 1 for the second.
        auto [it, added] = partOf.try_emplace(g.atlas.get(), parts.size());
        if (added) {
            parts.emplace_back();
            parts.back().bitmap = g.atlas;
        }
        // Rich-text colours replace the label's colour; transition fades still apply to them.
        Color c = g.color;
        // A glyph still in DrawnColor() is left alone. Another colour with alpha 1, under a tint
        // alpha and TintAlpha() of 0.5 each, is drawn at 0.25.
        if (!(c == plain)) c.a *= fade;
        parts[it->second].AddQuad(g.min, {g.max.x, g.min.y}, g.max, {g.min.x, g.max.y}, c, g.uvMin, g.uvMax);
    }
}

}  // namespace Stage

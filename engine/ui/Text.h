#pragma once
// Text: a label laid out in its UiRect with the game's font (or another one), built as one quad
// per glyph so mesh modifiers can recolour or move them. Glyphs are rasterised at the size they
// cover on screen. Also usable in the world (a label on a game object, under a plain transform).

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Stage {

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// Null: the default font.
    std::shared_ptr<Font> GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : _fontSize; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor anchor) { _alignment = anchor; }
    /// Wrap lines at the rectangle's width; off lets lines run past it.
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    /// Unwrapped width and height of the whole text, in canvas units.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// The layout at `pixelScale` screen pixels per unit, in local units relative to the pivot.
    TextLayoutResult Layout(float pixelScale) const;

protected:
    void BuildMesh(DrawMesh& mesh, float pixelsPerUnit) override;
    void BuildMeshParts(std::vector<DrawMesh>& parts, float pixelsPerUnit) override;

private:
    TextSettings Settings(float pixelScale) const;

    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _richText = true;
    float _lineSpacing = 1.0f;
};

}  // namespace Stage

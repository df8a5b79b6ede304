#pragma once
// TextMesh: text drawn in the world (labels on game objects). One text unit is CharacterSize()
// world units before the transform's scale, so with the default 0.01 and the game's 100 pixels
// per unit a font size of 32 draws 32 pixels tall. Glyphs are rasterised at the pixel size they
// cover on screen.

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Tintable.h"

namespace Stage {

class TextMesh : public Tintable {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : _fontSize; }
    float CharacterSize() const { return _characterSize; }
    void SetCharacterSize(float size) { _characterSize = size > 0 ? size : _characterSize; }
    /// Which point of the text block sits at the transform's position.
    TextAnchor Anchor() const { return _anchor; }
    void SetAnchor(TextAnchor anchor) { _anchor = anchor; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool RichText() const { return _richText; }
    void SetRichText(bool rich) { _richText = rich; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Null: the game's font.
    std::shared_ptr<Font> GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font) { _font = std::move(font); }

    void CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) override;
    SortKey DrawOrder() const override { return {_sortingOrder}; }
    /// Known once the text was laid out, until anything that shapes it changes.
    bool CullBounds(WorldRect& bounds) const override;

private:
    std::string _text;
    int _fontSize = 32;
    float _characterSize = 0.01f;
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    float _lineSpacing = 1.0f;
    bool _richText = true;
    int _sortingOrder = 0;
    std::shared_ptr<Font> _font;

    /// What the last layout covered, in text units, and what it was laid out from.
    struct LaidOut {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        TextAnchor anchor = TextAnchor::MiddleCenter;
        float lineSpacing = 0;
        bool richText = false;
        Vec2 min, max;
    };
    bool StillLaidOut() const;
    std::optional<LaidOut> _laidOut;
};

}  // namespace Stage

#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"

namespace Stage {
namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr int kPadding = 1;  // transparent border so filtered sampling never bleeds into a neighbour

bool EnsureTtf(std::string& error) {
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() != 0) {
        error = std::string("the font system cannot start: ") + TTF_GetError();
        return false;
    }
    return true;
}

/// Large enough for a few hundred glyphs of the size, small for small text.
int PageSideFor(int pixelSize) {
    int side = 256;
    while (side < pixelSize * 16 && side < 2048) side *= 2;
    return side;
}

struct Page {
    std::shared_ptr<Bitmap> bitmap;
    int cursorX = 0, shelfY = 0, shelfHeight = 0;
};

struct SizeAtlas {
    std::vector<Page> pages;
    // Text is laid out every frame: its metrics and kerning are read once, not from the face.
    std::optional<FontMetrics> metrics;
    std::unordered_map<std::uint64_t, float> kerning;
    std::unordered_map<std::uint64_t, Glyph> glyphs;  // node-based: references stay valid
};

}  // namespace

struct Font::Impl {
    std::string file;   // where it was read from, for messages and, without bytes, to open it
    std::string bytes;  // the file's content when it came from memory
    std::map<int, SizeAtlas> sizes;
    int pageCount = 0;
    // One face a style, set to each size as it is asked for: a face opened anew for every size
    // would prepare its hinting anew too, which costs more than drawing a screen's glyphs.
    std::array<TTF_Font*, 4> faces{};  // by style bits, opened on first use
    std::array<int, 4> faceSizes{};

    ~Impl() {
        for (TTF_Font* face : faces)
            if (face) TTF_CloseFont(face);
    }

    TTF_Font* Face(int pixelSize, int style) {
        const auto at = static_cast<std::size_t>(style & 3);
        TTF_Font*& face = faces[at];
        if (face && faceSizes[at] != pixelSize) {
            if (TTF_SetFontSize(face, pixelSize) != 0) {
                Console::Error("Font " + file + " cannot be set to size " + std::to_string(pixelSize) + ": " +
                               TTF_GetError());
                return nullptr;
            }
            faceSizes[at] = pixelSize;
        }
        if (!face) {
            face = Open(pixelSize);
            if (!face) {
                Console::Error("Font " + file + " cannot be opened at size " + std::to_string(pixelSize) +
                               ": " + TTF_GetError());
                return nullptr;
            }
            int ttfStyle = TTF_STYLE_NORMAL;
            if (style & FontBold) ttfStyle |= TTF_STYLE_BOLD;
            if (style & FontItalic) ttfStyle |= TTF_STYLE_ITALIC;
            TTF_SetFontStyle(face, ttfStyle);
            TTF_SetFontHinting(face, TTF_HINTING_LIGHT);
            faceSizes[at] = pixelSize;
        }
        return face;
    }

    TTF_Font* Open(int pixelSize) const {
        if (bytes.empty()) return TTF_OpenFontIndex(file.c_str(), pixelSize, 0);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        return rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, 0) : nullptr;
    }

    /// A free place of w × h pixels in the size's pages, making a new page when the last is full.
    std::pair<Page*, SDL_Point> Allocate(SizeAtlas& atlas, int pixelSize, int w, int h) {
        const int side = std::max(PageSideFor(pixelSize), std::max(w, h));
        if (!atlas.pages.empty()) {
            Page& page = atlas.pages.back();
            if (page.cursorX + w > page.bitmap->Width()) {
                page.shelfY += page.shelfHeight;
                page.cursorX = 0;
                page.shelfHeight = 0;
            }
            if (page.shelfY + h <= page.bitmap->Height()) {
                const SDL_Point at{page.cursorX, page.shelfY};
                page.cursorX += w;
                page.shelfHeight = std::max(page.shelfHeight, h);
                return {&page, at};
            }
        }
        atlas.pages.push_back({std::make_shared<Bitmap>(side, side), w, 0, h});
        ++pageCount;
        return {&atlas.pages.back(), SDL_Point{0, 0}};
    }

    Glyph Rasterise(char32_t code, int pixelSize, int style) {
        Glyph glyph;
        TTF_Font* face = Face(pixelSize, style);
        if (!face || code < 0x20 || !TTF_GlyphIsProvided32(face, code)) return glyph;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(face, code, &minx, &maxx, &miny, &maxy, &advance) != 0) return glyph;
        glyph.present = true;
        glyph.advance = static_cast<float>(advance);
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, code, SDL_Color{255, 255, 255, 255});
        if (!rendered) return glyph;  // a blank
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (!argb) return glyph;
        PlaceInk(*argb, glyph, pixelSize, TTF_FontAscent(face), std::max(0, -minx));
        SDL_FreeSurface(argb);
        return glyph;
    }

    /// Crops the rendered glyph to its ink and copies the coverage into the atlas.
    void PlaceInk(SDL_Surface& surface, Glyph& glyph, int pixelSize, int ascent, int penX) {
        SDL_LockSurface(&surface);
        const auto alphaAt = [&](int x, int y) {
            const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
            return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
        };
        int x0 = surface.w, y0 = surface.h, x1 = -1, y1 = -1;
        for (int y = 0; y < surface.h; ++y)
            for (int x = 0; x < surface.w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) {
            SDL_UnlockSurface(&surface);
            return;  // no ink: a space or another blank
        }
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w + 2 * kPadding) * (h + 2 * kPadding) * 4,
                                       0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t at =
                    (static_cast<std::size_t>(y + kPadding) * (w + 2 * kPadding) + x + kPadding) * 4;
                rgba[at] = rgba[at + 1] = rgba[at + 2] = 255;
                rgba[at + 3] = alphaAt(x0 + x, y0 + y);
            }
        SDL_UnlockSurface(&surface);

        SizeAtlas& atlas = sizes[pixelSize];
        auto [page, at] = Allocate(atlas, pixelSize, w + 2 * kPadding, h + 2 * kPadding);
        page->bitmap->Write(at.x, at.y, w + 2 * kPadding, h + 2 * kPadding, rgba.data());
        const float side = static_cast<float>(page->bitmap->Width());
        const float sideY = static_cast<float>(page->bitmap->Height());
        const float u0 = static_cast<float>(at.x + kPadding) / side;
        const float u1 = static_cast<float>(at.x + kPadding + w) / side;
        const float vTop = static_cast<float>(at.y + kPadding) / sideY;
        const float vBottom = static_cast<float>(at.y + kPadding + h) / sideY;
        glyph.offset = {static_cast<float>(x0 - penX), static_cast<float>(ascent - (y1 + 1))};
        glyph.size = {static_cast<float>(w), static_cast<float>(h)};
        glyph.uvMin = {u0, vBottom};
        glyph.uvMax = {u1, vTop};
        glyph.atlas = page->bitmap;
    }
};

Font::Font(const std::string& resourcePath)
    : Asset(resourcePath, AssetKind::Font), _impl(std::make_unique<Impl>()) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    if (!font) {
        std::string error;
        font = FromFile("Fonts/wqy-microhei", kDefaultFontFile, error);
        if (!font) throw InvalidOperationError("The game's font is missing (" + error + ")");
    }
    return font;
}

std::shared_ptr<Font> Font::FromFile(const std::string& resourcePath, const std::string& file,
                                     std::string& error) {
    return Opened(resourcePath, file, {}, error);
}

std::shared_ptr<Font> Font::FromBytes(const std::string& resourcePath, std::string bytes,
                                      std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "cannot open " + resourcePath + ": " + (bytes.empty() ? "no bytes" : "too large");
        return nullptr;
    }
    return Opened(resourcePath, resourcePath, std::move(bytes), error);
}

std::shared_ptr<Font> Font::Opened(const std::string& resourcePath, const std::string& file,
                                   std::string bytes, std::string& error) {
    error.clear();
    if (!EnsureTtf(error)) return nullptr;
    std::shared_ptr<Font> font(new Font(resourcePath));
    font->_impl->file = file;
    font->_impl->bytes = std::move(bytes);
    TTF_Font* probe = font->_impl->Open(16);
    if (!probe) {
        error = "cannot open " + file + ": " + TTF_GetError();
        return nullptr;
    }
    TTF_CloseFont(probe);
    return font;
}

FontMetrics Font::MetricsAt(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    SizeAtlas& atlas = _impl->sizes[pixelSize];
    if (atlas.metrics) return *atlas.metrics;
    FontMetrics metrics;
    if (TTF_Font* face = _impl->Face(pixelSize, FontRegular)) {
        metrics.ascent = static_cast<float>(TTF_FontAscent(face));
        metrics.descent = static_cast<float>(-TTF_FontDescent(face));
        metrics.lineHeight = static_cast<float>(TTF_FontLineSkip(face));
        atlas.metrics = metrics;
    }
    return metrics;
}

const Glyph& Font::GlyphAt(char32_t code, int pixelSize, int style) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    style &= 3;
    SizeAtlas& atlas = _impl->sizes[pixelSize];
    const std::uint64_t key = (static_cast<std::uint64_t>(code) << 2) | static_cast<std::uint64_t>(style);
    if (auto it = atlas.glyphs.find(key); it != atlas.glyphs.end()) return it->second;
    Glyph made = _impl->Rasterise(code, pixelSize, style);
    return _impl->sizes[pixelSize].glyphs.emplace(key, std::move(made)).first->second;
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    SizeAtlas& atlas = _impl->sizes[pixelSize];
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | static_cast<std::uint64_t>(right);
    if (auto it = atlas.kerning.find(key); it != atlas.kerning.end()) return it->second;
    TTF_Font* face = _impl->Face(pixelSize, FontRegular);
    if (!face) return 0;
    const float k = static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, left, right));
    atlas.kerning.emplace(key, k);
    return k;
}

int Font::AtlasPageCount() const {
    return _impl->pageCount;
}

void Font::InstallLoader(ResourceStore& store) {
    store.RegisterLoader(
        AssetKind::Font, [](const std::filesystem::path& file, const std::string& resourcePath) {
            // Through the store, so a font in a loaded bundle reads the same way.
            std::optional<std::string> bytes = ResourceStore::ReadFile(file);
            std::string error = "cannot read the file";
            std::shared_ptr<Font> font = bytes ? FromBytes(resourcePath, std::move(*bytes), error) : nullptr;
            if (!font) Console::Error("Font " + file.string() + ": " + error);
            return std::static_pointer_cast<Asset>(font);
        });
}

}  // namespace Stage

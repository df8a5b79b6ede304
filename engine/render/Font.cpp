#include "engine/render/Font.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/internal/FontBackend.h"

namespace Stage {
namespace {

constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
constexpr int kPadding = 1;  // transparent border so filtered sampling never bleeds into a neighbour

/// The running engine's default face.
struct DefaultFace : EngineModule {
    explicit DefaultFace(Engine& /*engine*/) {}
    std::shared_ptr<Font> font;
};

/// The largest page of a size: a few hundred of its glyphs, small for small text.
int PageSideFor(int pixelSize) {
    int side = 256;
    while (side < pixelSize * 16 && side < 2048) side *= 2;
    return side;
}

/// A size's first page holds a screenful of its glyphs; each page after doubles, up to the largest.
/// A screen opening on a new size then clears and uploads a page its few labels need, not one
/// sixteen times as large.
int NextPageSide(int pixelSize, int lastSide) {
    const int largest = PageSideFor(pixelSize);
    if (lastSide > 0) return std::min(largest, lastSide * 2);
    int side = 256;
    while (side < pixelSize * 4 && side < largest) side *= 2;
    return side;
}

struct Page {
    std::shared_ptr<Bitmap> bitmap;
    int cursorX = 0, shelfY = 0, shelfHeight = 0;
};

struct AtlasPlace {
    int x = 0, y = 0;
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
    const FontBackend* backend = nullptr;
    std::string file;   // where it was read from, for messages and, without bytes, to open it
    std::string bytes;  // the file's content when it came from memory; outlives the faces below
    std::map<int, SizeAtlas> sizes;
    int pageCount = 0;
    // One face a style, set to each size as it is asked for: a face opened anew for every size
    // would prepare its hinting anew too, which costs more than drawing a screen's glyphs.
    std::array<std::unique_ptr<FontFace>, 4> faces;  // by style bits, opened on first use
    std::array<int, 4> faceSizes{};
    std::array<bool, 4> refused{};  // opening failed once: not tried again

    FontSource Source() const { return {file, bytes}; }

    FontFace* Face(int pixelSize, int style) {
        const auto slot = static_cast<std::size_t>(style & 3);
        std::unique_ptr<FontFace>& face = faces[slot];
        std::string error;
        if (face && faceSizes[slot] != pixelSize) {
            if (!face->Resize(pixelSize, error)) {
                Console::Error("Font " + file + " cannot be set to size " + std::to_string(pixelSize) + ": " +
                               error);
                return nullptr;
            }
            faceSizes[slot] = pixelSize;
        }
        if (!face && !refused[slot]) {
            face = backend->Open(Source(), pixelSize, style & 3, error);
            if (!face) {
                refused[slot] = true;
                Console::Error("Font " + file + " cannot be opened at size " + std::to_string(pixelSize) +
                               ": " + error);
            }
            faceSizes[slot] = pixelSize;
        }
        return face.get();
    }

    /// A free place of w × h pixels in the size's pages, making a new page when the last is full.
    std::pair<Page*, AtlasPlace> Allocate(SizeAtlas& atlas, int pixelSize, int w, int h) {
        const int last = atlas.pages.empty() ? 0 : atlas.pages.back().bitmap->Width();
        const int side = std::max(NextPageSide(pixelSize, last), std::max(w, h));
        if (!atlas.pages.empty()) {
            Page& page = atlas.pages.back();
            if (page.cursorX + w > page.bitmap->Width()) {
                page.shelfY += page.shelfHeight;
                page.cursorX = 0;
                page.shelfHeight = 0;
            }
            if (page.shelfY + h <= page.bitmap->Height()) {
                const AtlasPlace at{page.cursorX, page.shelfY};
                page.cursorX += w;
                page.shelfHeight = std::max(page.shelfHeight, h);
                return {&page, at};
            }
        }
        atlas.pages.push_back({std::make_shared<Bitmap>(side, side), w, 0, h});
        ++pageCount;
        return {&atlas.pages.back(), AtlasPlace{}};
    }

    Glyph Rasterise(char32_t code, int pixelSize, int style) {
        Glyph glyph;
        FontFace* face = Face(pixelSize, style);
        GlyphRaster raster;
        if (!face || code < 0x20 || !face->Render(code, raster)) return glyph;
        glyph.present = true;
        glyph.advance = static_cast<float>(raster.advance);
        PlaceInk(raster, glyph, pixelSize);
        return glyph;
    }

    /// Crops the glyph's coverage to its ink and copies it into the atlas.
    void PlaceInk(const GlyphRaster& raster, Glyph& glyph, int pixelSize) {
        if (raster.coverage.size() < static_cast<std::size_t>(raster.width) * raster.height) return;
        const auto alphaAt = [&](int x, int y) {
            return raster.coverage[static_cast<std::size_t>(y) * raster.width + x];
        };
        int x0 = raster.width, y0 = raster.height, x1 = -1, y1 = -1;
        for (int y = 0; y < raster.height; ++y)
            for (int x = 0; x < raster.width; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return;  // no ink: a space or another blank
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

        SizeAtlas& atlas = sizes[pixelSize];
        auto [page, at] = Allocate(atlas, pixelSize, w + 2 * kPadding, h + 2 * kPadding);
        page->bitmap->Write(at.x, at.y, w + 2 * kPadding, h + 2 * kPadding, rgba.data());
        const float side = static_cast<float>(page->bitmap->Width());
        const float sideY = static_cast<float>(page->bitmap->Height());
        const float u0 = static_cast<float>(at.x + kPadding) / side;
        const float u1 = static_cast<float>(at.x + kPadding + w) / side;
        const float vTop = static_cast<float>(at.y + kPadding) / sideY;
        const float vBottom = static_cast<float>(at.y + kPadding + h) / sideY;
        glyph.offset = {static_cast<float>(raster.left + x0), static_cast<float>(raster.top - (y1 + 1))};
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
    std::shared_ptr<Font>& font = Engine::Current().Module<DefaultFace>().font;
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
    std::shared_ptr<Font> font(new Font(resourcePath));
    font->_impl->backend = &FontBackendFor(CurrentRasterBackend());
    font->_impl->file = file;
    font->_impl->bytes = std::move(bytes);
    // Opened once to learn that it is a font at all; sizes open as they are used.
    std::string reason;
    if (!font->_impl->backend->Open(font->_impl->Source(), 16, FontRegular, reason)) {
        error = "cannot open " + file + ": " + reason;
        return nullptr;
    }
    return font;
}

FontMetrics Font::MetricsAt(int pixelSize) {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    SizeAtlas& atlas = _impl->sizes[pixelSize];
    if (atlas.metrics) return *atlas.metrics;
    FontMetrics metrics;
    if (const FontFace* face = _impl->Face(pixelSize, FontRegular)) {
        const FaceMetrics own = face->Metrics();
        metrics.ascent = static_cast<float>(own.ascent);
        metrics.descent = static_cast<float>(own.descent);
        metrics.lineHeight = static_cast<float>(own.lineSkip);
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
    const FontFace* face = _impl->Face(pixelSize, FontRegular);
    if (!face) return 0;
    const auto k = static_cast<float>(face->Kerning(left, right));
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

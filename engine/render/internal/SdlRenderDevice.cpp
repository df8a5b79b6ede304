// The SDL render back ends: a window (drawn straight into it, the design screen scaled to fit,
// letterboxed; into a target texture of the design size only for frames that are read back) and
// an offscreen software surface for headless runs. Both draw meshes with SDL_RenderGeometry and
// keep one texture per bitmap.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Letterbox.h"
#include "engine/render/internal/NullRenderDevice.h"
#include "engine/render/internal/RenderDeviceFactory.h"
#include "engine/render/internal/SdlEvents.h"

namespace Stage {
namespace {

constexpr int kSweepEveryFrames = 120;
constexpr float kWindowFraction = 0.92f;  // leaves room for the title bar and panels

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

[[noreturn]] void Fail(const std::string& what) {
    throw InvalidOperationError(what + ": " + SDL_GetError());
}

/// Drawing shared by both SDL devices: the renderer, the bitmap textures, the mesh conversion.
class SdlRenderDevice : public RenderDevice {
public:
    ~SdlRenderDevice() override { DestroyRenderer(); }

    int Width() const override { return _width; }
    int Height() const override { return _height; }

    void BeginFrame() override {
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
        SDL_RenderClear(_renderer);
    }

    void Clear(Color color, std::optional<PixelRect> viewport) override {
        const PixelRect r = viewport.value_or(PixelRect{0, 0, _width, _height});
        const SDL_FRect rect{r.x + _offset.x, r.y + _offset.y, static_cast<float>(r.width),
                             static_cast<float>(r.height)};
        const SDL_Color c = ToSdl(color);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &rect);
    }

    void Draw(const DrawMesh& mesh) override {
        if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
        if (mesh.clip) {
            const SDL_Rect clip = ClipRect(*mesh.clip);
            if (clip.w <= 0 || clip.h <= 0) return;
            SDL_RenderSetClipRect(_renderer, &clip);
        } else {
            SDL_RenderSetClipRect(_renderer, nullptr);
        }
        _vertices.resize(mesh.vertices.size());
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            const DrawVertex& v = mesh.vertices[i];
            _vertices[i] = {
                {v.position.x + _offset.x, v.position.y + _offset.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
        }
        // Upright quads land on whole pixels: edges stay crisp, and the software renderer blits
        // an unscaled upright quad instead of filling two triangles (several times faster).
        const bool upright = IsUprightQuads(mesh);
        if (upright) {
            for (SDL_Vertex& v : _vertices) v.position = {std::round(v.position.x), std::round(v.position.y)};
            for (std::size_t q = 0; q < _vertices.size(); q += 4) ClockwiseFromTopLeft(&_vertices[q]);
        }
        TextureEntry* entry = mesh.bitmap ? TextureOf(mesh.bitmap) : nullptr;
        SDL_Texture* texture = entry ? entry->texture : nullptr;
        // Opaque pixels over opaque colours replace what is below: drawn without blending they
        // come out the same, without reading the target back (most of a full-screen draw's cost).
        const SDL_BlendMode blend =
            DrawsOpaque(mesh) && (!mesh.bitmap || texture) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blend);
            // A texel a pixel: nearest gives the same pixels as linear filtering, for less work.
            const SDL_ScaleMode scale =
                upright && PixelForTexel(*mesh.bitmap) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
            if (scale != entry->scaleMode) {
                // The renderer applies a scale mode at once, also to draws it still holds queued.
                SDL_RenderFlush(_renderer);
                SDL_SetTextureScaleMode(texture, scale);
                entry->scaleMode = scale;
            }
        } else {
            SDL_SetRenderDrawBlendMode(_renderer, blend);
        }
        const int count = static_cast<int>(mesh.indices.size() / 3 * 3);
        if (SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()),
                               mesh.indices.data(), count) != 0)
            ReportOnce(std::string("A mesh cannot be drawn: ") + SDL_GetError());
    }

    std::size_t CachedTextureCount() const override { return _textures.size(); }

    bool BeginLayer(bool keep) override {
        if (!LayersAllowed()) return false;
        int w = 0, h = 0;
        if (SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
        const bool fits = _layer && w == _layerWidth && h == _layerHeight;
        if (keep && !fits) return false;
        if (!fits) {
            if (_layer) SDL_DestroyTexture(_layer);
            _layer = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            _layerWidth = w, _layerHeight = h;
            if (!_layer) return false;
            SDL_SetTextureBlendMode(_layer, SDL_BLENDMODE_NONE);
        }
        if (SDL_SetRenderTarget(_renderer, _layer) != 0) return false;
        SDL_RenderSetScale(_renderer, _scale.x, _scale.y);
        if (!keep) SdlRenderDevice::BeginFrame();
        return true;
    }

    void EndLayer() override {
        SDL_SetRenderTarget(_renderer, FrameTarget());
        SDL_RenderSetScale(_renderer, _scale.x, _scale.y);
    }

    bool DrawLayer() override {
        int w = 0, h = 0;
        if (!LayersAllowed() || !_layer || SDL_GetRendererOutputSize(_renderer, &w, &h) != 0 ||
            w != _layerWidth || h != _layerHeight)
            return false;
        SDL_RenderSetScale(_renderer, 1, 1);
        SDL_RenderSetClipRect(_renderer, nullptr);
        const bool copied = SDL_RenderCopy(_renderer, _layer, nullptr, nullptr) == 0;
        SDL_RenderSetScale(_renderer, _scale.x, _scale.y);
        return copied;
    }

    std::vector<std::uint8_t> ReadRegion(const PixelRect& r) override {
        if (r.width <= 0 || r.height <= 0) return {};
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(r.width) * r.height * 4);
        const SDL_Rect rect{r.x, r.y, r.width, r.height};
        if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_RGBA32, pixels.data(), r.width * 4) != 0)
            return {};
        return pixels;
    }

    bool SavePng(const std::string& path, std::string& error) override {
        std::vector<std::uint8_t> pixels = ReadPixels();
        if (pixels.size() != static_cast<std::size_t>(_width) * _height * 4) {
            error = "cannot read the frame back: " + std::string(SDL_GetError());
            return false;
        }
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), _width, _height, 32,
                                                                  _width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) {
            error = std::string("cannot hold the frame: ") + SDL_GetError();
            return false;
        }
        const int result = IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
        if (result != 0) {
            error = "cannot write " + path + ": " + IMG_GetError();
            return false;
        }
        return true;
    }

protected:
    SdlRenderDevice(int width, int height) : _width(width), _height(height) {}

    /// Textures belong to the renderer: both go before whatever the renderer draws into.
    void DestroyRenderer() {
        if (_layer) SDL_DestroyTexture(_layer);
        _layer = nullptr;
        for (auto& [bitmap, entry] : _textures) SDL_DestroyTexture(entry.texture);
        _textures.clear();
        if (_renderer) SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }

    void SweepTextures() {
        if (++_framesSinceSweep < kSweepEveryFrames) return;
        _framesSinceSweep = 0;
        for (auto it = _textures.begin(); it != _textures.end();) {
            if (it->second.bitmap.expired()) {
                SDL_DestroyTexture(it->second.texture);
                it = _textures.erase(it);
            } else {
                ++it;
            }
        }
    }

    /// Reads the current render target's pixels as RGBA8.
    std::vector<std::uint8_t> ReadTarget() {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * _height * 4);
        const SDL_Rect all{0, 0, _width, _height};
        if (SDL_RenderReadPixels(_renderer, &all, SDL_PIXELFORMAT_RGBA32, pixels.data(), _width * 4) != 0)
            return {};
        return pixels;
    }

    /// What frames are drawn into (null: the renderer's own output), and whether a layer may
    /// stand in for part of them now.
    virtual SDL_Texture* FrameTarget() const { return nullptr; }
    virtual bool LayersAllowed() const { return false; }

    SDL_Renderer* _renderer = nullptr;
    int _width, _height;
    /// Where the design screen's origin sits on the target, in design pixels (the letterbox),
    /// and the renderer's scale from design pixels to the target's.
    SDL_FPoint _offset{0, 0};
    SDL_FPoint _scale{1, 1};

private:
    /// Puts an upright quad's corners in the order the software renderer recognises as a
    /// rectangle (upper left, upper right, lower right, lower left); each keeps its colour and uv.
    static void ClockwiseFromTopLeft(SDL_Vertex* quad) {
        float x0 = quad[0].position.x, y0 = quad[0].position.y;
        for (int i = 1; i < 4; ++i)
            x0 = std::min(x0, quad[i].position.x), y0 = std::min(y0, quad[i].position.y);
        SDL_Vertex sorted[4];
        bool placed[4] = {false, false, false, false};
        for (int i = 0; i < 4; ++i) {
            const bool left = quad[i].position.x == x0, top = quad[i].position.y == y0;
            const int corner = top ? (left ? 0 : 1) : (left ? 3 : 2);
            if (placed[corner]) return;  // no area: leave it as it is
            placed[corner] = true;
            sorted[corner] = quad[i];
        }
        std::copy(sorted, sorted + 4, quad);
    }

    /// Whether each quad of the upright mesh just converted (corners ordered) shows its texels one
    /// to a target pixel: its size on the target equals the texels its uv spans, from a texel's
    /// edge.
    bool PixelForTexel(const Bitmap& bitmap) const {
        if (_scale.x != 1 || _scale.y != 1) return false;
        for (std::size_t q = 0; q < _vertices.size(); q += 4) {
            const SDL_Vertex& a = _vertices[q];
            const SDL_Vertex& c = _vertices[q + 2];
            const float texelsW = std::fabs(c.tex_coord.x - a.tex_coord.x) * bitmap.Width();
            const float texelsH = std::fabs(c.tex_coord.y - a.tex_coord.y) * bitmap.Height();
            if (std::fabs((c.position.x - a.position.x) - texelsW) > 0.5f ||
                std::fabs((c.position.y - a.position.y) - texelsH) > 0.5f)
                return false;
            // And from a texel's edge: otherwise linear filtering would blend two texels a pixel.
            const auto onEdge = [](float texel) { return std::fabs(texel - std::round(texel)) < 1e-3f; };
            if (!onEdge(a.tex_coord.x * bitmap.Width()) || !onEdge(a.tex_coord.y * bitmap.Height()))
                return false;
        }
        return true;
    }

    /// Whether the mesh is made of axis-aligned quads as DrawMesh::AddQuad lays them out.
    static bool IsUprightQuads(const DrawMesh& mesh) {
        const std::size_t n = mesh.vertices.size();
        if (n == 0 || n % 4 != 0 || mesh.indices.size() != n / 4 * 6) return false;
        constexpr float kSlack = 1e-3f;
        constexpr int kPattern[6] = {0, 1, 2, 0, 2, 3};
        for (std::size_t q = 0; q < n; q += 4) {
            for (std::size_t k = 0; k < 6; ++k)
                if (mesh.indices[q / 4 * 6 + k] != static_cast<int>(q) + kPattern[k]) return false;
            const DrawVertex* v = &mesh.vertices[q];
            if (std::abs(v[0].position.y - v[1].position.y) > kSlack ||
                std::abs(v[1].position.x - v[2].position.x) > kSlack ||
                std::abs(v[2].position.y - v[3].position.y) > kSlack ||
                std::abs(v[3].position.x - v[0].position.x) > kSlack)
                return false;
        }
        return true;
    }

    struct TextureEntry {
        std::weak_ptr<const Bitmap> bitmap;
        SDL_Texture* texture = nullptr;
        std::uint64_t revision = 0;
        SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    };

    SDL_Rect ClipRect(const WorldRect& clip) const {
        const float ox = _offset.x, oy = _offset.y;
        const int x0 = static_cast<int>(std::floor(clip.x + ox)),
                  y0 = static_cast<int>(std::floor(clip.y + oy));
        const int x1 = static_cast<int>(std::ceil(clip.x + clip.width + ox));
        const int y1 = static_cast<int>(std::ceil(clip.y + clip.height + oy));
        const int cx0 = std::max(x0, static_cast<int>(std::floor(ox))),
                  cy0 = std::max(y0, static_cast<int>(std::floor(oy)));
        return {cx0, cy0, std::min(x1, static_cast<int>(std::ceil(_width + ox))) - cx0,
                std::min(y1, static_cast<int>(std::ceil(_height + oy))) - cy0};
    }

    /// A glyph added to an atlas page sends only the glyph, not the page.
    static void Upload(const TextureEntry& entry, const Bitmap& bitmap) {
        const std::optional<BitmapBox> changed =
            entry.revision ? bitmap.ChangedSince(entry.revision) : std::nullopt;
        const int pitch = bitmap.Width() * 4;
        if (!changed) {
            SDL_UpdateTexture(entry.texture, nullptr, bitmap.Pixels().data(), pitch);
        } else if (changed->width > 0 && changed->height > 0) {
            const SDL_Rect rect{changed->x, changed->y, changed->width, changed->height};
            const std::size_t at = (static_cast<std::size_t>(changed->y) * bitmap.Width() + changed->x) * 4;
            SDL_UpdateTexture(entry.texture, &rect, bitmap.Pixels().data() + at, pitch);
        }
    }

    TextureEntry* TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
        if (bitmap->Width() <= 0 || bitmap->Height() <= 0) return nullptr;
        TextureEntry& entry = _textures[bitmap.get()];
        // The same address may be a new bitmap after the old one died.
        if (entry.texture && entry.bitmap.lock() != bitmap) {
            SDL_DestroyTexture(entry.texture);
            entry = {};
        }
        if (!entry.texture) {
            entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              bitmap->Width(), bitmap->Height());
            if (!entry.texture) {
                ReportOnce(std::string("A texture cannot be made: ") + SDL_GetError());
                _textures.erase(bitmap.get());
                return nullptr;
            }
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
            entry.bitmap = bitmap;
            entry.revision = 0;
        }
        if (entry.revision != bitmap->Revision()) {
            Upload(entry, *bitmap);
            entry.revision = bitmap->Revision();
        }
        return &entry;
    }

    void ReportOnce(const std::string& message) {
        if (_reported) return;
        _reported = true;
        Console::Error(message);
    }

    std::unordered_map<const Bitmap*, TextureEntry> _textures;
    std::vector<SDL_Vertex> _vertices;
    SDL_Texture* _layer = nullptr;
    int _layerWidth = 0, _layerHeight = 0;
    int _framesSinceSweep = 0;
    bool _reported = false;
};

/// Headless: a software renderer over an RGBA surface; needs no video driver.
class OffscreenDevice : public SdlRenderDevice {
public:
    OffscreenDevice(int width, int height) : SdlRenderDevice(width, height) {
        _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!_surface)
            Fail("Cannot make an offscreen surface of " + std::to_string(width) + "x" +
                 std::to_string(height));
        _renderer = SDL_CreateSoftwareRenderer(_surface);
        if (!_renderer) {
            SDL_FreeSurface(_surface);
            Fail("Cannot draw offscreen");
        }
    }
    ~OffscreenDevice() override {
        DestroyRenderer();
        SDL_FreeSurface(_surface);
    }

    void EndFrame() override { SweepTextures(); }

    std::vector<std::uint8_t> ReadPixels() override {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(_width) * _height * 4);
        SDL_LockSurface(_surface);
        for (int y = 0; y < _height; ++y)
            std::memcpy(pixels.data() + static_cast<std::size_t>(y) * _width * 4,
                        static_cast<const std::uint8_t*>(_surface->pixels) +
                            static_cast<std::size_t>(y) * _surface->pitch,
                        static_cast<std::size_t>(_width) * 4);
        SDL_UnlockSurface(_surface);
        return pixels;
    }

private:
    SDL_Surface* _surface = nullptr;
};

/// A desktop window. Frames are drawn straight into it, the renderer scaling the design screen to
/// the window, letterboxed: resizing never changes the screen the game sees, and no full-screen
/// copy is paid each frame. A frame to be read is drawn into a target texture of the design size
/// instead (capture), so screenshots are the design screen's own pixels.
class WindowDevice : public SdlRenderDevice {
public:
    WindowDevice(int width, int height, const std::string& title) : SdlRenderDevice(width, height) {
        try {
            Open(title);
        } catch (...) {
            Release();
            throw;
        }
    }

    ~WindowDevice() override { Release(); }

    bool HasWindow() const override { return true; }

    void BeginFrame() override {
        SDL_SetRenderTarget(_renderer, FrameTarget());
        _offset = {0, 0};
        _scale = {1, 1};
        if (!_capture) {
            // Scaled by the renderer, offset by hand: mouse events stay in window pixels.
            int outW = 0, outH = 0;
            SDL_GetRendererOutputSize(_renderer, &outW, &outH);
            const LetterboxRect box = FitLetterbox(_width, _height, outW, outH);
            const float sx = box.width / static_cast<float>(_width),
                        sy = box.height / static_cast<float>(_height);
            SDL_RenderSetScale(_renderer, sx, sy);
            _scale = {sx, sy};
            if (sx > 0 && sy > 0) _offset = {box.x / sx, box.y / sy};
        }
        SdlRenderDevice::BeginFrame();  // clears the whole target, the bars too
    }

    void EndFrame() override {
        if (_capture) {
            SDL_SetRenderTarget(_renderer, nullptr);
            _captured = true;
            return;
        }
        SDL_RenderPresent(_renderer);
        _captured = false;
        SweepTextures();
    }

    bool KeepsLastFrame() const override { return _captured; }
    void SetCapture(bool capture) override {
        // The texture read-back frames are drawn into is made the first time one is asked for:
        // most runs never read a frame, and a window's start waits for nothing it does not show.
        if (capture && !_frame) {
            _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, _width,
                                       _height);
            if (!_frame) Console::Error(std::string("Cannot make the frame texture: ") + SDL_GetError());
        }
        _capture = capture && _frame;
    }

    std::vector<std::uint8_t> ReadPixels() override {
        if (!_frame) return {};  // no frame was captured: the window's own pixels are not readable
        SDL_SetRenderTarget(_renderer, _frame);
        std::vector<std::uint8_t> pixels = ReadTarget();
        SDL_SetRenderTarget(_renderer, nullptr);
        return pixels;
    }

    void PumpEvents(InputQueue& queue, bool& quit) override { _events->Pump(queue, quit); }

protected:
    SDL_Texture* FrameTarget() const override { return _capture ? _frame : nullptr; }
    // A frame to be read is drawn whole, never from a layer made for the window. The software
    // renderer may place a clipped scaled blit a pixel off, so a layer's boxes would show.
    bool LayersAllowed() const override { return !_capture && _accelerated; }

private:
    void Open(const std::string& title) {
        const int width = _width, height = _height;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the video system");
        _videoStarted = true;
        SDL_Rect usable{0, 0, width, height};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, width, height};
        int w = width, h = height;
        FitWindowToDisplay(width, height, usable.w, usable.h, kWindowFraction, w, h);
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) Fail("Cannot open a window");
        // Presents wait for the display's refresh where the platform offers it; the engine's
        // frame pacing caps the rate everywhere else.
        _renderer = SDL_CreateRenderer(
            _window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
        if (!_renderer)
            _renderer =
                SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!_renderer)
            _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        if (!_renderer) Fail("Cannot draw in the window");
        SDL_RendererInfo info;
        _accelerated = SDL_GetRendererInfo(_renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE);
        _events = std::make_unique<SdlEvents>(_window, width, height);
    }

    void Release() {
        if (_frame) SDL_DestroyTexture(_frame);
        _frame = nullptr;
        DestroyRenderer();
        if (_window) SDL_DestroyWindow(_window);
        _window = nullptr;
        if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        _videoStarted = false;
    }

    SDL_Window* _window = nullptr;
    SDL_Texture* _frame = nullptr;
    std::unique_ptr<SdlEvents> _events;
    bool _videoStarted = false;
    bool _capture = false;   // frames go to _frame, not shown
    bool _captured = false;  // _frame holds the last frame
    bool _accelerated = false;
};

}  // namespace

RenderBackend BackendFor(const EngineOptions& options) {
    if (options.renderBackend) return *options.renderBackend;
    return options.headless ? RenderBackend::Offscreen : RenderBackend::Window;
}

std::unique_ptr<RenderDevice> CreateRenderDevice(const RenderDeviceOptions& options) {
    if (options.width <= 0 || options.height <= 0)
        throw InvalidOperationError("A screen of " + std::to_string(options.width) + "x" +
                                    std::to_string(options.height) + " cannot be drawn");
    switch (options.backend) {
        case RenderBackend::Window:
            return std::make_unique<WindowDevice>(options.width, options.height, options.title);
        case RenderBackend::Offscreen:
            return std::make_unique<OffscreenDevice>(options.width, options.height);
        case RenderBackend::Null:
            break;
    }
    return std::make_unique<NullRenderDevice>(options.width, options.height);
}

}  // namespace Stage

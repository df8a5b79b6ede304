#include "engine/render/internal/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Bitmap.h"
#include "engine/render/internal/RasterWorker.h"

namespace Stage {
namespace {

/// A changed box's black fill in the layer, as a quad clipped to the box: cut by the same scissor
/// as the draws clipped to it. A fill of the rectangle itself reaches pixels that a scaled
/// window's scissor leaves out of those draws, and shows there as a dark seam round the box.
DrawList::Command BoxFill(const PixelRect& box) {
    DrawList::Command fill;
    const auto x0 = static_cast<float>(box.x), y0 = static_cast<float>(box.y);
    const auto x1 = static_cast<float>(box.x + box.width), y1 = static_cast<float>(box.y + box.height);
    fill.mesh.AddQuad({x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}, Color::Black());
    return fill;
}

// A frame is kept in the layer only when drawing it costs more than the layer's copy (a screen),
// and redrawn in it box by box while the boxes that changed are at most this share of the screen.
constexpr double kScreensWorthALayer = 1.2;
constexpr float kMostChangedShare = 0.5f;
constexpr float kBoxMargin = 2.0f;
constexpr double kTooMuch = 1e18;

struct Box {
    float x0, y0, x1, y1;
    float Area() const { return std::max(0.0f, x1 - x0) * std::max(0.0f, y1 - y0); }
};

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box BoxOf(const PixelRect& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.width),
            static_cast<float>(r.y + r.height)};
}

Box BoxOf(const WorldRect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

bool Touch(const Box& a, const Box& b) {
    return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

/// The screen pixels a command may change.
Box BoundsOf(const DrawList::Command& command) {
    if (command.clear) return BoxOf(command.rect);
    const auto& vertices = command.mesh.vertices;
    Box box{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y};
    for (const DrawVertex& v : vertices) {
        box.x0 = std::min(box.x0, v.position.x), box.x1 = std::max(box.x1, v.position.x);
        box.y0 = std::min(box.y0, v.position.y), box.y1 = std::max(box.y1, v.position.y);
    }
    return command.mesh.clip ? Intersect(box, BoxOf(*command.mesh.clip)) : box;
}

bool Contains(const Box& outer, const Box& inner) {
    return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
}

/// Where a command surely leaves opaque pixels (an empty box when that is not known): a clear's
/// rectangle, or an upright quad of opaque colours over the opaque middle of its bitmap, a pixel in.
Box OpaqueCover(const DrawList::Command& command) {
    if (command.clear) return BoxOf(command.rect);
    const DrawMesh& mesh = command.mesh;
    if (mesh.vertices.size() != 4 || mesh.indices.size() != 6) return {};
    const DrawVertex* left = &mesh.vertices[0];
    const DrawVertex* top = left;
    for (const DrawVertex& v : mesh.vertices) {
        if (v.color.a < 1) return {};
        if (v.position.x < left->position.x) left = &v;
        if (v.position.y < top->position.y) top = &v;
    }
    const Box quad = BoundsOf(command);
    for (const DrawVertex& v : mesh.vertices)
        if ((v.position.x != quad.x0 && v.position.x != quad.x1) ||
            (v.position.y != quad.y0 && v.position.y != quad.y1))
            return {};  // not upright
    Box cover = quad;
    if (mesh.bitmap) {
        const BitmapBox middle = mesh.bitmap->OpaqueMiddle();
        if (middle.width <= 0 || middle.height <= 0) return {};
        const DrawVertex* right = left;
        const DrawVertex* bottom = top;
        for (const DrawVertex& v : mesh.vertices) {
            if (v.position.x > right->position.x) right = &v;
            if (v.position.y > bottom->position.y) bottom = &v;
        }
        const float du = right->uv.x - left->uv.x, dv = bottom->uv.y - top->uv.y;
        if (du == 0 || dv == 0) return {};
        const float w = static_cast<float>(mesh.bitmap->Width()),
                    h = static_cast<float>(mesh.bitmap->Height());
        const auto screenX = [&](float texel) {
            return quad.x0 + (texel / w - left->uv.x) / du * (quad.x1 - quad.x0);
        };
        const auto screenY = [&](float texel) {
            return quad.y0 + (texel / h - top->uv.y) / dv * (quad.y1 - quad.y0);
        };
        const float ax = screenX(static_cast<float>(middle.x)),
                    bx = screenX(static_cast<float>(middle.x + middle.width));
        const float ay = screenY(static_cast<float>(middle.y)),
                    by = screenY(static_cast<float>(middle.y + middle.height));
        cover = {std::min(ax, bx) + 1, std::min(ay, by) + 1, std::max(ax, bx) - 1, std::max(ay, by) - 1};
    }
    return mesh.clip ? Intersect(cover, BoxOf(*mesh.clip)) : cover;
}

bool SameVertices(const std::vector<DrawVertex>& a, const std::vector<DrawVertex>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const DrawVertex& u, const DrawVertex& v) {
        return u.position.x == v.position.x && u.position.y == v.position.y && u.uv.x == v.uv.x &&
               u.uv.y == v.uv.y && u.color.r == v.color.r && u.color.g == v.color.g &&
               u.color.b == v.color.b && u.color.a == v.color.a;
    });
}

bool SameClip(const std::optional<WorldRect>& a, const std::optional<WorldRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

}  // namespace

void DrawList::SetDevice(RenderDevice& device) {
    _device = &device;
    _commands.clear();
    _layerKey.clear();
    _layerValid = false;
}

void DrawList::BeginFrame() {
    _commands.clear();
    _frameEmpty = true;
    _flushedInFrame = false;
    _frameDrawn = _frameBlended = 0;
    _usedLayer = false;
    _device->BeginFrame();
}

void DrawList::Clear(Color color, std::optional<PixelRect> viewport) {
    Command command;
    command.clear = true;
    command.color = color;
    command.rect = viewport.value_or(PixelRect{0, 0, Width(), Height()});
    _commands.push_back(std::move(command));
    _frameEmpty = false;
}

void DrawList::Draw(const DrawMesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) return;
    Command command;
    command.mesh = mesh;
    // Tinted plain white is the tint: a fill needs no texture.
    if (command.mesh.bitmap && command.mesh.bitmap->PlainWhite()) command.mesh.bitmap = nullptr;
    if (command.mesh.bitmap) command.revision = command.mesh.bitmap->Revision();
    _commands.push_back(std::move(command));
    _frameEmpty = false;
}

void DrawList::FinishFrame() {
    Flush(true);
}

void DrawList::EndFrame() {
    Flush(true);
    _drawn = _frameDrawn;
    _blended = _frameBlended;
    _device->EndFrame();
}

std::vector<std::uint8_t> DrawList::ReadRegion(const PixelRect& rect) {
    Flush(false);
    return _device->ReadRegion(rect);
}

void DrawList::Flush(bool last) {
    if (_commands.empty()) return;
    FillInFirstRasters();
    const std::size_t start = FirstShown();
    const bool whole = last && !_flushedInFrame;
    _flushedInFrame = true;
    const bool layered = whole && start < _commands.size() && WorthALayer(start);
    if (!layered || !DrawThroughLayer(start)) {
        _layerKey.clear();
        _layerValid = false;
        if (layered) _layerKey.assign(_commands.begin() + static_cast<long>(start), _commands.end());
        DrawCommands(start, _commands.size());
    }
    _commands.clear();
}

bool DrawList::DrawThroughLayer(std::size_t start) {
    // The layer is made once the frame repeats (but for a little) the one before. It holds the
    // commands up to its end: the whole frame, whose changed boxes are drawn into it again, or
    // the part below what keeps changing (a glow turning over a modal screen), with the rest
    // drawn over its copy every frame; whichever costs fewer pixels when it is made.
    if (!SameKinds(start)) return false;
    const std::vector<std::size_t> changed = ChangedIndices(start);
    const auto [end, cost] = CheapestEnd(start, changed);
    // Made again when another end has become much cheaper (what was changing when it was made has
    // settled, say).
    const double current =
        _layerValid ? RedrawCost(start, changed, _layerEnd) + PixelsFrom(start + _layerEnd) : 0;
    if (!_layerValid || cost < current / 2) {
        if (cost == kTooMuch || !_device->BeginLayer(false)) return false;
        _layerEnd = end;
        DrawCommands(start, start + _layerEnd);
        _device->EndLayer();
        _layerValid = true;
    } else {
        const std::optional<std::vector<PixelRect>> boxes = Boxes(start, changed, _layerEnd);
        if (!boxes) return false;
        if (!boxes->empty()) {
            if (!_device->BeginLayer(true)) return false;
            for (const PixelRect& box : *boxes) {
                DrawCommand(BoxFill(box), box);
                for (std::size_t i = start; i < start + _layerEnd; ++i) DrawCommand(_commands[i], box);
            }
            _device->EndLayer();
        }
    }
    if (!_device->DrawLayer()) return false;
    _frameDrawn += static_cast<std::int64_t>(Width()) * Height();
    _usedLayer = true;
    DrawCommands(start + _layerEnd, _commands.size());
    _layerKey.assign(_commands.begin() + static_cast<long>(start), _commands.end());
    return true;
}

std::pair<std::size_t, double> DrawList::CheapestEnd(std::size_t start,
                                                     const std::vector<std::size_t>& changed) const {
    std::size_t end = _commands.size() - start;
    double cost = RedrawCost(start, changed, end);
    for (const std::size_t below : changed) {
        const double withTail = RedrawCost(start, changed, below) + PixelsFrom(start + below);
        if (withTail < cost) cost = withTail, end = below;
    }
    return {end, cost};
}

double DrawList::RedrawCost(std::size_t start, const std::vector<std::size_t>& changed,
                            std::size_t end) const {
    const std::optional<std::vector<PixelRect>> boxes = Boxes(start, changed, end);
    if (!boxes) return kTooMuch;
    double pixels = 0;
    for (const PixelRect& box : *boxes) {
        const Box b = BoxOf(box);
        pixels += b.Area();  // its black fill
        for (std::size_t i = start; i < start + end; ++i) {
            const Box bounds = BoundsOf(_commands[i]);
            const float area = bounds.Area();
            // The command's pixels in proportion to the share of its bounds inside the box.
            if (area > 0)
                pixels += static_cast<double>(PixelsOf(_commands[i])) * Intersect(bounds, b).Area() / area;
        }
    }
    return pixels;
}

double DrawList::PixelsFrom(std::size_t from) const {
    double pixels = 0;
    for (std::size_t i = from; i < _commands.size(); ++i)
        pixels += static_cast<double>(PixelsOf(_commands[i]));
    return pixels;
}

void DrawList::DrawCommands(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) DrawCommand(_commands[i], std::nullopt);
}

void DrawList::DrawCommand(const Command& command, const std::optional<PixelRect>& within) {
    if (!within) {
        Count(command);
        if (command.clear)
            _device->Clear(command.color, command.rect);
        else
            _device->Draw(command.mesh);
        return;
    }
    // Only what falls inside the box, clipped to it.
    const Box box = BoxOf(*within);
    const Box bounds = BoundsOf(command);
    if (Intersect(box, bounds).Area() <= 0) return;
    Command part = command;
    if (part.clear) {
        const Box r = Intersect(BoxOf(part.rect), box);
        part.rect = {static_cast<int>(r.x0), static_cast<int>(r.y0), static_cast<int>(r.x1 - r.x0),
                     static_cast<int>(r.y1 - r.y0)};
    } else {
        const Box clip = part.mesh.clip ? Intersect(BoxOf(*part.mesh.clip), box) : box;
        part.mesh.clip = WorldRect{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    }
    DrawCommand(part, std::nullopt);
}

void DrawList::Count(const Command& command) {
    const std::int64_t pixels = PixelsOf(command);
    _frameDrawn += pixels;
    if (!command.clear && !DrawsOpaque(command.mesh)) _frameBlended += pixels;
}

std::size_t DrawList::FirstShown() const {
    for (std::size_t i = _commands.size(); i-- > 0;) {
        const Command& c = _commands[i];
        if (CoversScreen(c) && (c.clear || DrawsOpaque(c.mesh))) return i;
    }
    return 0;
}

bool DrawList::WorthALayer(std::size_t from) const {
    return PixelsFrom(from) >= kScreensWorthALayer * Width() * Height();
}

bool DrawList::CoversScreen(const Command& command) const {
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    if (command.clear) {
        const PixelRect& r = command.rect;
        return r.x <= 0 && r.y <= 0 && r.x + r.width >= Width() && r.y + r.height >= Height();
    }
    const DrawMesh& mesh = command.mesh;
    if (mesh.vertices.size() != 4) return false;
    float x0 = mesh.vertices[0].position.x, x1 = x0, y0 = mesh.vertices[0].position.y, y1 = y0;
    for (const DrawVertex& v : mesh.vertices) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // Upright: every corner on the box's edges in both directions.
    for (const DrawVertex& v : mesh.vertices)
        if ((v.position.x != x0 && v.position.x != x1) || (v.position.y != y0 && v.position.y != y1))
            return false;
    constexpr float kSlack = 0.5f;
    if (x0 > kSlack || y0 > kSlack || x1 < w - kSlack || y1 < h - kSlack) return false;
    if (const auto& c = mesh.clip)
        return c->x <= 0 && c->y <= 0 && c->x + c->width >= w && c->y + c->height >= h;
    return true;
}

std::int64_t DrawList::PixelsOf(const Command& command) const {
    Box bounds{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    if (command.clear) {
        const PixelRect& r = command.rect;
        const Box rect{static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.x + r.width),
                       static_cast<float>(r.y + r.height)};
        return std::llround(Intersect(rect, bounds).Area());
    }
    const DrawMesh& mesh = command.mesh;
    if (const auto& c = mesh.clip)
        bounds = Intersect(bounds, {c->x, c->y, c->x + c->width, c->y + c->height});
    double pixels = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        const Vec2 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[t])].position;
        const Vec2 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[t + 1])].position;
        const Vec2 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[t + 2])].position;
        const double area = std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        const Box box{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                      std::max({a.y, b.y, c.y})};
        const double boxArea = box.Area();
        // The share of the triangle inside the bounds, as that of its box (exact for the halves
        // of upright rectangles, which is what nearly everything is).
        if (boxArea > 0) pixels += area * Intersect(box, bounds).Area() / boxArea;
    }
    return std::llround(pixels);
}

bool DrawList::SameKinds(std::size_t from) const {
    if (_layerKey.size() != _commands.size() - from) return false;
    for (std::size_t i = 0; i < _layerKey.size(); ++i)
        if (_layerKey[i].clear != _commands[from + i].clear) return false;
    return true;
}

std::vector<std::size_t> DrawList::ChangedIndices(std::size_t from) const {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < _layerKey.size(); ++i)
        if (!Same(_layerKey[i], _commands[from + i])) changed.push_back(i);
    return changed;
}

std::optional<std::vector<PixelRect>> DrawList::Boxes(std::size_t from,
                                                      const std::vector<std::size_t>& changed,
                                                      std::size_t end) const {
    std::vector<Box> boxes;
    const auto add = [&boxes](Box box) {
        if (box.Area() <= 0) return;
        // Merged with every box it meets, so that no pixel is drawn twice.
        for (bool merged = true; merged;) {
            merged = false;
            for (auto it = boxes.begin(); it != boxes.end(); ++it) {
                if (!Touch(*it, box)) continue;
                box = {std::min(box.x0, it->x0), std::min(box.y0, it->y0), std::max(box.x1, it->x1),
                       std::max(box.y1, it->y1)};
                boxes.erase(it);
                merged = true;
                break;
            }
        }
        boxes.push_back(box);
    };
    const Box screen{0, 0, static_cast<float>(Width()), static_cast<float>(Height())};
    // A box that an unchanged opaque draw above hides (a panel over the scene) needs no drawing:
    // the layer or the draws over its copy show that draw there anyway.
    const auto hidden = [&](std::size_t below, const Box& box) {
        for (std::size_t j = below + 1; j < _layerKey.size(); ++j)
            if (!std::binary_search(changed.begin(), changed.end(), j) &&
                Contains(OpaqueCover(_commands[from + j]), box))
                return true;
        return false;
    };
    for (const std::size_t i : changed) {
        if (i >= end) break;
        for (const Command* c : {&_layerKey[i], &_commands[from + i]}) {
            // Whole pixels, with room for the rounding of scaled windows.
            const Box b = BoundsOf(*c);
            const Box box = Intersect({std::floor(b.x0) - kBoxMargin, std::floor(b.y0) - kBoxMargin,
                                       std::ceil(b.x1) + kBoxMargin, std::ceil(b.y1) + kBoxMargin},
                                      screen);
            if (!hidden(i, box)) add(box);
        }
    }
    float area = 0;
    for (const Box& b : boxes) area += b.Area();
    if (area > kMostChangedShare * screen.Area()) return std::nullopt;
    std::vector<PixelRect> rects;
    for (const Box& b : boxes)
        rects.push_back({static_cast<int>(b.x0), static_cast<int>(b.y0), static_cast<int>(b.x1 - b.x0),
                         static_cast<int>(b.y1 - b.y0)});
    return rects;
}

bool DrawList::Same(const Command& a, const Command& b) {
    if (a.clear != b.clear) return false;
    if (a.clear)
        return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
               a.color.a == b.color.a && a.rect.x == b.rect.x && a.rect.y == b.rect.y &&
               a.rect.width == b.rect.width && a.rect.height == b.rect.height;
    return a.mesh.bitmap == b.mesh.bitmap && a.revision == b.revision && a.mesh.indices == b.mesh.indices &&
           SameClip(a.mesh.clip, b.mesh.clip) && SameVertices(a.mesh.vertices, b.mesh.vertices);
}

void DrawList::FillInFirstRasters() {
    RasterWorker* worker = RasterWorker::OfCurrentEngine();
    if (!worker || !worker->HasPromises()) return;
    const auto deadline = std::chrono::steady_clock::now() + kFirstRasterWait;
    for (Command& command : _commands) {
        if (!command.mesh.bitmap) continue;
        if (auto raster = worker->AwaitPromised(command.mesh.bitmap.get(), deadline)) {
            command.mesh.bitmap = raster->PlainWhite() ? nullptr : std::move(raster);
            command.revision = command.mesh.bitmap ? command.mesh.bitmap->Revision() : 0;
        }
    }
}

}  // namespace Stage

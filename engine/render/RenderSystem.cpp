/*
 * Turns the scene into frames: a system in the render phase runs the pre-render hooks, then draws
 * the enabled cameras through a draw list to the device, or only marks a draw as pending when
 * drawing is on demand. Each camera collects meshes from the renderables it can see, sorts them,
 * projects them from world units to device pixels and hands them on. Reading pixels or saving a
 * screenshot first settles a pending draw, and draws once more when the device did not keep its
 * last frame. The mesh and order buffers are shared by all cameras, so cameras are drawn one after
 * another.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/internal/CameraCallIns.h"
#include "engine/render/internal/DrawList.h"
#include "engine/render/internal/NullRenderDevice.h"
#include "engine/render/internal/RasterWorker.h"
#include "engine/render/internal/RenderDeviceFactory.h"

namespace Stage {
namespace {

/// World (2D) to device pixels (origin top left, y down) for one camera.
struct Projection {
    float eyeX, eyeY, cos, sin, pixelsPerUnit, centreX, centreY, screenHeight;

    // Rotates about the eye, scales, then flips y. With the eye at (0, 0), no roll, 100 pixels per
    // unit, centre (640, 360) and a screen height of 720, the point (1, 1) gives sx 740 and sy
    // 460, so it lands at (740, 260).
    Vec2 Apply(Vec2 p) const {
        const float dx = p.x - eyeX, dy = p.y - eyeY;
        const float sx = centreX + (dx * cos - dy * sin) * pixelsPerUnit;
        const float sy = centreY + (dx * sin + dy * cos) * pixelsPerUnit;
        return {sx, screenHeight - sy};
    }
};

// Rectangles that do not meet give zero width or height, never a negative one: spans 0 to 10 and
// 20 to 30 yield x 20, width 0.
WorldRect Intersect(const WorldRect& a, const WorldRect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Edges count as overlapping, so a rectangle of zero size inside the view is still kept.
bool Overlaps(const WorldRect& a, const WorldRect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

/// The world rectangle a camera sees (around its rolled view), with a pixel of room.
WorldRect ViewOf(Vec3 eye, float roll, float width, float height) {
    // The absolute values make the box enclose the view for a roll of either sign; at 90 degrees
    // width and height swap. The margin is one percent: an unrolled 12.8 by 7.2 view gets half
    // sizes 6.464 and 3.636.
    const float c = std::fabs(std::cos(roll)), s = std::fabs(std::sin(roll));
    const float halfW = (width * c + height * s) / 2 * 1.01f, halfH = (width * s + height * c) / 2 * 1.01f;
    return {eye.x - halfW, eye.y - halfH, 2 * halfW, 2 * halfH};
}

}  // namespace

RenderSystem::RenderSystem(Engine& engine) : _engine(engine) {
    RenderDeviceOptions options;
    options.backend = BackendFor(engine.Options());
    options.width = engine.ScreenWidth();
    options.height = engine.ScreenHeight();
    options.title = engine.Options().identity.windowTitle;
    _device = CreateRenderDevice(options);
    // The list works on the device it is given here, so the device has to exist first.
    _list = std::make_unique<DrawList>(*_device);
    // A window draws new pictures off the main thread; headless frames stay synchronous.
    if (options.backend == RenderBackend::Window && Platform::HasThreads()) engine.Module<RasterWorker>();
    _inputSystem = engine.AddSystem(FramePhase::Input, [this] {
        bool quit = false;
        _device->PumpEvents(_engine.Input(), quit);
        if (quit) _engine.Quit();
    });
    _renderSystem = engine.AddSystem(FramePhase::Render, [this] { RenderFrame(); });
    InstallCameraCallIns(*this, engine);
}

// Both systems' callbacks capture this object, so they must leave the engine before it is gone.
RenderSystem::~RenderSystem() {
    _engine.RemoveSystem(_inputSystem);
    _engine.RemoveSystem(_renderSystem);
}

RenderSystem::HookId RenderSystem::AddPreRenderHook(Delegate<> hook) {
    // Both kinds of hook draw ids from one counter, but each remove method searches its own list
    // only; an id of the other kind removes nothing.
    const HookId id = _nextHookId++;
    _hooks.push_back({id, std::move(hook)});
    return id;
}

void RenderSystem::RemovePreRenderHook(HookId id) {
    std::erase_if(_hooks, [id](const Hook& h) { return h.id == id; });
}

RenderSystem::HookId RenderSystem::AddCameraHook(CameraHook hook) {
    const HookId id = _nextHookId++;
    _cameraHooks.emplace_back(id, std::move(hook));
    return id;
}

// Drawing walks the camera hooks in place, without a copy, so the list must not change from inside
// a camera hook.
void RenderSystem::RemoveCameraHook(HookId id) {
    std::erase_if(_cameraHooks, [id](const auto& h) { return h.first == id; });
}

// A null argument installs a device that draws nothing, so the device pointer is never null.
// Resetting the count makes screenshots wait for a frame from the new device, and a draw still
// owed to the old one is dropped.
void RenderSystem::ReplaceDevice(std::unique_ptr<RenderDevice> device) {
    _device = device ? std::move(device)
                     : std::make_unique<NullRenderDevice>(_engine.ScreenWidth(), _engine.ScreenHeight());
    _list->SetDevice(*_device);
    _framesRendered = 0;
    _drawPending = false;
}

void RenderSystem::RenderFrame() {
    _presentSeconds = 0;  // a frame drawn later on demand, or not at all, showed nothing now
    _shownAtMs = 0;
    RunHooks();
    if (_drawOnDemand) {
        // A flag, not a count: several frames left undrawn come down to one draw, made from the
        // scene as it stands when pixels are asked for.
        _drawPending = true;
        return;
    }
    DrawCameras();
}

void RenderSystem::DrawIfPending() {
    if (_drawPending) {
        _drawPending = false;
        DrawCameras();
    }
    // A frame shown straight in a window cannot be read back: draw the scene again, readable.
    if (_framesRendered > 0 && !_device->KeepsLastFrame()) {
        _device->SetCapture(true);
        // Makes the frame count as not shown, so this pass skips the hold-back of first frames,
        // the frame sink and the shown-frame figures.
        _capturing = true;
        DrawCameras();
        --_framesRendered;  // the same frame, once more
        _capturing = false;
        _device->SetCapture(false);
    }
}

std::vector<std::uint8_t> RenderSystem::ReadPixels() {
    DrawIfPending();
    return _device->ReadPixels();
}

void RenderSystem::RunHooks() {
    // Copy: a hook may add or remove hooks.
    const std::vector<Hook> hooks = _hooks;
    for (const Hook& hook : hooks) {
        // A hook removed by an earlier one in this pass is not called; one added during the pass
        // waits for the next.
        const bool stillThere =
            std::any_of(_hooks.begin(), _hooks.end(), [&](const Hook& h) { return h.id == hook.id; });
        if (!stillThere) continue;
        try {
            hook.call.CallIfLive();
        } catch (const std::exception& e) {
            Console::Error(std::string("A pre-render hook failed: ") + e.what());
        }
    }
}

void RenderSystem::DrawCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : _engine.FindAll<Camera>())
        if (camera->Enabled()) cameras.push_back(camera);
    // Lower depths are drawn first and end up underneath; cameras of equal depth keep the order
    // the engine lists them in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    _drawnMeshes = 0;
    _list->BeginFrame();
    for (const Camera* camera : cameras) DrawCamera(*camera);
    for (const auto& [id, hook] : _cameraHooks) hook.overlay.CallIfLive(*_list);
    // A window shows nothing until there is something to show, and the scenes the start asks for
    // are in (the start scene is built at the end of the first frame, the scene it loads at the
    // end of the next): its first frame on screen is a whole one.
    const bool shown = _device->HasWindow() && !_capturing;
    if (shown && _framesShown == 0 && (_list->FrameEmpty() || _engine.SceneLoadPending())) {
        // Returning here leaves both frame counters alone, so the same test is made again next
        // frame and a screenshot still reports that nothing was drawn.
        _list->DiscardFrame();
        // A scene is put in place at this frame's end: the frame that shows it need not wait. (A
        // window with nothing to draw at all keeps its pace.)
        if (_engine.SceneLoadPending()) _engine.SkipFramePacing();
        return;
    }
    const auto presentStart = std::chrono::steady_clock::now();
    if (_shownFrameSink && shown) {
        // The frame has to be finished before its pixels are read for the sink, and read before it
        // is presented. The time this takes is part of the present time.
        _list->FinishFrame();
        _shownFrameSink.CallIfLive(_engine.FrameCount(),
                                   _list->ReadRegion({0, 0, _device->Width(), _device->Height()}));
    }
    _list->EndFrame();
    const auto presentEnd = std::chrono::steady_clock::now();
    _presentSeconds = std::chrono::duration<double>(presentEnd - presentStart).count();
    ++_framesRendered;
    if (shown) {
        ++_framesShown;
        _shownAtMs = std::chrono::duration<double, std::milli>(presentEnd.time_since_epoch()).count();
    }
}

void RenderSystem::DrawCamera(const Camera& camera) {
    const ViewportRect vp = camera.PixelViewport();
    const float wupp = camera.WorldUnitsPerPixel();
    // An empty viewport or scale leaves before any of this camera's hooks run, and keeps the
    // division by the scale below valid.
    if (vp.width <= 0 || vp.height <= 0 || wupp <= 0) return;
    const float screenH = static_cast<float>(_device->Height());
    // The camera's viewport counts y from the bottom. On a 720 pixel screen, the lower half (y 0,
    // height 360) becomes device y 360.
    const WorldRect viewport{vp.x, screenH - (vp.y + vp.height), vp.width, vp.height};  // device pixels
    // Edges are rounded, not sizes, so neighbouring viewports meet without gap or overlap: halves
    // of a 1001 pixel screen split at 500.5 become 0 to 501 and 501 to 1001.
    const int left = static_cast<int>(std::lround(viewport.x)),
              top = static_cast<int>(std::lround(viewport.y));
    const PixelRect pixels{left, top, static_cast<int>(std::lround(viewport.x + viewport.width)) - left,
                           static_cast<int>(std::lround(viewport.y + viewport.height)) - top};
    for (const auto& [id, hook] : _cameraHooks) hook.before.CallIfLive(camera);
    if (camera.ClearFlags() == CameraClear::SolidColor) _list->Clear(camera.Background(), pixels);
    for (const auto& [id, hook] : _cameraHooks) hook.draw.CallIfLive(camera, *_list, pixels);

    _meshes.clear();
    _drawOrder.clear();
    const Vec3 eye = camera.GetTransform().Position();
    // The world turns against the camera, hence the minus. With the camera at 90 degrees the sine
    // is -1, and a point straight above the eye appears to its right.
    const float roll = -camera.GetTransform().Rotation().ToEuler().z * DegToRad;
    const DrawContext context{camera, wupp};
    Collect(camera.CullingMask(), ViewOf(eye, roll, vp.width * wupp, vp.height * wupp), context);
    // Only the order is compared, so meshes of equal order stay in the sequence they were
    // collected in. Sorting index pairs leaves the meshes themselves in place.
    std::stable_sort(_drawOrder.begin(), _drawOrder.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    const Projection project{
        eye.x,  eye.y, std::cos(roll), std::sin(roll), 1.0f / wupp, vp.x + vp.width / 2, vp.y + vp.height / 2,
        screenH};
    const bool fullScreen = viewport.x <= 0 && viewport.y <= 0 && viewport.width >= _device->Width() &&
                            viewport.height >= screenH;
    for (const auto& [order, index] : _drawOrder) {
        DrawMesh& mesh = _meshes[index];
        // Fully transparent (a tap area, a faded-out picture): blending it changes no pixel.
        if (std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                        [](const DrawVertex& v) { return v.color.a <= 0; }))
            continue;
        for (DrawVertex& v : mesh.vertices) v.position = project.Apply(v.position);
        if (mesh.clip) {
            const WorldRect& c = *mesh.clip;
            // A clip must end up upright in device pixels, so the box around its four projected
            // corners is taken. Under roll this is larger than the clip itself: a 100 pixel square
            // at 45 degrees gives about 141 by 141. The minimum and maximum also put the origin
            // back at the upper left after the y flip.
            const Vec2 corners[4] = {project.Apply({c.x, c.y}), project.Apply({c.x + c.width, c.y}),
                                     project.Apply({c.x, c.y + c.height}),
                                     project.Apply({c.x + c.width, c.y + c.height})};
            float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
            for (const Vec2& p : corners) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y),
                y1 = std::max(y1, p.y);
            }
            mesh.clip = Intersect({x0, y0, x1 - x0, y1 - y0}, viewport);
        } else if (!fullScreen) {
            mesh.clip = viewport;
        }
        _list->Draw(mesh);
        ++_drawnMeshes;
    }
    _meshes.clear();
    for (const auto& [id, hook] : _cameraHooks) hook.after.CallIfLive(camera, *_list, pixels);
}

void RenderSystem::Collect(std::uint32_t mask, const WorldRect& view, const DrawContext& context) {
    // Active renderables in hierarchy order, from the engine's lists rather than a walk of the tree.
    for (Renderable* renderable : _engine.FindAll<Renderable>()) {
        const SceneObject& object = renderable->Owner();
        if (!(mask & Layers::Mask(object.Layer())) || !renderable->Enabled()) continue;
        // A renderable that reports no bounds is never culled.
        if (WorldRect bounds; renderable->CullBounds(bounds) && !Overlaps(bounds, view)) continue;
        const std::size_t before = _meshes.size();
        try {
            renderable->CollectDraws(context, _meshes);
        } catch (const std::exception& e) {
            // Drops the meshes added before the failure, so no half-built renderable is drawn. It
            // is tried again every time, but logged once per instance.
            _meshes.resize(before);
            if (_failedRenderables.insert(renderable->InstanceId()).second)
                Console::Error("Cannot draw " + renderable->ToString() + " on '" + object.Name() +
                               "': " + e.what());
        }
        const int order = renderable->DrawOrder().sortingOrder;
        // Every mesh of a renderable shares its order: with 5 meshes before, 8 after and order 2,
        // the pairs are (2, 5), (2, 6) and (2, 7).
        for (std::size_t i = before; i < _meshes.size(); ++i) _drawOrder.emplace_back(order, i);
    }
}

}  // namespace Stage

namespace Stage {

std::int64_t RenderSystem::PixelsDrawn() const {
    return _list->PixelsDrawn();
}

std::int64_t RenderSystem::PixelsBlended() const {
    return _list->PixelsBlended();
}

bool RenderSystem::SaveScreenshot(const std::string& path, std::string& error) {
    DrawIfPending();
    // Tested after the pending draw, which may itself supply the first frame.
    if (_framesRendered == 0) {
        error = "cannot write " + path + ": no frame has been drawn yet";
        return false;
    }
    return _device->SavePng(path, error);
}

}  // namespace Stage

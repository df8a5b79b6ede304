#pragma once
// RenderSystem: the engine module that draws every frame. In the Render phase it runs the
// pre-render hooks (canvases lay themselves out there), then every enabled camera of the loaded
// scenes in order of depth: it clears the camera's viewport as its flags say, asks the
// renderables on the camera's layers for their meshes, sorts them by sorting order (hierarchy
// order among equals: scene roots depth first, children by sibling index), projects them to
// screen pixels and draws them. The last frame stays readable for screenshots.
//
// Made on first use: engine.Module<RenderSystem>(). It picks its device from the engine's
// options (headless: offscreen software, pixel-exact; otherwise a window whose events it pumps
// in the Input phase). A run nobody watches can draw on demand: every frame is still laid out,
// but drawn only when its pixels are read.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/RenderDevice.h"

namespace Stage {

class Camera;

class RenderSystem : public EngineModule {
public:
    using HookId = std::uint64_t;

    /// Throws InvalidOperationError when a window was asked for and none can be opened.
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;

    /// A call at the start of every render pass, before any camera draws, in the order added
    /// (skipped once its receiver is destroyed).
    /// It may change the scene (lay out, move objects); it may not remove other hooks' owners'
    /// modules. Returns an id for RemovePreRenderHook.
    HookId AddPreRenderHook(Delegate<> hook);
    void RemovePreRenderHook(HookId id);

    /// Calls around each camera's drawing (3D meshes, camera call-ins, post-processing): `before`
    /// ahead of its clear, `draw` after the clear and before its 2D renderables, `after` once the
    /// camera is drawn, `overlay` once after every camera. Any may be empty; `viewport` is in
    /// device pixels. Hooks may not add or remove hooks while they run. A hook whose receiver is
    /// destroyed is skipped.
    struct CameraHook {
        Delegate<const Camera&> before;
        Delegate<const Camera&, RenderDevice&, const PixelRect&> draw;  // viewport
        Delegate<const Camera&, RenderDevice&, const PixelRect&> after;
        Delegate<RenderDevice&> overlay;
    };
    HookId AddCameraHook(CameraHook hook);
    void RemoveCameraHook(HookId id);

    RenderDevice& Device() { return *_device; }
    /// Swaps the back end (a test asking for the null device, say); null gives the null device.
    void ReplaceDevice(std::unique_ptr<RenderDevice> device);
    int ScreenWidth() const { return _device->Width(); }
    int ScreenHeight() const { return _device->Height(); }

    /// Lays out and draws one whole frame now; the Render phase calls it once per frame. In a
    /// window no frame is shown until one has something drawn and no scene load waiting.
    void RenderFrame();

    /// When on, the Render phase runs the pre-render hooks but leaves drawing to the first read
    /// of that frame's pixels (SaveScreenshot, ReadPixels), which draws the scene as it stands.
    void SetDrawOnDemand(bool onDemand) { _drawOnDemand = onDemand; }
    bool DrawOnDemand() const { return _drawOnDemand; }

    /// Writes the last frame as a PNG. False, with the reason in `error`, when nothing was
    /// drawn yet or the file cannot be written.
    bool SaveScreenshot(const std::string& path, std::string& error);
    /// The last frame as RGBA8, rows top first.
    std::vector<std::uint8_t> ReadPixels();
    /// Meshes handed to the device in the last frame.
    std::size_t DrawnMeshCount() const { return _drawnMeshes; }
    std::int64_t FramesRendered() const { return _framesRendered; }
    /// Pixels the last frame drew (clears included), and how many of them were blended: figures
    /// of the draw list, which leaves out what cannot show.
    std::int64_t PixelsDrawn() const;
    std::int64_t PixelsBlended() const;
    /// Windowed: each frame's pixels (design size, RGBA8) just before it is shown, with its frame
    /// number, for benchmarks that look for the first whole frame. Reading them back costs time.
    using ShownFrameSink = Delegate<std::int64_t, const std::vector<std::uint8_t>&>;  // frame, pixels
    void SetShownFrameSink(ShownFrameSink sink) { _shownFrameSink = std::move(sink); }
    /// Seconds the last frame spent showing itself (a window's present, its wait for the
    /// display's refresh included): time the main thread waited rather than worked.
    double LastPresentSeconds() const { return _presentSeconds; }
    /// When the last frame's present ended, in milliseconds of the steady clock (the one a
    /// benchmark starts the process by), when the window showed it; 0 when it showed nothing.
    double LastShownAtMs() const { return _shownAtMs; }

private:
    struct Hook {
        HookId id;
        Delegate<> call;
    };

    void RunHooks();
    void DrawCameras();
    /// On demand: draws the current frame unless it was drawn already.
    void DrawIfPending();
    void DrawCamera(const Camera& camera);
    /// This camera's meshes: the renderables on its layers whose bounds meet its view.
    void Collect(std::uint32_t mask, const WorldRect& view, const struct DrawContext& context);

    Engine& _engine;
    std::unique_ptr<RenderDevice> _device;
    std::unique_ptr<class DrawList> _list;  // what everything draws through, over _device
    ShownFrameSink _shownFrameSink;
    Engine::SystemId _renderSystem = 0;
    Engine::SystemId _inputSystem = 0;
    std::vector<Hook> _hooks;
    std::vector<std::pair<HookId, CameraHook>> _cameraHooks;
    HookId _nextHookId = 1;
    std::vector<DrawMesh> _meshes;                        // this camera's meshes, collection order
    std::vector<std::pair<int, std::size_t>> _drawOrder;  // sorting order, index into _meshes
    std::set<std::uint64_t> _failedRenderables;           // reported once each
    std::size_t _drawnMeshes = 0;
    std::int64_t _framesRendered = 0;
    std::int64_t _framesShown = 0;  // in a window
    double _presentSeconds = 0;
    double _shownAtMs = 0;
    bool _drawOnDemand = false;
    bool _drawPending = false;
    bool _capturing = false;  // drawing a shown frame again, readable
};

}  // namespace Stage

/*
 * Turns the render system's camera hooks into call-ins on components. After a camera has drawn,
 * the components on its object are told first, then its viewport is passed through those that want
 * the picture, and last the engine delivers its after-scene call-in. The overlay hook delivers the
 * GUI call-in inside a GUI pass. The state kept between frames is the image chain's bitmaps, which
 * live as long as the installed hook.
 */
#include "engine/render/internal/CameraCallIns.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/CallIns.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Gui.h"
#include "engine/render/RenderSystem.h"

namespace Stage {
namespace {

/// The active, enabled components of the camera's object, held so call-ins may destroy them.
std::vector<Ref<Component>> CameraComponents(const Camera& camera) {
    // A snapshot: activity is tested here, while the loops over the result test only whether a
    // component still exists.
    std::vector<Ref<Component>> out;
    for (Component* c : camera.Owner().GetAll<Component>())
        if (c->IsActiveAndEnabled()) out.emplace_back(c);
    return out;
}

/// Post-processing: the viewport's picture goes through every component that asks for it, the
/// output of one the input of the next, and the last output replaces the viewport.
class ImageChain {
public:
    void Run(const Camera& camera, RenderDevice& device, const PixelRect& viewport) {
        std::vector<Ref<Component>> wanting;
        for (const Ref<Component>& c : CameraComponents(camera))
            if (CallIns::WantsRenderImage(*c)) wanting.push_back(c);
        // Leaving here spares cameras without post-processing the read back from the device.
        if (wanting.empty()) return;
        std::vector<std::uint8_t> pixels = device.ReadRegion(viewport);
        if (pixels.empty()) return;
        auto source = std::make_unique<Bitmap>(viewport.width, viewport.height, std::move(pixels));
        for (const Ref<Component>& c : wanting) {
            // A component destroyed by an earlier one is skipped, and the picture passes unchanged
            // to the next.
            if (!c) continue;
            auto destination = std::make_unique<Bitmap>(viewport.width, viewport.height);
            CallIns::RenderImage(*c, *source, *destination);
            // Whatever the component left in its destination is now the picture, even if it wrote
            // nothing there.
            source = std::move(destination);
        }
        PutBack(camera, device, viewport, *source);
    }

private:
    void PutBack(const Camera& camera, RenderDevice& device, const PixelRect& viewport,
                 const Bitmap& picture) {
        // One bitmap per camera, so the device keeps one texture and only uploads the pixels.
        std::shared_ptr<Bitmap>& kept = _pictures[camera.InstanceId()];
        // A changed viewport size needs a new bitmap, since the write below covers exactly the
        // picture's size.
        if (!kept || kept->Width() != picture.Width() || kept->Height() != picture.Height())
            kept = std::make_shared<Bitmap>(picture.Width(), picture.Height());
        kept->Write(0, 0, picture.Width(), picture.Height(), picture.Pixels().data());
        // Wipes the unprocessed scene, so it cannot show through where the new picture is
        // transparent.
        device.Clear(Color::Black(), viewport);
        DrawMesh quad;
        quad.bitmap = kept;
        const auto x = static_cast<float>(viewport.x), y = static_cast<float>(viewport.y);
        const auto w = static_cast<float>(viewport.width), h = static_cast<float>(viewport.height);
        quad.AddQuad({x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}, Color::White());
        device.Draw(quad);
    }

    std::unordered_map<std::uint64_t, std::shared_ptr<Bitmap>> _pictures;
};

}  // namespace

void InstallCameraCallIns(RenderSystem& render, Engine& engine) {
    // Shared with the hook below, which keeps the chain and its bitmaps alive after this function
    // returns.
    auto chain = std::make_shared<ImageChain>();
    RenderSystem::CameraHook hook;
    hook.before = [](const Camera& camera) {
        for (const Ref<Component>& c : CameraComponents(camera))
            if (c) CallIns::BeforeCameraRender(*c);
    };
    // The engine is captured by reference and must outlive the hooks.
    hook.after = [&engine, chain](const Camera& camera, RenderDevice& device, const PixelRect& viewport) {
        for (const Ref<Component>& c : CameraComponents(camera))
            if (c) CallIns::AfterCameraRender(*c);
        chain->Run(camera, device, viewport);
        // Comes after the chain, so receivers find the processed picture already in the viewport.
        engine.DeliverRecurring(RecurringCallIn::AfterSceneRender);
    };
    hook.overlay = [&engine](RenderDevice& device) {
        Gui::RunPass(device, [&engine] { engine.DeliverRecurring(RecurringCallIn::Gui); });
    };
    render.AddCameraHook(std::move(hook));
}

}  // namespace Stage

/*
 * Fits each root canvas to the screen and its camera, then carries layout and layer down through
 * its active children. The root is placed first because the rects below are laid out against it.
 * LayoutForPass climbs from any canvas to its root and remembers the pass there, so graphics
 * sharing a root trigger one layout; LayoutAll neither reads nor sets that mark.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/internal/UiDriver.h"

namespace Stage {
namespace {

void LayOutBelow(SceneObject& object, int layer) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        // Skips the whole subtree, which keeps its old layout and layer until it is active again.
        if (!child.ActiveSelf()) continue;
        if (auto* rect = dynamic_cast<UiRect*>(&child.GetTransform())) rect->ApplyLayout();
        // Graphics already on the canvas's layer need no look-up, and that is nearly all of them.
        if (child.Layer() != layer && child.Get<Graphic>() != nullptr) child.SetLayer(layer);
        LayOutBelow(child, layer);
    }
}

float SafeDiv(float a, float b) {
    // A parent scale near zero leaves the value undivided rather than producing an infinite scale.
    return std::fabs(b) > 1e-12f ? a / b : a;
}

}  // namespace

void Canvas::OnSetUp() {
    // Layout does nothing without a UiRect, so a plain transform is swapped for one.
    if (dynamic_cast<UiRect*>(&GetTransform()) == nullptr) Owner().ReplaceTransform<UiRect>();
    Engine::Current().Module<UiDriver>();
}

void Canvas::SetRenderCamera(Camera* camera) {
    _camera = camera;
}

int Canvas::SortingOrder() const {
    return _sortingOrder;
}

float Canvas::ScaleFactor() const {
    if (const auto* scaler = Owner().Get<CanvasScaler>(); scaler && scaler->Enabled())
        return scaler->ScaleFactorFor(ScreenSize());
    return _scaleFactor;
}

Vec2 Canvas::ScreenSize() {
    const Engine& engine = Engine::Current();
    return {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight())};
}

Canvas* Canvas::Of(const SceneObject& object) {
    // Disabled canvases are passed over, so a canvas below a disabled one can still count as a
    // root.
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent())
        if (auto* canvas = o->Get<Canvas>(); canvas && canvas->IsActiveAndEnabled()) return canvas;
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Owner().Parent();
    // Searches from the parent, since starting at the owner would find this canvas itself.
    return parent == nullptr || Of(*parent) == nullptr;
}

Canvas* Canvas::RootCanvas() const {
    auto* root = const_cast<Canvas*>(this);
    while (!root->IsRootCanvas()) root = Of(*root->Owner().Parent());
    return root;
}

Camera* Canvas::EventCamera() const {
    if (_renderMode == CanvasRenderMode::ScreenSpaceCamera)
        if (Camera* camera = _camera.Get(); camera && camera->IsActiveAndEnabled()) return camera;
    // Overlay, or a camera canvas whose camera is gone: cover the main camera's view.
    return Camera::Main();
}

void Canvas::PlaceRoot(UiRect& rect) {
    const float scale = ScaleFactor();
    const Vec2 screen = ScreenSize();
    // Setters lay the children out at once; skip them when nothing changes (the usual case).
    const Vec2 centre{0.5f, 0.5f};
    if (!(rect.AnchorMin() == centre) || !(rect.AnchorMax() == centre)) rect.SetAnchors(centre, centre);
    if (!(rect.Pivot() == centre)) rect.SetPivot(centre);
    // A 1920x1080 screen at scale 2 gives 960x540 canvas units.
    const Vec2 size{screen.x / scale, screen.y / scale};
    if (!(rect.SizeDelta() == size)) rect.SetSizeDelta(size);

    float worldScale = scale;
    if (Camera* camera = EventCamera()) {
        const Transform& eye = camera->GetTransform();
        const Quat rotation = eye.Rotation();
        rect.SetPosition(eye.Position() + rotation.Rotate({0, 0, _planeDistance}));
        rect.SetRotation(rotation);
        // At 0.01 world units per pixel and scale 2, one canvas unit spans 0.02 world units.
        worldScale = camera->WorldUnitsPerPixel() * scale;
    } else {
        // The pivot is central, so half the screen size puts the lower left corner at the origin.
        rect.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
        rect.SetRotation(Quat::Identity());
    }
    // Cancels the parent's scale: for a wanted 0.02 under a parent scaled by 2, the local scale is
    // 0.01.
    const Transform* parent = rect.Parent();
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
    rect.SetLocalScale({SafeDiv(worldScale, parentScale.x), SafeDiv(worldScale, parentScale.y),
                        SafeDiv(worldScale, parentScale.z)});
}

void Canvas::Layout() {
    if (!IsActiveAndEnabled() || !IsRootCanvas()) return;
    auto* rect = dynamic_cast<UiRect*>(&GetTransform());
    if (rect == nullptr) return;
    PlaceRoot(*rect);
    LayOutBelow(Owner(), Owner().Layer());
}

void Canvas::LayoutForPass(std::uint64_t pass) {
    Canvas* root = RootCanvas();
    // The mark starts at 0, so pass 0 counts as already laid out. It is set before Layout runs,
    // which makes a repeated call in the same pass return at once.
    if (root->_laidOutPass == pass) return;
    root->_laidOutPass = pass;
    root->Layout();
}

void Canvas::LayoutAll() {
    for (Canvas* canvas : Engine::Current().FindAll<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvas->Layout();
}

}  // namespace Stage

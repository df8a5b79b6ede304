/*
 * Common base behaviour of drawn UI elements: colour fades, hit tests and the path from mesh to
 * draw list. OnFrame advances two independent fades whose tints DrawnColor multiplies into the
 * graphic's own colour. CollectDraws brings the layout up to date, builds the parts, lets the
 * modifiers change them in local space, and only then moves the vertices to world space and
 * attaches the clip. HitTest applies the same clip, so clipped-away areas take no pointer hits.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/internal/UiDriver.h"

namespace Stage {
namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool ClipContains(const WorldRect& clip, Vec3 world) {
    return world.x >= clip.x && world.y >= clip.y && world.x <= clip.x + clip.width &&
           world.y <= clip.y + clip.height;
}

}  // namespace

void Graphic::OnSetUp() {
    if (const Canvas* canvas = GetCanvas()) Owner().SetLayer(canvas->RootCanvas()->Owner().Layer());
}

UiRect* Graphic::GetUiRect() const {
    return dynamic_cast<UiRect*>(&GetTransform());
}

Rect Graphic::LocalRect() const {
    if (const UiRect* rect = GetUiRect()) return rect->GetRect();
    // With a plain transform the graphic counts as a 100 by 100 square centred on its origin.
    return {-50, -50, 100, 100};
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::Of(Owner());
}

void Graphic::CrossFadeColor(Color target, float duration) {
    // Jumps straight to the target. This also keeps a zero duration out of the division in
    // Advance.
    if (duration <= 0 || !IsActiveAndEnabled()) {
        _tint = target;
        _fade.active = false;
        return;
    }
    // Starts from the tint as it is now, so a fade that replaces a running one continues without a
    // jump.
    _fade = {_tint, target, 0, duration, true};
}

void Graphic::CrossFadeAlpha(float alpha, float duration) {
    // DrawnColor reads only the alpha of this tint, so the white has no effect and a colour fade
    // can run alongside.
    const Color target{1, 1, 1, alpha};
    if (duration <= 0 || !IsActiveAndEnabled()) {
        _alphaTint = target;
        _alphaFade.active = false;
        return;
    }
    _alphaFade = {_alphaTint, target, 0, duration, true};
}

void Graphic::Advance(Fade& fade, Color& value, float dt) {
    if (!fade.active) return;
    fade.elapsed += dt;
    // The clamp makes a late frame land on the target: 0.6 s into a 0.5 s fade gives 1, not 1.2.
    const float t = std::clamp(fade.elapsed / fade.duration, 0.0f, 1.0f);
    value = Mix(fade.from, fade.to, t);
    if (t >= 1) fade.active = false;
}

void Graphic::OnFrame() {
    const auto dt = static_cast<float>(Engine::Current().UnscaledDeltaTime());
    Advance(_fade, _tint, dt);
    Advance(_alphaFade, _alphaTint, dt);
}

Color Graphic::DrawnColor() const {
    const Color c = GetColor();
    // A colour alpha of 0.8 with both tint alphas at 0.5 draws at 0.2.
    return {c.r * _tint.r, c.g * _tint.g, c.b * _tint.b, c.a * _tint.a * _alphaTint.a};
}

bool Graphic::HitTest(Vec2 screen, const Camera* camera) const {
    Vec2 local;
    if (const UiRect* rect = GetUiRect()) {
        if (!rect->ScreenToLocalPoint(screen, camera, local)) return false;
    } else {
        const Vec3 world = camera ? camera->ScreenToWorldPoint(screen) : Vec3{screen.x, screen.y, 0};
        const Vec3 p = GetTransform().WorldToLocal().TransformPoint(world);
        local = {p.x, p.y};
    }
    if (!LocalRect().Contains(local)) return false;
    // The clip rectangle is in world space, so it is tested against the world point and not the
    // local one; its edges count as inside.
    if (const auto clip = RectClip::ClipFor(Owner())) {
        const Vec3 world = camera ? camera->ScreenToWorldPoint(screen) : Vec3{screen.x, screen.y, 0};
        if (!ClipContains(*clip, world)) return false;
    }
    return true;
}

void Graphic::BuildMeshParts(std::vector<DrawMesh>& parts, float pixelsPerUnit) {
    parts.emplace_back();
    BuildMesh(parts.back(), pixelsPerUnit);
}

std::vector<DrawMesh> Graphic::BuildModifiedMeshes(float pixelsPerUnit) {
    std::vector<DrawMesh> parts;
    BuildMeshParts(parts, pixelsPerUnit);
    // Modifiers run in the order GetAll gives them, each over all parts, so a later one works on
    // what earlier ones produced.
    for (MeshModifier* modifier : Owner().GetAll<MeshModifier>()) {
        if (!modifier->Enabled()) continue;
        for (DrawMesh& part : parts) modifier->ModifyMesh(part);
    }
    return parts;
}

DrawMesh Graphic::BuildModifiedMesh(float pixelsPerUnit) {
    // Only the first part is returned; graphics that build several need BuildModifiedMeshes.
    std::vector<DrawMesh> parts = BuildModifiedMeshes(pixelsPerUnit);
    return parts.empty() ? DrawMesh{} : std::move(parts.front());
}

void Graphic::CollectDraws(const DrawContext& context, std::vector<DrawMesh>& out) {
    // Must come before the placement is read, since layout can still move or resize the element.
    if (Canvas* canvas = GetCanvas()) canvas->LayoutForPass(UiDriver::RenderPass());
    const Transform& placement = GetTransform();
    const float scale = std::fabs(RasterScale(placement).y);
    const float perPixel = context.worldUnitsPerPixel > 0 ? context.worldUnitsPerPixel : 1.0f;
    // A scale of 2 at 0.5 world units per pixel gives 4 pixels per unit. The absolute value above
    // keeps a mirrored element's density positive, and a zero scale falls back to 1.
    const float pixelsPerUnit = scale > 0 ? scale / perPixel : 1.0f;
    std::vector<DrawMesh> parts = BuildModifiedMeshes(pixelsPerUnit);
    const Mat4 toWorld = placement.LocalToWorld();
    const std::optional<WorldRect> clip = RectClip::ClipFor(Owner());
    for (DrawMesh& part : parts) {
        if (part.vertices.empty() || part.indices.empty()) continue;
        for (DrawVertex& v : part.vertices) {
            const Vec3 world = toWorld.TransformPoint({v.position.x, v.position.y, 0});
            v.position = {world.x, world.y};
        }
        if (clip) part.clip = *clip;
        out.push_back(std::move(part));
    }
}

SortKey Graphic::DrawOrder() const {
    const Canvas* canvas = GetCanvas();
    // Without a canvas the graphic sorts as order 0.
    return {canvas ? canvas->SortingOrder() : 0};
}

}  // namespace Stage

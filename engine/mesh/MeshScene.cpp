/*
 * Turns the listed renderers' meshes into one flat list of shaded screen triangles per camera and
 * keeps their visible flags current. Two callbacks registered in the constructor drive it: the
 * camera hook calls Draw, where AddRenderer fills _triangles by way of the scratch buffer _view
 * and the sorted result leaves through _mesh; the render-phase system calls UpdateVisibility. Both
 * walk _renderers, which MeshRenderer fills and empties through Add and Remove. Its entries are
 * Refs that can go dead, so both walks check them, and the visibility pass sweeps them out at its
 * end.
 */
#include "engine/mesh/MeshScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CallIns.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/internal/CameraView.h"

namespace Stage {
namespace {

/// The matrix from an object's space into a camera's view space.
Mat4 ViewMatrix(const CameraView& view) {
    // The right-hand factor applies first: points are moved so the eye is the origin, then turned.
    return Mat4::Compose({}, view.inverseRotation, Vec3::One()) *
           Mat4::Compose(-view.eye, Quat::Identity(), Vec3::One());
}

// How far past the viewport's edges triangles may reach before they are cut: keeps projected
// coordinates small (the software rasteriser loses triangles that reach thousands of pixels out)
// without cutting every triangle that crosses an edge.
constexpr float kGuardBand = 1.5f;
constexpr int kMaxCorners = 9;  // a triangle cut by five planes

/// Cuts a convex polygon (view space) to the side of a plane where `distance` is not negative.
template <class Distance>
int ClipAgainst(const Vec3* in, int count, Vec3* out, Distance&& distance) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Vec3& a = in[i];
        const Vec3& b = in[(i + 1) % count];
        const float da = distance(a), db = distance(b);
        if (da >= 0) out[kept++] = a;
        // The signs differ here, so da - db cannot be zero. With da = 1 and db = -3 the new corner
        // lies 1 / 4 of the way from a to b.
        if ((da >= 0) != (db >= 0)) out[kept++] = a + (b - a) * (da / (da - db));
    }
    return kept;
}

/// Cuts a triangle to the near plane and the guard band around the view; returns the corners.
int ClipToView(const Vec3 corners[3], const CameraView& view, Vec3 out[kMaxCorners]) {
    Vec3 a[kMaxCorners], b[kMaxCorners];
    std::copy(corners, corners + 3, a);
    int count = 3;
    const float w = view.halfWidth * kGuardBand, h = view.halfHeight * kGuardBand;
    // The visible half extents grow with depth in perspective and are constant in orthographic
    // views. Multiplying by z instead of dividing by it keeps the distances linear, as the
    // interpolation in ClipAgainst needs.
    const auto reach = [&](const Vec3& v) { return view.orthographic ? 1.0f : v.z; };
    // ClipAgainst reads one buffer while it writes the other, so a and b swap roles at each cut.
    // Orthographic views get no near cut, and the copy lets the side cuts start from b either way.
    if (!view.orthographic)
        count = ClipAgainst(a, count, b, [&](const Vec3& v) { return v.z - view.nearClip; });
    else
        std::copy(a, a + count, b);
    count = ClipAgainst(b, count, a, [&](const Vec3& v) { return v.x * view.scale + w * reach(v); });
    count = ClipAgainst(a, count, b, [&](const Vec3& v) { return w * reach(v) - v.x * view.scale; });
    count = ClipAgainst(b, count, a, [&](const Vec3& v) { return v.y * view.scale + h * reach(v); });
    count = ClipAgainst(a, count, out, [&](const Vec3& v) { return h * reach(v) - v.y * view.scale; });
    return count;
}

Color Shade(Color base, bool lit, float brightness) {
    if (!lit) return base;
    return {base.r * brightness, base.g * brightness, base.b * brightness, base.a};
}

bool CameraShows(const Camera& camera, const SceneObject& object) {
    return (camera.CullingMask() & Layers::Mask(object.Layer())) != 0;
}

std::vector<Camera*> EnabledCameras(Engine& engine) {
    std::vector<Camera*> cameras;
    for (Camera* camera : engine.FindAll<Camera>())
        if (camera->Enabled()) cameras.push_back(camera);
    return cameras;
}

}  // namespace

MeshScene::MeshScene(Engine& engine) : _engine(engine), _lightDirection(Normalized({0.3f, -1.0f, 0.5f})) {
    RenderSystem& render = engine.Module<RenderSystem>();
    RenderSystem::CameraHook hook;
    hook.draw = [this](const Camera& camera, RenderDevice& device, const PixelRect& viewport) {
        Draw(camera, device, viewport);
    };
    _hook = render.AddCameraHook(std::move(hook));
    // Added after the render system's own system: runs once the frame is drawn.
    _visibilitySystem = engine.AddSystem(FramePhase::Render, [this] { UpdateVisibility(); });
}

// Both callbacks capture this, so they have to be withdrawn before the scene goes away.
MeshScene::~MeshScene() {
    _engine.RemoveSystem(_visibilitySystem);
    if (RenderSystem* render = _engine.FindModule<RenderSystem>()) render->RemoveCameraHook(_hook);
}

void MeshScene::SetLightDirection(Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    // A direction that normalizes to zero length is ignored and the previous light stays.
    if (unit.Length() > 0) _lightDirection = unit;
}

void MeshScene::SetAmbient(float ambient) {
    _ambient = std::clamp(ambient, 0.0f, 1.0f);
}

void MeshScene::Add(MeshRenderer& renderer) {
    // A second entry would draw the mesh twice.
    if (std::find(_renderers.begin(), _renderers.end(), &renderer) == _renderers.end())
        _renderers.emplace_back(&renderer);
}

void MeshScene::Remove(MeshRenderer& renderer) {
    // Reset without a call-in; a renderer enabled again starts as not visible and is reported once
    // a camera sees it.
    renderer._visible = false;
    std::erase_if(_renderers, [&](const Ref<MeshRenderer>& r) { return !r || r.Get() == &renderer; });
}

void MeshScene::Draw(const Camera& camera, RenderDevice& device, const PixelRect& viewport) {
    _drawnTriangles = 0;
    if (_renderers.empty()) return;
    const CameraView view = CameraView::Of(camera);
    if (view.scale <= 0) return;
    const float screenHeight = static_cast<float>(device.Height());
    _triangles.clear();
    for (const Ref<MeshRenderer>& ref : _renderers) {
        MeshRenderer* renderer = ref.Get();
        if (renderer && renderer->IsActiveAndEnabled() && CameraShows(camera, renderer->Owner()))
            AddRenderer(*renderer, view, screenHeight);
    }
    // Far triangles come first so that nearer ones paint over them: depth 5 is drawn before depth
    // 2. Equal depths keep the order in which they were added.
    std::stable_sort(_triangles.begin(), _triangles.end(),
                     [](const Triangle& a, const Triangle& b) { return a.depth > b.depth; });
    _mesh.vertices.clear();
    _mesh.indices.clear();
    _mesh.vertices.reserve(_triangles.size() * 3);
    _mesh.indices.reserve(_triangles.size() * 3);
    for (const Triangle& t : _triangles)
        for (const DrawVertex& v : t.v) {
            // The size before the push is the index this vertex is about to get. Corners are not
            // shared between triangles, so the indices simply run 0, 1, 2 and on.
            _mesh.indices.push_back(static_cast<int>(_mesh.vertices.size()));
            _mesh.vertices.push_back(v);
        }
    _mesh.clip = WorldRect{static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                           static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
    _drawnTriangles = _triangles.size();
    if (!_triangles.empty()) device.Draw(_mesh);
}

// Draws the whole mesh with the first material only. The bounds test comes before the per-vertex
// work, so a mesh out of view costs no transforms.
void MeshScene::AddRenderer(MeshRenderer& renderer, const CameraView& view, float screenHeight) {
    const MeshFilter* filter = renderer.Filter();
    const auto material = renderer.SharedMaterial();
    if (!filter || !filter->SharedMesh() || !material) return;
    const std::optional<Bounds> bounds = renderer.WorldBounds();
    if (!bounds || !view.MaySee(bounds->Min(), bounds->Max())) return;
    const Mesh& mesh = *filter->SharedMesh();
    const Mat4 toView = ViewMatrix(view) * renderer.GetTransform().LocalToWorld();
    // Entries match the mesh's vertices one to one, so its triangle indices apply here unchanged.
    _view.resize(mesh.VertexCount());
    for (std::size_t i = 0; i < mesh.VertexCount(); ++i) _view[i] = toView.TransformPoint(mesh.Vertices()[i]);

    // The light is turned into view space because the face normals below are computed from
    // view-space corners.
    const Vec3 light = view.inverseRotation.Rotate(_lightDirection);
    const Color base = material->GetColor();
    const bool lit = material->Lit();
    const Color colour = material->Transparent() ? base : Color{base.r, base.g, base.b, 1};
    // Screen y is flipped against the device's height: at height 600, y = 100 becomes 500.
    const auto toDevice = [&](Vec3 p) {
        const Vec2 s = view.ViewToScreen(p);
        return Vec2{s.x, screenHeight - s.y};
    };
    const std::vector<int>& indices = mesh.Triangles();
    // An incomplete group at the end is skipped: 7 indices give two triangles.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vec3 corners[3] = {_view[indices[t]], _view[indices[t + 1]], _view[indices[t + 2]]};
        const Vec3 normal = (corners[1] - corners[0]).Cross(corners[2] - corners[0]);
        // Clockwise faces seen from the front face the camera.
        const Vec3 toFace = view.orthographic ? Vec3{0, 0, 1} : corners[0];
        // The eye is the origin, so in perspective corners[0] is itself the line of sight. Corners
        // (0,0,5), (0,1,5), (1,0,5) give the normal (0,0,-1) and a product of -5, so the face
        // stays. Zero means edge-on or without area and is dropped.
        if (normal.Dot(toFace) >= 0) continue;
        // Only triangles wholly past the far plane go; one that crosses it is drawn uncut.
        if (corners[0].z > view.farClip && corners[1].z > view.farClip && corners[2].z > view.farClip)
            continue;
        Vec3 clipped[kMaxCorners];
        const int count = ClipToView(corners, view, clipped);
        if (count < 3) continue;
        // The normal points towards the viewer and the light away from its source, hence the
        // minus. It comes from the uncut triangle, so all its pieces get one shade: ambient 0.35
        // and facing 0.5 give 0.35 + 0.65 * 0.5 = 0.675.
        const float facing = std::max(0.0f, -Normalized(normal).Dot(light));
        const Color shaded = Shade(colour, lit, _ambient + (1 - _ambient) * facing);
        // The cut polygon is convex, so a fan from corner 0 covers it: 5 corners give (0,1,2),
        // (0,2,3) and (0,3,4), each sorted by its own mean depth.
        for (int fan = 1; fan + 1 < count; ++fan) {
            const Vec3 a = clipped[0], b = clipped[fan], c = clipped[fan + 1];
            Triangle tri;
            tri.depth = (a.z + b.z + c.z) / 3;
            tri.v[0] = {toDevice(a), shaded, {}};
            tri.v[1] = {toDevice(b), shaded, {}};
            tri.v[2] = {toDevice(c), shaded, {}};
            _triangles.push_back(tri);
        }
    }
}

void MeshScene::UpdateVisibility() {
    if (_renderers.empty()) return;
    const std::vector<Camera*> cameras = EnabledCameras(_engine);
    std::vector<CameraView> views;
    views.reserve(cameras.size());
    for (const Camera* camera : cameras) views.push_back(CameraView::Of(*camera));
    std::vector<Ref<MeshRenderer>> changed;
    for (const Ref<MeshRenderer>& ref : _renderers) {
        MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        bool seen = false;
        const std::optional<Bounds> bounds = renderer->WorldBounds();
        // Without a mesh, or when inactive, seen stays false, so a renderer that was visible is
        // reported as invisible.
        if (bounds && renderer->IsActiveAndEnabled())
            for (std::size_t i = 0; i < cameras.size() && !seen; ++i)
                seen = CameraShows(*cameras[i], renderer->Owner()) &&
                       views[i].MaySee(bounds->Min(), bounds->Max());
        if (seen != renderer->_visible) {
            renderer->_visible = seen;
            changed.push_back(ref);
        }
    }
    // Delivered after the walk: a call-in may add or remove renderers.
    for (const Ref<MeshRenderer>& ref : changed) {
        MeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        // Read once, so every component here gets the same message even if a call-in changes the
        // flag.
        const bool visible = renderer->_visible;
        const std::vector<Component*> components = renderer->Owner().GetAll<Component>();
        // Held as Refs because one component's call-in may destroy another.
        std::vector<Ref<Component>> targets(components.begin(), components.end());
        for (const Ref<Component>& target : targets)
            if (Component* c = target.Get(); c && c->IsActiveAndEnabled())
                visible ? CallIns::BecameVisible(*c) : CallIns::BecameInvisible(*c);
    }
    std::erase_if(_renderers, [](const Ref<MeshRenderer>& r) { return !r; });
}

}  // namespace Stage

#pragma once
// MeshScene: the engine module behind 3D drawing (engine.Module<MeshScene>(), made by the first
// enabled MeshRenderer). It keeps the enabled mesh renderers and, for each camera, draws every
// mesh it sees after the camera's clear and before its 2D renderables: vertices are placed and
// projected on the CPU, faces turned away are dropped, the rest cut at the near plane and at a
// guard band around the view, faces are lit by one directional light, and all triangles of the
// camera are sorted far to near and handed to the renderer's geometry call as one mesh. After every rendered
// frame it tells renderers' objects which of them became visible or invisible to the cameras.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/render/DrawMesh.h"
#include "engine/render/RenderSystem.h"

namespace Stage {

class Camera;
class MeshRenderer;
struct CameraView;

class MeshScene : public EngineModule {
public:
    explicit MeshScene(Engine& engine);
    ~MeshScene() override;

    /// The direction the light shines in (world space); (0.3, -1, 0.5) by default.
    Vec3 LightDirection() const { return _lightDirection; }
    void SetLightDirection(Vec3 direction);
    /// The share of a lit colour that shadowed faces keep, 0 to 1; 0.35 by default.
    float Ambient() const { return _ambient; }
    void SetAmbient(float ambient);

    std::size_t RendererCount() const { return _renderers.size(); }
    /// Triangles handed to the device for the last camera drawn.
    std::size_t DrawnTriangleCount() const { return _drawnTriangles; }

    /// Renews the visible flags against every enabled camera now and delivers the changes;
    /// the module does this after each rendered frame.
    void UpdateVisibility();

private:
    friend class MeshRenderer;
    struct Triangle {
        float depth;
        DrawVertex v[3];
    };

    void Add(MeshRenderer& renderer);
    void Remove(MeshRenderer& renderer);
    void Draw(const Camera& camera, RenderDevice& device, const PixelRect& viewport);
    void AddRenderer(MeshRenderer& renderer, const CameraView& view, float screenHeight);

    Engine& _engine;
    RenderSystem::HookId _hook = 0;
    Engine::SystemId _visibilitySystem = 0;
    std::vector<Ref<MeshRenderer>> _renderers;
    Vec3 _lightDirection;
    float _ambient = 0.35f;
    std::vector<Triangle> _triangles;  // reused every camera
    std::vector<Vec3> _view;
    DrawMesh _mesh;
    std::size_t _drawnTriangles = 0;
};

}  // namespace Stage

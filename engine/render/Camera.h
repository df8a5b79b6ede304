#pragma once
// Camera: an orthographic view of the 2D world. Cameras draw in order of depth; each clears (or
// not) its viewport and draws the renderables on the layers of its culling mask.
//
// Screen points here are screen pixels with the origin at the lower left and y up, as input events
// are (the window back end turns the window's own pixels round), so a point given here can be
// injected as a tap as it is.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Layers.h"

namespace Stage {

enum class CameraClear { SolidColor, DepthOnly, Nothing };

/// A viewport in fractions of the screen (x, y at the lower left).
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
public:
    float OrthographicSize() const { return _orthographicSize; }  // half the view height, world units
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    CameraClear ClearFlags() const { return _clear; }
    void SetClearFlags(CameraClear clear) { _clear = clear; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    ViewportRect Viewport() const { return _viewport; }
    void SetViewport(ViewportRect rect) { _viewport = rect; }

    /// The viewport in pixels of the engine's screen (x, y at the lower left).
    ViewportRect PixelViewport() const;
    /// World units per screen pixel.
    float WorldUnitsPerPixel() const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// The world point under a screen point, at the camera's z.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

    /// The enabled camera of the loaded scenes named "Main Camera" first, else the first found.
    static Camera* Main();

    // Perspective view for 3D scenes: the camera looks along its local +z with +y up; screen
    // points of a perspective camera project through its field of view.
    bool Orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    void SetNearClip(float distance) { _nearClip = distance; }
    float FarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }
    /// The ray from the camera through a screen point (pixels, origin lower left): from the
    /// near plane for a perspective camera, along the view for an orthographic one.
    Ray ScreenPointToRay(Vec2 screen) const;

private:
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    CameraClear _clear = CameraClear::SolidColor;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t _cullingMask = Layers::Everything;
    ViewportRect _viewport;
    bool _orthographic = true;
    float _fieldOfView = 60.0f, _nearClip = 0.3f, _farClip = 1000.0f;
};

}  // namespace Stage

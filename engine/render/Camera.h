#pragma once
// Camera: an orthographic view of the 2D world. Cameras draw in order of depth; each clears (or
// not) its viewport and draws the renderables on the layers of its culling mask.
//
// Screen points here are screen pixels with the origin at the lower left and y up; the window's
// raw input events (origin top left) are turned into these by the input facade.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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

private:
    float _orthographicSize = 5.0f;
    float _depth = 0.0f;
    CameraClear _clear = CameraClear::SolidColor;
    Color _background{0.19f, 0.30f, 0.47f, 1.0f};
    std::uint32_t _cullingMask = Layers::Everything;
    ViewportRect _viewport;
};

}  // namespace Stage

#pragma once
// Canvas: the root of a UI tree. A root canvas sizes its own UiRect to the screen divided by its
// scale factor (from a CanvasScaler beside it, else 1) and places it so one canvas unit covers
// scaleFactor screen pixels: in front of its camera (screen-space-camera mode). An overlay canvas
// (or a camera canvas whose camera is gone) covers the main camera's view the same way and is
// drawn by it; with no camera at all its world units are screen pixels, origin at the lower left.
// A canvas below another one only changes the sorting order of its subtree.
//
// Layout runs for every root canvas before the event system's raycasts and before drawing. A
// graphic belongs to its canvas: it takes the canvas's layer, so the camera that draws the canvas
// draws all of its graphics (sprites under a canvas keep their own layer).

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Stage {

class Camera;
class UiRect;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode) { _renderMode = mode; }
    /// The camera that draws this canvas in camera mode; not owned. Empty (or destroyed): overlay
    /// behaviour.
    Camera* RenderCamera() const { return _camera.Get(); }
    void SetRenderCamera(Camera* camera);
    /// Template field access.
    Ref<Camera>& RenderCameraRef() { return _camera; }
    /// World distance in front of the camera (z) where the canvas is placed.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
    int SortingOrder() const;
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Screen pixels per canvas unit: the scaler's factor, else the one set here (1 by default).
    float ScaleFactor() const;
    void SetScaleFactor(float factor) { _scaleFactor = factor > 0 ? factor : _scaleFactor; }

    /// True for a canvas with no canvas above it.
    bool IsRootCanvas() const;
    Canvas* RootCanvas() const;
    /// The camera the canvas is placed for and raycasts go through: the render camera in camera
    /// mode, else the main camera; null when there is no camera at all.
    Camera* EventCamera() const;
    /// The size of the screen in pixels the canvas lays out for.
    static Vec2 ScreenSize();

    /// Sizes and places a root canvas and moves every UiRect below it with its anchors. Cheap
    /// enough to run twice a frame for a few hundred elements.
    void Layout();
    /// Layout() for every active root canvas of the loaded scenes.
    static void LayoutAll();
    /// Layout() of the root canvas unless it already ran since `pass` last changed (graphics
    /// call it while drawing, so a canvas is laid out before its first graphic draws whatever
    /// the order of the render systems).
    void LayoutForPass(std::uint64_t pass);

    /// The nearest active and enabled canvas on `object` or above it, or null.
    static Canvas* Of(const SceneObject& object);

protected:
    void OnSetUp() override;

private:
    void PlaceRoot(UiRect& rect);

    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> _camera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    float _scaleFactor = 1.0f;
    std::uint64_t _laidOutPass = 0;
};

}  // namespace Stage

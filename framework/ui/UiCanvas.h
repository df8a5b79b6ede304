#pragma once
// UiCanvas: owns the UI canvas with its scaler (scale with screen size, match width or height)
// and its graphic raycaster, drawn by the UI camera on the UI layer. A root that already holds a
// canvas gets none from here.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace TrellEngine::UI {

class UiCanvas : public Stage::Component {
public:
    /// Both empty when the root already had a canvas.
    Stage::Ref<Stage::Canvas> Canvas;
    Stage::Ref<Stage::CanvasScaler> CanvasScaler;

    /// Camera mode, scale with screen size matching width or height, layer UI, the UI camera,
    /// reference resolution (1280, 720).
    void Set();
    /// Ignores (0, 0). Returns this component.
    UiCanvas* SetReferenceResolution(Stage::Vec2 vector2);
    UiCanvas* SetRanderCamera(Stage::Camera* camera);

protected:
    void OnSetUp() override;
};

}  // namespace TrellEngine::UI

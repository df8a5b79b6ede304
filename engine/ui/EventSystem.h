#pragma once
// EventSystem: the UI's input hub, one per scene. It holds the selected object (which gets
// update-selected every frame, and submit, cancel and move from the keys), casts pointers into
// every active canvas (GraphicRaycaster) and lets the input module beside it turn the frame's raw
// input into pointer events. It runs in the input dispatch phase, after the canvases are laid out.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EventData.h"

namespace Stage {

class StandaloneInputModule;

class EventSystem : public Component {
public:
    /// The most recently enabled event system that is still active and enabled, or null.
    static EventSystem* Current();

    SceneObject* SelectedObject() const { return _selected.Get(); }
    /// Deselects the old object and selects the new one (null: nothing). Ignored while a
    /// selection change is already being delivered.
    void SetSelectedObject(SceneObject* object);
    bool AlreadySelecting() const { return _selecting; }
    /// Selected when the event system first runs.
    SceneObject* FirstSelectedObject() const { return _firstSelected.Get(); }
    void SetFirstSelectedObject(SceneObject* object) { _firstSelected = object; }

    /// Screen pixels a pointer must move after its down before a drag begins.
    int PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(int pixels) { _dragThreshold = pixels < 0 ? 0 : pixels; }
    /// Whether arrow keys, Enter/Space and Escape become move, submit and cancel events.
    bool SendNavigationEvents() const { return _sendNavigation; }
    void SetSendNavigationEvents(bool send) { _sendNavigation = send; }

    /// Every graphic under `screen` (pixels, lower left origin) over all active raycasters,
    /// topmost first: higher canvas sorting order first, then later drawn first; then the world
    /// sprites of cameras with a SpriteRaycaster.
    void RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) const;
    /// Whether the pointer (-1: the mouse) is over a UI graphic.
    bool IsPointerOverObject(int pointerId = -1) const;

    /// The input module on this object, or null.
    StandaloneInputModule* InputModule() const;

    /// One frame of UI input: called by the UI driver.
    void Tick();

protected:
    void OnSetUp() override;
    void OnEnable() override;

private:
    Ref<SceneObject> _selected;
    Ref<SceneObject> _firstSelected;
    int _dragThreshold = 10;
    bool _sendNavigation = true;
    bool _selecting = false;
    bool _firstSelectionDone = false;
    std::uint64_t _enableOrder = 0;
};

}  // namespace Stage

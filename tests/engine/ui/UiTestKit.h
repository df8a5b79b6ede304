#pragma once
// A small UI scene for tests: an overlay canvas covering the screen (canvas units = screen
// pixels unless a scaler says otherwise), an event system, and helpers to place elements and to
// turn canvas points into the design-screen points that input injection takes.

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/UiRect.h"

namespace Stage::UiTest {

inline TestWorld::Options Screen(int w, int h) {
    TestWorld::Options o;
    o.screenWidth = w;
    o.screenHeight = h;
    return o;
}

struct Kit {
    explicit Kit(int w = 720, int h = 1280) : world(Screen(w, h)) {
        canvasObject = SceneObject::Create("Canvas");
        canvasObject->SetLayer(5);
        canvasObject->ReplaceTransform<UiRect>();
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        SceneObject* events = SceneObject::Create("EventSystem");
        eventSystem = events->AddComponent<EventSystem>();
        events->AddComponent<StandaloneInputModule>();
        world.Step();
    }

    /// A rect centred in `parent` (the canvas when null) at `position` with `size`.
    UiRect& Rect(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : canvasObject);
        o->SetLayer(5);
        auto& rect = o->ReplaceTransform<UiRect>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }
    /// The same with an image on it (a raycast target).
    Image& Box(const std::string& name, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        return *Rect(name, position, size, parent).Owner().AddComponent<Image>();
    }

    /// Makes the canvas a 720 × 1280 design scaled to the screen and drawn by its own camera
    /// away from the origin, as the game's UI is; returns that camera.
    Camera* UseScaledCameraCanvas() {
        auto* scaler = canvasObject->AddComponent<CanvasScaler>();
        scaler->SetScaleMode(UiScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({720, 1280});
        auto* root = SceneObject::Create("Root");
        root->GetTransform().SetPosition({0, 1000, 0});
        auto* eye = SceneObject::Create("Eye", root)->AddComponent<Camera>();
        canvasObject->SetParent(root, false);
        canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
        canvas->SetRenderCamera(eye);
        return eye;
    }

    /// A canvas point (centre origin) as a screen point (lower left origin); both y up.
    Vec2 OnScreen(Vec2 canvasPoint) const {
        const Vec2 screen = Canvas::ScreenSize();
        return {canvasPoint.x + screen.x / 2, canvasPoint.y + screen.y / 2};
    }

    TestWorld world;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
};

/// Writes every UI event it receives as "<object>:<event>".
class Recorder : public Component,
                 public PointerEnterHandler,
                 public PointerExitHandler,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public BeginDragHandler,
                 public DragHandler,
                 public EndDragHandler {
public:
    explicit Recorder(std::vector<std::string>* log = nullptr) : _log(log) {}
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData& d) override {
        Add("click");
        lastClickCount = d.clickCount;
    }
    void OnBeginDrag(PointerEventData&) override { Add("begin-drag"); }
    void OnDrag(PointerEventData& d) override {
        Add("drag");
        dragDelta = dragDelta + d.delta;
    }
    void OnEndDrag(PointerEventData&) override { Add("end-drag"); }

    std::vector<std::string> own;
    Vec2 dragDelta;
    int lastClickCount = 0;

private:
    void Add(const std::string& what) {
        own.push_back(what);
        if (_log) _log->push_back(Owner().Name() + ":" + what);
    }
    std::vector<std::string>* _log;
};

/// Only clicks.
class ClickCounter : public Component, public PointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

}  // namespace Stage::UiTest

/*
 * Turns one ray per frame into pointer calls on components. Update compares the collider it hit
 * with the one remembered from the frame before and hands each change to Tell, which passes it to
 * the components of the collider's owner. The hovered and the pressed collider are kept apart, so
 * a drag goes on after the pointer has left.
 */
#include "engine/physics3d/internal/ColliderPointer.h"

#include <vector>

#include "engine/core/CallIns.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/PhysicsWorld3D.h"
#include "engine/render/Camera.h"

namespace Stage {
namespace {

void Tell(Collider* collider, void (*call)(Component&)) {
    if (!collider) return;
    // Collected before the first call, so a listener that adds or removes components cannot
    // disturb the walk over the owner; each reference is tested again just before its call.
    std::vector<Ref<Component>> listeners;
    for (Component* c : collider->Owner().GetAll<Component>())
        if (c->IsActiveAndEnabled()) listeners.emplace_back(c);
    for (const Ref<Component>& c : listeners)
        if (c) call(*c);
}

}  // namespace

ColliderPointer::ColliderPointer(Engine& engine) : _engine(engine) {
    Input::Install(engine);  // the tracker's system first, so this one reads this frame's input
    _system = engine.AddSystem(FramePhase::InputDispatch, [this] { Update(); });
}

ColliderPointer::~ColliderPointer() {
    _engine.RemoveSystem(_system);
}

void ColliderPointer::Update() {
    PhysicsWorld3D* world = _engine.FindModule<PhysicsWorld3D>();
    const Camera* camera = Camera::Main();
    Collider* under = nullptr;
    if (world && camera && world->BodyCount() > 0) {
        RaycastHit hit;
        if (world->Raycast(camera->ScreenPointToRay(Input::MousePosition()), camera->FarClip(), hit))
            under = hit.collider.Get();
    }
    // The new collider is stored before exit and enter are told, so a listener that asks Hovered()
    // during exit already gets the new one.
    const Ref<Collider> previous = _hovered;
    _hovered = under;
    if (previous.Get() != under) {
        Tell(previous.Get(), CallIns::ColliderPointerExit);
        Tell(_hovered.Get(), CallIns::ColliderPointerEnter);
    }
    Tell(_hovered.Get(), CallIns::ColliderPointerOver);
    // The else limits the frame of the press to a down call; drag starts with the next frame that
    // still holds the button.
    if (Input::GetMouseButtonDown(0) && _hovered) {
        _pressed = _hovered;
        Tell(_pressed.Get(), CallIns::ColliderPointerDown);
    } else if (_pressed && Input::GetMouseButton(0)) {
        Tell(_pressed.Get(), CallIns::ColliderPointerDrag);
    }
    if (Input::GetMouseButtonUp(0) && _pressed) {
        // The copy keeps the target for the up call, while _pressed is already clear when
        // listeners run.
        const Ref<Collider> released = _pressed;
        _pressed = nullptr;
        Tell(released.Get(), CallIns::ColliderPointerUp);
    }
}

}  // namespace Stage

/*
 * Delivers a component's call-ins and uses flags on the component to keep its life cycle in order:
 * set-up once, enable only after set-up, disable only after a delivered enable.
 */
#include "engine/core/CallIns.h"

#include <exception>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace Stage {

void CallIns::LogError(const std::string& line) {
    Console::Error(line);
}

void CallIns::Invoke(Component& component, Method method, const char* what) {
    Guard(component, what, [&] { (component.*method)(); });
}

void CallIns::Invoke(Component& component, ColliderMethod method, Collider2D& other, const char* what) {
    Guard(component, what, [&] { (component.*method)(other); });
}

void CallIns::SetUp(Component& c) {
    if (c._setUp) return;
    // Set before the call, so a set-up that throws or leads back here is not run again.
    c._setUp = true;
    Invoke(c, &Component::OnSetUp, "set-up");
}

void CallIns::Enable(Component& c) {
    if (c._enableDelivered || !c._setUp || !c._enabled || c.IsMarkedForDestruction()) return;
    // Set first, so an OnEnable that switches its own component off still gets the matching
    // OnDisable.
    c._enableDelivered = true;
    Engine::Current().Unpark(c);
    Invoke(c, &Component::OnEnable, "enable");
}

void CallIns::Disable(Component& c) {
    if (!c._enableDelivered) return;
    c._enableDelivered = false;
    Invoke(c, &Component::OnDisable, "disable");
}

void CallIns::TearDown(Component& c) {
    // Comes first so that OnDisable precedes OnTearDown.
    Disable(c);
    if (c._setUp) Invoke(c, &Component::OnTearDown, "tear-down");
}

}  // namespace Stage

#pragma once
// BaseTrigger: a base for components that answer their object's 3D trigger contacts. The engine
// delivers them after each physics step, to the components of both objects; a subclass overrides
// only the handlers it cares about, the others do nothing.

#include "engine/core/Component.h"
#include "engine/physics3d/Collider.h"

namespace TrellEngine {

class BaseTrigger : public Stage::Component {
protected:
    BaseTrigger() = default;

    /// `other` is the collider on the other object; it lives for the whole call.
    void OnTriggerEnter(Stage::Collider& other) override { (void)other; }
    void OnTriggerStay(Stage::Collider& other) override { (void)other; }
    void OnTriggerExit(Stage::Collider& other) override { (void)other; }
};

}  // namespace TrellEngine

#pragma once
// ColliderPointer: the mouse against the 3D colliders, seen through the main camera. Each frame
// (after the input is read) it casts a ray through the mouse position and tells the components
// of the object under the pointer: enter, over (every frame), exit, down and up of the left
// button, and drag (every frame the button stays held after a press on it, wherever the pointer
// is). Made with the 3D physics world.

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Stage {

class Collider;

class ColliderPointer : public EngineModule {
public:
    explicit ColliderPointer(Engine& engine);
    ~ColliderPointer() override;

    /// The collider under the pointer after this frame's input, or null.
    Collider* Hovered() const { return _hovered.Get(); }

private:
    void Update();

    Engine& _engine;
    Engine::SystemId _system = 0;
    Ref<Collider> _hovered;
    Ref<Collider> _pressed;
};

}  // namespace Stage

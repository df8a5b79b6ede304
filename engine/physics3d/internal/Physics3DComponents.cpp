/*
 * Fills physics components from named fields: each registration pairs a type name with a callback
 * that reads the fields and passes them to the component's setters. A field that is left out keeps
 * the component's current value.
 */
#include "engine/physics3d/internal/Physics3DComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Rigidbody.h"

namespace Stage {

void RegisterPhysics3DComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<BoxCollider>("BoxCollider", [](BoxCollider& box, FieldReader& fields) {
        // Vectors are guarded by Has, so their setters run only when the field is present; with
        // "center" alone, the size stays untouched.
        if (fields.Has("size")) box.SetSize(fields.Vec3("size"));
        if (fields.Has("center")) box.SetCenter(fields.Vec3("center"));
        box.SetIsTrigger(fields.Bool("isTrigger", box.IsTrigger()));
    });
    registry.Register<Rigidbody>("Rigidbody", [](Rigidbody& body, FieldReader& fields) {
        // Here the current value serves as the fallback, so the setter runs even without the field
        // and then gets back what the component already had.
        body.SetIsKinematic(fields.Bool("isKinematic", body.IsKinematic()));
        body.SetUseGravity(fields.Bool("useGravity", body.UseGravity()));
        body.SetMass(fields.Float("mass", body.Mass()));
    });
    registry.Register<CharacterController>(
        "CharacterController", [](CharacterController& controller, FieldReader& fields) {
            controller.SetRadius(fields.Float("radius", controller.Radius()));
            controller.SetHeight(fields.Float("height", controller.Height()));
            if (fields.Has("center")) controller.SetCenter(fields.Vec3("center"));
            controller.SetSlopeLimit(fields.Float("slopeLimit", controller.SlopeLimit()));
        });
}

}  // namespace Stage

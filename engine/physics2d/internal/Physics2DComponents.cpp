/*
 * Registers loaders that configure the 2D rigid body and colliders from template fields. Each
 * passes the component's current value as the fallback, so an omitted field leaves that property
 * as it was. Both collider loaders share one helper for the common fields and add only their own
 * dimension.
 */
#include "engine/physics2d/internal/Physics2DComponents.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace Stage {
namespace {

// Matching ignores case: "KINEMATIC" becomes "kinematic" and selects Kinematic. An absent field
// returns before any setter runs, and an unknown name is reported through Fail without setting a
// type.
void LoadBodyType(Rigidbody2D& rb, FieldReader& fields) {
    if (!fields.Has("bodyType")) return;
    std::string name = fields.String("bodyType");
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (name == "dynamic")
        rb.SetBodyType(BodyType2D::Dynamic);
    else if (name == "kinematic")
        rb.SetBodyType(BodyType2D::Kinematic);
    else if (name == "static")
        rb.SetBodyType(BodyType2D::Static);
    else
        fields.Fail("bodyType", "must be \"Dynamic\", \"Kinematic\" or \"Static\"");
}

void LoadCollider(Collider2D& collider, FieldReader& fields) {
    collider.SetOffset(fields.Vec2("offset", collider.Offset()));
    collider.SetIsTrigger(fields.Bool("isTrigger", collider.IsTrigger()));
}

}  // namespace

void RegisterPhysics2DComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Rigidbody2D>("Rigidbody2D", [](Rigidbody2D& rb, FieldReader& fields) {
        LoadBodyType(rb, fields);
        rb.SetGravityScale(fields.Float("gravityScale", rb.GravityScale()));
        // Mass has no current-value fallback; the setter is called only when the template names
        // it.
        if (fields.Has("mass")) rb.SetMass(fields.Float("mass", 0));
        rb.SetSimulated(fields.Bool("simulated", rb.Simulated()));
    });
    registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& box, FieldReader& fields) {
        box.SetSize(fields.Vec2("size", box.Size()));
        LoadCollider(box, fields);
    });
    registry.Register<CircleCollider2D>("CircleCollider2D",
                                        [](CircleCollider2D& circle, FieldReader& fields) {
                                            circle.SetRadius(fields.Float("radius", circle.Radius()));
                                            LoadCollider(circle, fields);
                                        });
}

}  // namespace Stage

// Bodies: gravity and gravity scale, landing on a collider that follows its transform, teleports,
// body lifetime, the null back end, and the template fields of the components.
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Errors.h"
#include "engine/physics2d/internal/Physics2DComponents.h"
#include "tests/engine/physics2d/PhysicsFixture.h"

namespace Stage::Physics2DTest {
namespace {

// Runs 2D bodies for a set number of frames and compares where they end up with values worked out
// by hand. Each frame advances 0.02 seconds, so 50 steps are one second. Objects come from the
// Ball helper here or from Box in the fixture, and results are read from the transform, the rigid
// body or the count of bodies in the world. The later cases cover when a body exists, which shapes
// and back ends are accepted, and how JSON fields reach the components.
class BodyMotionTest : public PhysicsFixture {
protected:
    static Rigidbody2D* Ball(const std::string& name, Vec2 position) {
        SceneObject* object = SceneObject::Create(name);
        object->GetTransform().SetLocalPosition({position.x, position.y, 0});
        object->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
        return object->AddComponent<Rigidbody2D>();
    }
};

TEST_F(BodyMotionTest, GravityMovesDynamicBodiesByTheirScale) {
    struct Case {
        float gravityScale;
        Vec2 gravity;
        BodyType2D type;
    };
    for (const Case& c :
         {Case{1, {0, -9.81f}, BodyType2D::Dynamic}, Case{2, {0, -9.81f}, BodyType2D::Dynamic},
          Case{1, {3, 0}, BodyType2D::Dynamic}, Case{0, {0, -9.81f}, BodyType2D::Dynamic},
          Case{1, {0, -9.81f}, BodyType2D::Kinematic}, Case{1, {0, -9.81f}, BodyType2D::Static}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.gravityScale << " gravity " << c.gravity);
        Physics().SetGravity(c.gravity);
        Rigidbody2D* rb = Ball("Ball", {10, 20});
        rb->SetGravityScale(c.gravityScale);
        rb->SetBodyType(c.type);
        world.Step(50);  // one second
        const bool moves = c.type == BodyType2D::Dynamic;
        // After one second the speed equals the scaled gravity. With n = 50 the distance factor is
        // 51 / 100 = 0.51, so at scale 2 the ball falls 19.62 × 0.51, about 10.01, from 20 to
        // 9.99. Kinematic and static bodies ignore gravity, so zero is expected.
        const Vec2 expected = c.gravity * (moves ? c.gravityScale : 0);
        // Box2D integrates velocity first: over n steps the fall is g t^2 (n + 1) / 2n.
        const Vec3 p = rb->GetTransform().Position();
        EXPECT_NEAR(p.x, 10 + expected.x * 0.51f, 0.01f);
        EXPECT_NEAR(p.y, 20 + expected.y * 0.51f, 0.01f);
        EXPECT_NEAR(rb->Velocity().x, expected.x, 0.01f);
        EXPECT_NEAR(rb->Velocity().y, expected.y, 0.01f);
        Destroy(&rb->Owner());
        // Destroy takes effect when the frame ends. Without this step the next ball would be
        // created inside the old one, at the same place.
        world.Step();
    }
}

TEST_F(BodyMotionTest, FallingBodyComesToRestOnAColliderThatFollowsItsTransform) {
    BoxCollider2D* floor = Box("Floor", {0, 0}, {10, 1}, false);
    Rigidbody2D* ball = Ball("Ball", {0, 3});
    world.Step(150);
    // The floor's top is at 0.5 and the ball's radius is 0.5, so its centre rests at 1.0. The
    // tolerance leaves room for the small gap or overlap of a resting contact.
    EXPECT_NEAR(ball->GetTransform().Position().y, 1.0f, 0.05f);  // half the floor plus the radius
    EXPECT_NEAR(ball->Velocity().y, 0.0f, 0.05f);
    // Compared exactly: the floor has no rigid body, so the simulation must not write to its
    // transform.
    EXPECT_EQ(floor->GetTransform().Position(), Vec3(0, 0, 0));

    // Moving the floor carries the contact with it; the ball keeps resting on it.
    floor->GetTransform().SetLocalPosition({0, -2, 0});
    world.Step(100);
    EXPECT_NEAR(ball->GetTransform().Position().y, -1.0f, 0.05f);
}

TEST_F(BodyMotionTest, TeleportedDynamicBodyGoesOnFromItsNewPlace) {
    Rigidbody2D* ball = Ball("Ball", {0, 0});
    ball->SetGravityScale(0);
    ball->SetVelocity({1, 0});
    world.Step(50);
    EXPECT_NEAR(ball->GetTransform().Position().x, 1.0f, 1e-3f);
    // The velocity of 1 along x outlives the jump, so one second later the ball is at -5 + 1 = -4.
    // Had the body kept its old place, the next step would have pulled the transform back to x =
    // 1.
    ball->GetTransform().SetPosition({-5, 2, 7});
    world.Step(50);
    const Vec3 p = ball->GetTransform().Position();
    EXPECT_NEAR(p.x, -4.0f, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(p.z, 7.0f);  // depth is the transform's own
}

TEST_F(BodyMotionTest, BodiesLiveWhileAColliderOrRigidBodyIsEnabled) {
    Rigidbody2D* rb = Ball("Ball", {0, 0});
    auto* circle = rb->Owner().Get<CircleCollider2D>();
    EXPECT_EQ(Physics().BodyCount(), 1u);  // the collider and the rigid body share one body
    // The rigid body alone keeps the shared body alive; it goes only when that is disabled too.
    circle->SetEnabled(false);
    EXPECT_EQ(Physics().BodyCount(), 1u);
    rb->SetEnabled(false);
    EXPECT_EQ(Physics().BodyCount(), 0u);
    rb->SetEnabled(true);
    circle->SetEnabled(true);
    // Switching the object off counts like disabling both components, although their own enabled
    // flags stay true.
    rb->Owner().SetActive(false);
    EXPECT_EQ(Physics().BodyCount(), 0u);
    rb->Owner().SetActive(true);
    EXPECT_EQ(Physics().BodyCount(), 1u);

    // Not simulated: the body stays in the world but does not fall.
    rb->SetSimulated(false);
    world.Step(10);
    EXPECT_EQ(rb->GetTransform().Position(), Vec3(0, 0, 0));
}

// There is nothing to compare here: a failed assertion inside Box2D would end the whole process,
// so getting through the steps is the result.
TEST_F(BodyMotionTest, BoxesBox2DCannotWeighAreLeftOutInsteadOfAborting) {
    struct Case {
        Vec2 size, offset;
    };
    // Thin enough, or far enough from the body, that the corners collapse in floats.
    for (const Case c :
         {Case{{3e-4f, 3e-4f}, {0, 0}}, Case{{1, 1}, {1e7f, 0}}, Case{{0.1f, 0.1f}, {3e5f, 0}}}) {
        BoxCollider2D* box = Box("Odd", {0, 0}, c.size, false);
        // Floats near 1e7 lie 1 apart, so the corners at plus and minus 0.5 round to the same
        // number and the box loses its width. Near 3e5 they lie 1/32 apart, which leaves a box of
        // 0.1 only a few steps wide.
        box->SetOffset(c.offset);
        world.Step(2);
        Destroy(&box->Owner());
    }
    world.Step();
}

TEST_F(BodyMotionTest, NullBackendKeepsBodiesStillAndRefusesAChangeWhileBodiesExist) {
    // Has to come before the ball is created, since the back end can't be changed while a body
    // exists.
    Physics().UseBackend(PhysicsBackendKind2D::Null);
    Rigidbody2D* rb = Ball("Ball", {0, 5});
    world.Step(20);
    EXPECT_EQ(rb->GetTransform().Position(), Vec3(0, 5, 0));
    EXPECT_THROW(Physics().UseBackend(PhysicsBackendKind2D::Box2D), InvalidOperationError);
}

TEST_F(BodyMotionTest, TemplateFieldsConfigureTheComponents) {
    RegisterPhysics2DComponents();
    RegisterPhysics2DComponents();  // a second call changes nothing
    const auto& registry = ComponentRegistry::Global();
    SceneObject* object = SceneObject::Create("FromTemplate");
    // Adds one component from JSON text in the way a template would. AddTo returns a general
    // component pointer, so callers cast it to the type they named.
    auto load = [&](const char* type, const char* json) {
        const auto fields = nlohmann::ordered_json::parse(json);
        FieldReader reader(fields, std::string(type) + " on 'FromTemplate'");
        return registry.AddTo(type, *object, reader);
    };
    auto* rb =
        dynamic_cast<Rigidbody2D*>(load("Rigidbody2D", R"({"bodyType": "Kinematic", "gravityScale": 0})"));
    auto* box = dynamic_cast<BoxCollider2D*>(
        load("BoxCollider2D", R"({"size": [1.4, 0.4], "offset": [0, 0.2], "isTrigger": true})"));
    auto* circle = dynamic_cast<CircleCollider2D*>(load("CircleCollider2D", R"({"radius": 2})"));
    // Stops the test here if a type was not registered or a cast failed, as the lines below read
    // through all three pointers.
    ASSERT_TRUE(rb && box && circle);
    EXPECT_EQ(rb->BodyType(), BodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->GravityScale(), 0);
    EXPECT_EQ(box->Size(), Vec2(1.4f, 0.4f));
    EXPECT_EQ(box->Offset(), Vec2(0, 0.2f));
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_FLOAT_EQ(circle->Radius(), 2);
    // The circle's JSON leaves isTrigger out, so the component keeps its default.
    EXPECT_FALSE(circle->IsTrigger());
    EXPECT_EQ(box->AttachedRigidbody(), rb);

    // An unknown enum name does not stop the component from being added: the field keeps its
    // default, Dynamic, and a log line names the field.
    auto* bad = dynamic_cast<Rigidbody2D*>(load("Rigidbody2D", R"({"bodyType": "Floating"})"));
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->BodyType(), BodyType2D::Dynamic);
    EXPECT_TRUE(world.HasLine("bodyType"));
}

}  // namespace
}  // namespace Stage::Physics2DTest

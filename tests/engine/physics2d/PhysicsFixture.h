#pragma once
// Shared pieces of the 2D physics tests: a world stepping exactly one physics step per frame,
// a component that records the trigger call-ins it receives, and helpers to place colliders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics2d/internal/PhysicsWorld2D.h"
#include "engine/testing/TestWorld.h"

namespace Stage::Physics2DTest {

/// Records "enter:Other", "stay:Other", "exit:Other" by the other collider's object name.
class ContactRecorder : public Component {
public:
    std::vector<std::string> calls;
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& c : calls) n += c.rfind(prefix, 0) == 0;
        return n;
    }

protected:
    void OnTriggerEnter2D(Collider2D& other) override { calls.push_back("enter:" + other.Owner().Name()); }
    void OnTriggerStay2D(Collider2D& other) override { calls.push_back("stay:" + other.Owner().Name()); }
    void OnTriggerExit2D(Collider2D& other) override { calls.push_back("exit:" + other.Owner().Name()); }
};

class PhysicsFixture : public ::testing::Test {
protected:
    static TestWorld::Options OneStepPerFrame() {
        TestWorld::Options options;
        options.fixedDelta = 0.02;  // the engine's fixed step
        return options;
    }

    PhysicsWorld2D& Physics() { return world.GetEngine().Module<PhysicsWorld2D>(); }

    /// An object at (x, y) with a box collider of `size`.
    static BoxCollider2D* Box(const std::string& name, Vec2 position, Vec2 size, bool trigger,
                              SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->GetTransform().SetLocalPosition({position.x, position.y, 0});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    TestWorld world{OneStepPerFrame()};
};

}  // namespace Stage::Physics2DTest

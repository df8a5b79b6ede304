// Handles: empty once their object is gone, and reaching through an empty one is an error naming
// the type that the call-in wrapper logs, never a call into freed memory.
#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"

namespace Stage {
namespace {

class Reacher : public Component {
public:
    Ref<Transform> target;
    int reached = 0;

protected:
    void OnFrame() override {
        target->SetLocalPosition({1, 2, 3});
        ++reached;
    }
};

TEST(Ref, ReachingThroughAnEmptyHandleRaisesTheNullReferenceErrorNamingTheType) {
    TestWorld world;
    Ref<Transform> never;
    auto* object = SceneObject::Create("Gone");
    Ref<Transform> gone(&object->GetTransform());
    Destroy(object);
    world.Step();
    for (const Ref<Transform>* empty : {&never, &gone}) {
        EXPECT_EQ(empty->Get(), nullptr);
        try {
            (*empty)->Owner();
            FAIL() << "no error";
        } catch (const NullReferenceError& e) {
            EXPECT_NE(std::string(e.what()).find("Ref<Transform> is empty"), std::string::npos) << e.what();
        }
        EXPECT_THROW((void)**empty, NullReferenceError);
    }
}

TEST(Ref, AnEmptyHandleInACallInIsLoggedAndTheFrameGoesOn) {
    TestWorld world;
    auto* holder = SceneObject::Create("Holder");
    auto* reacher = holder->AddComponent<Reacher>();
    auto* target = SceneObject::Create("Target");
    reacher->target = &target->GetTransform();
    world.Step();
    EXPECT_EQ(reacher->reached, 1);
    Destroy(target);  // still there for the rest of this frame
    world.Step(3);
    EXPECT_EQ(reacher->reached, 2);
    EXPECT_TRUE(world.HasLine("Error in frame of Holder (Reacher): Ref<Transform> is empty"));
}

}  // namespace
}  // namespace Stage

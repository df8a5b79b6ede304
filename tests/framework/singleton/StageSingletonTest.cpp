// Manager singletons: creation, object names, adoption, duplicates and the registry.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/testing/TestWorld.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {
namespace {

// Keeps the inherited set-up, so the tests can see what it does: the Awake line, the persistent
// object and the entry in SingleBuffer.
class SoundLikeManager : public StageSingleton<SoundLikeManager> {};
class SceneBoundDirector : public StageSingleton<SceneBoundDirector> {
protected:
    // The empty override leaves out what the base does at set-up, so this manager logs no Awake
    // line and its object goes with its scene. SceneLoadsKeepManagersButNotSceneBoundOnes relies
    // on both.
    void OnSetUp() override {}  // deliberately without the base set-up
};

class StageSingletonTest : public ::testing::Test {
protected:
    Stage::TestWorld world;
};

TEST_F(StageSingletonTest, FirstAccessCreatesOneNamedPersistentObjectAndLogsOnce) {
    SoundLikeManager* first = SoundLikeManager::Instance();
    SoundLikeManager* second = SoundLikeManager::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Owner().Name(), "[SoundLikeManager]");
    EXPECT_TRUE(first->Owner().GetScene()->IsPersistent());
    // Two calls to Instance() but one line: the second returns the existing manager without
    // running its set-up again.
    EXPECT_EQ(world.LinesContaining("SoundLikeManager Awake...").size(), 1u);
    EXPECT_EQ(world.Lines().front().text, "<color=#878787>[Critical] SoundLikeManager Awake...</color>");
    ASSERT_EQ(StageSingleBuffer::SingleBuffer.size(), 1u);
    EXPECT_EQ(StageSingleBuffer::SingleBuffer[0].Get(), first);
}

TEST_F(StageSingletonTest, AnActiveManagerInASceneIsAdoptedAnInactiveOneIsNot) {
    auto* placed = Stage::SceneObject::Create("Placed");
    auto* inactive = Stage::SceneObject::Create("Hidden");
    // Switched off before the component is added, so the director is never active on this object
    // and the lookup in Instance() passes over it.
    inactive->SetActive(false);
    inactive->AddComponent<SceneBoundDirector>();
    SceneBoundDirector* made = SceneBoundDirector::Instance();
    EXPECT_EQ(made->Owner().Name(), "[SceneBoundDirector]");  // a new one, not the inactive one
    EXPECT_NE(made, inactive->Get<SceneBoundDirector>());

    auto* adopted = placed->AddComponent<SoundLikeManager>();
    EXPECT_EQ(SoundLikeManager::Instance(), adopted);
    // A count of one shows that Instance() took the hand-placed component and made no object of
    // its own beside it.
    EXPECT_EQ(world.GetEngine().FindAll<SoundLikeManager>().size(), 1u);
}

TEST_F(StageSingletonTest, ADuplicateRemovesItsWholeObjectAtTheEndOfTheFrame) {
    // The first manager must exist before the other is added; otherwise the added one would be
    // adopted, as in the test above, and be no duplicate.
    SoundLikeManager* first = SoundLikeManager::Instance();
    auto* other = Stage::SceneObject::Create("Other");
    Stage::Ref<Stage::SceneObject> otherRef(other);
    other->AddComponent<SoundLikeManager>();
    // Destruction takes effect at the end of a frame, so the reference reads empty only after this
    // step.
    world.Step();
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(SoundLikeManager::Instance(), first);
    // Adding a manager that is already registered changes nothing: the two entries are still the
    // first manager and the dead duplicate.
    StageSingleBuffer::AddSingle(first);
    EXPECT_EQ(StageSingleBuffer::SingleBuffer.size(), 2u);  // the duplicate was registered, then died
}

TEST_F(StageSingletonTest, SceneLoadsKeepManagersButNotSceneBoundOnes) {
    // Held through Ref because the scene change destroys the director; a raw pointer could not be
    // asked whether its target is still there.
    Stage::Ref<SoundLikeManager> manager(SoundLikeManager::Instance());
    Stage::Ref<SceneBoundDirector> director(SceneBoundDirector::Instance());
    world.GetEngine().CreateScene("game");
    EXPECT_TRUE(manager);
    EXPECT_FALSE(director);
    SceneBoundDirector* fresh = SceneBoundDirector::Instance();
    EXPECT_NE(fresh, nullptr);
    EXPECT_FALSE(world.HasLine("SceneBoundDirector Awake..."));
}

TEST_F(StageSingletonTest, ClearDestroysRegisteredObjectsAndSkipsDeadOnes) {
    Stage::Ref<SoundLikeManager> manager(SoundLikeManager::Instance());
    auto* dup = Stage::SceneObject::Create("Dup");
    dup->AddComponent<SoundLikeManager>();
    world.Step();  // the duplicate is gone, its entry reads empty
    StageSingleBuffer::Clear();
    EXPECT_TRUE(world.HasLine("[Debug] single: [SoundLikeManager] (SceneObject)"));
    // Two entries but one line: the dead duplicate is skipped without being logged or
    // dereferenced.
    EXPECT_EQ(world.LinesContaining("single: ").size(), 1u);
    EXPECT_TRUE(StageSingleBuffer::SingleBuffer.empty());
    // Clear() empties the list at once, but the manager's object goes only when this frame ends.
    world.Step();
    EXPECT_FALSE(manager);
    EXPECT_NE(SoundLikeManager::Instance(), nullptr);  // the next access makes a fresh one
}

TEST(CSharperSingletonTest, MakesOneInstancePerEngineOnFirstAccess) {
    struct Plain {
        int value = 42;
    };
    {
        Stage::TestWorld world;
        EXPECT_EQ(CSharperSingleton<Plain>::Instance(), CSharperSingleton<Plain>::Instance());
        EXPECT_EQ(CSharperSingleton<Plain>::Instance()->value, 42);
        // Leaves a mark in the first engine's instance. If that instance outlived its engine, the
        // check below would read 7 and not 42.
        CSharperSingleton<Plain>::Instance()->value = 7;
    }
    Stage::TestWorld next;
    EXPECT_EQ(CSharperSingleton<Plain>::Instance()->value, 42);  // not what the last engine left
}

}  // namespace
}  // namespace TrellEngine

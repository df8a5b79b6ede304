// KCreateEffect: the frame tree built from the effect folders of the resource store.
#include "framework/effects/KCreateEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRect.h"
#include "framework/scene/StageExtend.h"
#include "tests/framework/effects/EffectFolder.h"

namespace TrellEngine::EffectsTest {
namespace {

class KCreateEffectTest : public EffectFolder {
protected:
    // Frame "2" is written before frame "1", yet the tests expect "1" first, so the child order
    // does not follow the order of writing.
    KCreateEffectTest() {
        WritePicture("effect/boom/2", 30, 20);
        WritePicture("effect/boom/1", 10, 20);
        // This neighbour of 1.svg must not add a frame: the tree below effect_boom is expected to
        // hold just "1" and "2".
        Write("effect/boom/1.svg.meta", "editor data");
        WritePicture("effect/star/1.big", 6, 6);  // the frame name ends at the first dot
        WritePicture("effect/loose", 4, 4);       // belongs to no effect
        // The text file still gets a frame object, effect_star/notes. What it lacks is a picture,
        // which is reported in the log.
        Write("effect/star/notes.txt", "not a picture");
    }
    // The tree below `root` as "group/frame" names, in child order.
    static std::vector<std::string> Names(const Stage::SceneObject& root) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            const Stage::SceneObject& group = *root.Child(i);
            // Destroyed groups stay among the children until the frame ends. Without this skip a
            // second build would list both the doomed and the fresh groups, eight names instead of
            // four.
            if (group.IsMarkedForDestruction()) continue;
            for (std::size_t j = 0; j < group.ChildCount(); ++j)
                names.push_back(group.Name() + "/" + group.Child(j)->Name());
        }
        return names;
    }
};

TEST_F(KCreateEffectTest, BuildsOneGroupPerEffectWithOneImagePerPicture) {
    Stage::SceneObject* root = Stage::SceneObject::Create("Effects");
    root->ReplaceTransform<Stage::UiRect>();
    Stage::SceneObject::Create("old", root);
    auto* tool = root->AddComponent<KCreateEffect>();
    tool->CreateEffect();

    EXPECT_EQ(Names(*root), (std::vector<std::string>{"effect_boom/1", "effect_boom/2", "effect_star/1",
                                                      "effect_star/notes"}));
    // Child(1) is frame "2", written as 30 × 20. Frame "1" is 10 × 20, so the width checked below
    // also tells the two frames apart.
    Stage::SceneObject* boom2 = StageExtend::GetChildByName(root, "effect_boom")->Child(1);
    auto* image = boom2->Get<Stage::Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetPicture(), nullptr);
    EXPECT_EQ(image->GetPicture()->ResourcePath(), "effect/boom/2");
    EXPECT_EQ(boom2->Get<Stage::UiRect>()->SizeDelta(), Stage::Vec2(30, 20));
    EXPECT_TRUE(World().HasLine("[Info] sprite: effect/boom/2"));
    EXPECT_TRUE(World().HasLine("[Info] sprite: effect/star/1"));
    EXPECT_TRUE(World().HasLine("no picture at effect/star/notes"));
    EXPECT_FALSE(World().HasLine("loose"));

    // The old children go at the end of the frame.
    World().Step();
    // Before the step the root also held "old". Afterwards just the groups for boom and star
    // remain, so Child(0) is a fresh group.
    EXPECT_EQ(root->ChildCount(), 2u);
    EXPECT_EQ(root->Child(0)->Name(), "effect_boom");
}

TEST_F(KCreateEffectTest, RawImagesTakeTexturesAndARebuildReplacesTheTree) {
    Stage::SceneObject* root = Stage::SceneObject::Create("Effects");
    KCreateEffect::CreateEffect(root, "effect/", KCreateEffect::EffectType::rawImage);
    // Running twice within one frame leaves the first run's groups in place, marked for
    // destruction, while the second run adds its own two.
    KCreateEffect::CreateEffect(root, "effect/", KCreateEffect::EffectType::rawImage);
    // The second run builds fresh groups beside the doomed ones, never inside them.
    EXPECT_EQ(Names(*root).size(), 4u);
    World().Step();
    ASSERT_EQ(root->ChildCount(), 2u);
    auto* raw = StageExtend::GetChildByName(root, "effect_boom")->Child(0)->Get<Stage::RawImage>();
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->GetPicture()->ResourcePath(), "effect/boom/1");
    EXPECT_TRUE(World().HasLine("[Info] texture: effect/boom/1"));
    // A null parent must raise an error instead of being passed over.
    EXPECT_THROW(KCreateEffect::CreateEffect(nullptr, "effect/", KCreateEffect::EffectType::Image),
                 Stage::NullReferenceError);
}

}  // namespace
}  // namespace TrellEngine::EffectsTest

// The game's templates and scene: every skin has the parts the code looks for, the block's
// triggers are laid out as the contacts need, the camera fits the screen.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "framework/scene/StageExtend.h"
#include "game/CameraFit.h"
#include "game/DropTrigger.h"
#include "game/LeftHitTrigger.h"
#include "game/RightHitTrigger.h"
#include "tests/game/GameSceneFixture.h"

namespace Mirel {
namespace {

using Stage::SceneObject;
using TrellEngine::StageExtend;

// Loads a template from the world's resource store and instantiates it. A missing template is
// recorded with its path and gives null, because a function that returns a value cannot use
// ASSERT; callers must check the result before they use it.
SceneObject* Make(Stage::TestWorld& world, const std::string& path) {
    auto tpl = world.GetEngine().Resources().Load<Stage::Template>(path);
    EXPECT_TRUE(tpl) << path;
    return tpl ? Stage::Instantiate(*tpl) : nullptr;
}

// Goes through the ids from 0 to SkinMax - 1. A failed ASSERT ends the test at that skin, since
// later lines dereference what it checked, while a failed EXPECT lets the remaining checks run.
TEST(GameAssets, EveryGirlSkinHasTheNineStatesAndHerFeetBox) {
    Stage::TestWorld world;
    RegisterGameComponents();
    const char* states[] = {"idle",      "ready", "jump",       "drop",       "hit_left",
                            "hit_right", "win",   "warry_left", "warry_right"};
    for (int id = 0; id < CommonDate::SkinMax; ++id) {
        SceneObject* girl = Make(world, "Role/role_" + std::to_string(id));
        ASSERT_TRUE(girl);
        EXPECT_EQ(girl->Name(), "role_" + std::to_string(id));
        auto* anim = girl->GetInDescendants<Stage::Animator>(true);
        ASSERT_TRUE(anim);
        // A state can be present without a clip, so both are asked for; the message gives the skin
        // id and the state.
        for (const char* s : states) EXPECT_TRUE(anim->HasState(s) && anim->ClipOf(s)) << id << " " << s;
        auto* feet = girl->Get<Stage::BoxCollider2D>();
        ASSERT_TRUE(feet && girl->Get<Stage::Rigidbody2D>());
        // Her box is solid while the block's three boxes are triggers.
        EXPECT_FALSE(feet->IsTrigger());
        // Her shoes, standing on her origin: the bottom of the box is her soles.
        EXPECT_EQ(feet->Size(), (Stage::Vec2{0.4f, 0.4f}));
        // The offset is the box's centre: 0.2 - 0.4 / 2 = 0 puts the bottom on her origin, and the
        // top is at 0.4.
        EXPECT_EQ(feet->Offset(), (Stage::Vec2{0, 0.2f}));
        auto* body = StageExtend::GetChildByName(girl, "Body")->Get<Stage::Sprite>();
        ASSERT_TRUE(body && body->GetPicture()) << id;
        Stage::Destroy(girl);
    }
}

// The parts are looked up by child name, so renaming Anim, Image or Text in a template breaks this
// test. Unlike for the girl, only the presence of the states is checked, not their clips.
TEST(GameAssets, EveryTofuSkinHasAnimImageAndText) {
    Stage::TestWorld world;
    RegisterGameComponents();
    const char* states[] = {"doufu_drop", "doufu_drop_left", "doufu_drop_right", "doufu_hit_left",
                            "doufu_hit_right"};
    for (int id = 0; id < CommonDate::DoufuMax; ++id) {
        SceneObject* tofu = Make(world, "Doufu/doufu_" + std::to_string(id));
        ASSERT_TRUE(tofu);
        auto* anim = StageExtend::GetChildByName(tofu, "Anim")->Get<Stage::Animator>();
        ASSERT_TRUE(anim) << id;
        for (const char* s : states) EXPECT_TRUE(anim->HasState(s)) << id << " " << s;
        auto* image = StageExtend::GetChildByName(tofu, "Image")->Get<Stage::Sprite>();
        ASSERT_TRUE(image && image->GetPicture()) << id;
        EXPECT_NE(StageExtend::GetChildByName(tofu, "Text")->Get<Stage::TextMesh>(), nullptr) << id;
        Stage::Destroy(tofu);
    }
}

// Edges in the space of the object's parent, so two boxes compare only when their objects share
// one.
struct Box {
    float left, right, bottom, top;
};
// Takes position plus offset as the centre and half the size to each side; rotation and scale are
// ignored. The object must have a BoxCollider2D, as there is no null check here.
Box BoxOf(SceneObject* o) {
    auto* c = o->Get<Stage::BoxCollider2D>();
    const Stage::Vec3 p = o->GetTransform().LocalPosition();
    const float cx = p.x + c->Offset().x, cy = p.y + c->Offset().y;
    return {cx - c->Size().x / 2, cx + c->Size().x / 2, cy - c->Size().y / 2, cy + c->Size().y / 2};
}

// Both block templates must meet the same numbers. The world is not stepped, so the positions are
// read before any frame has run the slide.
TEST(GameAssets, TheBlocksTriggersMatchTheStackAndNeverTouchEachOther) {
    Stage::TestWorld world;
    RegisterGameComponents();
    for (const char* path : {"Prop/Prop_R", "Prop/Prop_L"}) {
        SceneObject* block = Make(world, path);
        ASSERT_TRUE(block);
        auto* slide = block->Get<Stage::Animator>();
        ASSERT_TRUE(slide && slide->ClipOf(slide->DefaultState())) << path;
        const float anchor = StageExtend::GetChildByName(block, "TrProp")->GetTransform().LocalPosition().y;
        EXPECT_FLOAT_EQ(anchor, 208) << path;  // at local y -208 the tofu is at the girl's level
        SceneObject* drop = StageExtend::GetChildByName(block, "DropTrigger");
        SceneObject* left = StageExtend::GetChildByName(block, "LeftHitTrigger");
        SceneObject* right = StageExtend::GetChildByName(block, "RightHitTrigger");
        ASSERT_TRUE(drop->Get<DropTrigger>() && left->Get<LeftHitTrigger>() && right->Get<RightHitTrigger>());
        for (SceneObject* t : {drop, left, right}) {
            // Must come before the BoxOf calls below, which dereference the collider.
            ASSERT_TRUE(t->Get<Stage::Rigidbody2D>() && t->Get<Stage::BoxCollider2D>());
            EXPECT_TRUE(t->Get<Stage::BoxCollider2D>()->IsTrigger());
        }
        const Box top = BoxOf(drop), l = BoxOf(left), r = BoxOf(right);
        EXPECT_FLOAT_EQ(drop->GetTransform().LocalPosition().x, 0);
        // Heights are measured from the anchor: with it at 208 the top trigger spans 298 to 318.
        // When the block is held at y -208, as HoldBlockAt does, that becomes 90 to 110.
        EXPECT_FLOAT_EQ(top.bottom - anchor, 90);
        EXPECT_FLOAT_EQ(top.top - anchor, 110);
        // The sides reach past the top's ends and stay clear of it by more than the physics
        // engine's contact skin (2 px here), or the triggers would report each other.
        EXPECT_LT(l.left, top.left);
        EXPECT_GT(r.right, top.right);
        // With top.bottom at 298, a side trigger may reach no higher than 295.
        EXPECT_GE(top.bottom - l.top, 3.0f);
        EXPECT_GE(top.bottom - r.top, 3.0f);
        EXPECT_FLOAT_EQ(l.bottom, anchor);
        Stage::Destroy(block);
    }
}

TEST(GameAssets, TheClipTableFindsAllTenSounds) {
    // No template is instantiated here, so the game's components need not be registered.
    Stage::TestWorld world;
    ClipsManager::Init();
    const ClipsManager::Clip* clips[] = {&ClipsManager::BtnClip,    &ClipsManager::GameStartClip,
                                         &ClipsManager::JumpClip,   &ClipsManager::Doufu1Clip,
                                         &ClipsManager::Doufu2Clip, &ClipsManager::HitClip,
                                         &ClipsManager::LandClip,   &ClipsManager::WinClip,
                                         &ClipsManager::CoinClip,   &ClipsManager::PanicClip};
    for (const auto* clip : clips) EXPECT_TRUE(*clip);
}

TEST(GameAssets, TheCameraShowsAtLeast720DesignPixelsOfWidthAndNoUi) {
    // The size is half the visible height, with 100 design pixels to a unit. For 1080 x 2340 the
    // width is 2 * 7.8 * 1080 / 2340 = 7.2 units, exactly 720 pixels; the wider 1536 x 2048 keeps
    // 6.4 and shows 960.
    const struct {
        int w, h;
        float size;
    } table[] = {{720, 1280, 6.4f}, {1080, 2340, 7.8f}, {1536, 2048, 6.4f}, {1080, 1920, 6.4f}};
    for (auto c : table) EXPECT_FLOAT_EQ(CameraFit::SizeFor(c.w, c.h), c.size) << c.w << "x" << c.h;

    // The screen size has to be set before GameScene is built, because its constructor creates the
    // world and loads the scene.
    Stage::TestWorld::Options options;
    options.screenWidth = 1080;
    options.screenHeight = 2340;
    Testing::GameScene game(options);
    auto* camera = Stage::Camera::Main();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->Owner().Name(), "Main Camera");
    // The same value as the table's second row, now read from the loaded scene's own camera.
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 7.8f);
    // The UI has its own camera; drawn by this one too, every UI picture would be rasterised
    // again at the game camera's far larger scale.
    EXPECT_EQ(camera->CullingMask() & Stage::Layers::Mask(Stage::Layers::UI), 0u);
    // Without this, an empty mask would pass the check above while the camera drew nothing.
    EXPECT_NE(camera->CullingMask() & Stage::Layers::Mask(Stage::Layers::Default), 0u);
}

}  // namespace
}  // namespace Mirel

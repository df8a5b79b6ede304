#pragma once
// Test support for the animation tests: a throw-away assets folder the test writes clips and
// pictures into, a headless world over it stepping a quarter second per frame (exact in binary,
// so poses compare exactly), and stand-ins for a tinted renderable and a picture holder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Picture.h"
#include "engine/render/Tintable.h"
#include "engine/testing/TestWorld.h"

namespace Stage::AnimTest {

/// A tinted renderable that draws nothing.
class TestTint : public Tintable {
public:
    void CollectDraws(const DrawContext&, std::vector<DrawMesh>&) override {}
};

/// Shows one picture; counts how often it was set.
class TestPictureHolder : public Component, public PictureHolder {
public:
    std::shared_ptr<Picture> GetPicture() const override { return _picture; }
    void SetPicture(std::shared_ptr<Picture> picture) override {
        _picture = std::move(picture);
        ++sets;
    }
    int sets = 0;

private:
    std::shared_ptr<Picture> _picture;
};

/// Parses a clip or fails the test.
std::shared_ptr<AnimationClip> Clip(const std::string& json);

class AnimWorld : public ::testing::Test {
protected:
    static constexpr float kDelta = 0.25f;

    AnimWorld();
    ~AnimWorld() override;

    /// Writes `text` to Resources/<path> and makes the store see it.
    void Write(const std::string& path, const std::string& text);
    /// Writes a small square SVG picture at Resources/<path>.svg.
    void WritePicture(const std::string& path);
    /// An active object carrying an animator with one state, `name`, already playing.
    Animator* Animated(SceneObject* object, const std::string& name, const std::string& clipJson);
    TestWorld& World() { return *_world; }
    Engine& GetEngine() { return _world->GetEngine(); }
    bool Logged(const std::string& text) const { return _world->HasLine(text); }

private:
    std::filesystem::path _dir;
    std::unique_ptr<TestWorld> _world;
};

}  // namespace Stage::AnimTest

#pragma once
// Test support for the flip-book tests: a throw-away assets folder with pictures the test writes,
// a headless world over it at a chosen frame time, and the index of the child that is shown.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace TrellEngine::EffectsTest {

class EffectFolder : public ::testing::Test {
protected:
    explicit EffectFolder(double frameTime = 0.05);
    ~EffectFolder() override;

    /// Writes a `width` × `height` SVG picture at Resources/<path>.svg.
    void WritePicture(const std::string& path, int width = 8, int height = 8);
    /// Writes any file at Resources/<path>.
    void Write(const std::string& path, const std::string& text);
    Stage::TestWorld& World() { return *_world; }

private:
    std::filesystem::path _dir;
    std::unique_ptr<Stage::TestWorld> _world;
};

/// Index of the only active direct child; -1 when none is active, -2 when several are.
int ShownChild(const Stage::SceneObject& o);

/// A parent with `count` active children named "0", "1", ...; created inactive when asked.
Stage::SceneObject* WithChildren(const std::string& name, int count, bool active = true);

}  // namespace TrellEngine::EffectsTest

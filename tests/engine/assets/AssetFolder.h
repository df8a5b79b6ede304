#pragma once
// Test support for the template and scene tests: a throw-away assets folder whose files the test
// writes, a headless engine over it, and probe components whose call-ins record what they saw.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"

namespace Stage::AssetsTest {

/// Every set-up and enable of a probe, as "Object.setup" / "Object.enable", in call order.
std::vector<std::string>& CallLog();

/// A component with one field of each kind a loader can read. At set-up it notes what it could
/// see: its references, the size of its tree and the number of roots in its scene.
class Probe : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec2 size;
    Vec3 offset;
    Color tint;
    std::vector<std::string> tags;
    std::string extra;  // the raw "extra" value, dumped
    std::shared_ptr<TextAsset> text;
    Ref<SceneObject> target;
    Ref<Probe> peer;

    SceneObject* targetAtSetUp = nullptr;
    Probe* peerAtSetUp = nullptr;
    std::size_t treeSizeAtSetUp = 0;
    std::size_t sceneRootsAtSetUp = 0;

protected:
    void OnSetUp() override;
    void OnEnable() override;
};

/// A component without fields, a second kind to match variants against.
class Marker : public Component {};

/// Registers "TestProbe" and "TestMarker" (idempotent).
void RegisterTestTypes();

/// Objects in the subtree of `object`, itself included.
std::size_t TreeSize(const SceneObject& object);

/// A fresh assets folder under the temporary directory and a test world over it.
class AssetFolder : public ::testing::Test {
protected:
    AssetFolder();
    ~AssetFolder() override;

    /// Writes `text` to Resources/<path> and makes the store see it.
    void Write(const std::string& path, const std::string& text);
    std::shared_ptr<Template> LoadTemplate(const std::string& path);
    /// Loads and instantiates a template as a root of the active scene; null when it cannot load.
    SceneObject* Make(const std::string& path);
    bool Logged(const std::string& text) const { return _world->HasLine(text); }
    TestWorld& World() { return *_world; }
    Engine& GetEngine() { return _world->GetEngine(); }

private:
    std::filesystem::path _dir;
    std::unique_ptr<TestWorld> _world;
};

}  // namespace Stage::AssetsTest

/*
 * Gives an effects test its own temporary assets folder with a world that reads from it, and
 * helpers to build and inspect child objects. The folder is created before the world and removed
 * after it. Files written later become known to the world through a rescan.
 */
#include "tests/framework/effects/EffectFolder.h"

#include <unistd.h>
#include <atomic>
#include <fstream>

#include "engine/assets/ResourceStore.h"

namespace TrellEngine::EffectsTest {

EffectFolder::EffectFolder(double frameTime) {
    static std::atomic<int> counter{0};
    // The process id separates parallel test runs, and the counter separates fixtures within one
    // run.
    _dir = std::filesystem::temp_directory_path() /
           ("lumbra-effects-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir / "Resources");
    Stage::TestWorld::Options options;
    options.assetsDir = _dir;
    options.fixedDelta = frameTime;
    _world = std::make_unique<Stage::TestWorld>(options);
}

EffectFolder::~EffectFolder() {
    _world.reset();
    std::error_code ec;
    // The error code overload keeps a failed cleanup from throwing out of the destructor.
    std::filesystem::remove_all(_dir, ec);
}

void EffectFolder::Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = _dir / "Resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // rescan.
    std::ofstream(file, std::ios::binary) << text;
    _world->GetEngine().Resources().Rescan();
}

void EffectFolder::WritePicture(const std::string& path, int width, int height) {
    const std::string w = std::to_string(width), h = std::to_string(height);
    Write(path + ".svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h +
                             "\"><rect width=\"" + w + "\" height=\"" + h + "\"/></svg>");
}

int ShownChild(const Stage::SceneObject& o) {
    int shown = -1;
    // A second active child turns the result into -2, and further ones keep it there.
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        if (o.Child(i)->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
    return shown;
}

Stage::SceneObject* WithChildren(const std::string& name, int count, bool active) {
    Stage::SceneObject* o =
        active ? Stage::SceneObject::Create(name) : Stage::SceneObject::CreateInactive(name);
    for (int i = 0; i < count; ++i) Stage::SceneObject::Create(std::to_string(i), o);
    return o;
}

}  // namespace TrellEngine::EffectsTest

/*
 * Builds a headless world over a private temporary folder and gives tests short ways to fill that
 * folder and to start an animator. A file written through the fixture can be loaded at once,
 * because each write makes the resource store scan again.
 */
#include "tests/engine/anim/AnimTestSupport.h"

#include <unistd.h>
#include <atomic>
#include <fstream>

#include "engine/assets/ResourceStore.h"

namespace Stage::AnimTest {

std::shared_ptr<AnimationClip> Clip(const std::string& json) {
    std::string error;
    auto clip = AnimationClip::FromJson("Test/clip", json, error);
    EXPECT_NE(clip, nullptr) << error;
    return clip;
}

AnimWorld::AnimWorld() {
    // The process id separates test programs running side by side, the counter separates fixtures
    // within one program.
    static std::atomic<int> counter{0};
    _dir = std::filesystem::temp_directory_path() /
           ("lumbra-anim-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir / "Resources");
    TestWorld::Options options;
    options.assetsDir = _dir;
    options.fixedDelta = kDelta;
    _world = std::make_unique<TestWorld>(options);
}

AnimWorld::~AnimWorld() {
    // The world goes first because it was built over this folder. The error code keeps a failed
    // removal from throwing out of the destructor.
    _world.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

void AnimWorld::Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = _dir / "Resources" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    GetEngine().Resources().Rescan();
}

void AnimWorld::WritePicture(const std::string& path) {
    Write(
        path + ".svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
}

Animator* AnimWorld::Animated(SceneObject* object, const std::string& name, const std::string& clipJson) {
    auto* animator = object->AddComponent<Animator>();
    animator->AddState(name, Clip(clipJson));
    animator->Play(name);
    return animator;
}

}  // namespace Stage::AnimTest

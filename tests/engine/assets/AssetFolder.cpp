/*
 * Puts a world over a private temporary folder for each test and gives tests the means to fill it
 * and build objects from it. Write stores a file and rescans, after which LoadTemplate and Make
 * can find it. Probes append to one call log shared by the whole process, which the fixture's
 * constructor empties so that each test sees only its own calls.
 */
#include "tests/engine/assets/AssetFolder.h"

#include <unistd.h>
#include <atomic>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"

namespace Stage::AssetsTest {

std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}

std::size_t TreeSize(const SceneObject& object) {
    // Counts the object and then each child's subtree: a root with two children, one of which has
    // a child, gives 1 + 1 + 2 = 4.
    std::size_t size = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) size += TreeSize(*object.Child(i));
    return size;
}

void Probe::OnSetUp() {
    CallLog().push_back(Owner().Name() + ".setup");
    targetAtSetUp = target.Get();
    peerAtSetUp = peer.Get();
    // Climbs to the topmost parent first, so the size covers the whole tree even when the probe
    // sits on a deep child.
    const SceneObject* root = &Owner();
    while (root->Parent()) root = root->Parent();
    treeSizeAtSetUp = TreeSize(*root);
    sceneRootsAtSetUp = Owner().GetScene()->RootCount();
}

void Probe::OnEnable() {
    CallLog().push_back(Owner().Name() + ".enable");
}

void RegisterTestTypes() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<Probe>("TestProbe", [](Probe& p, FieldReader& f) {
        p.flag = f.Bool("flag");
        // The fallbacks -1, 1.5 and "none" differ from the values a new Probe starts with, so a
        // test can tell a missing field from a probe whose reader never ran.
        p.count = f.Int("count", -1);
        p.speed = f.Float("speed", 1.5f);
        p.label = f.String("label", "none");
        p.size = f.Vec2("size");
        p.offset = f.Vec3("offset");
        p.tint = f.Color("tint");
        p.tags = f.Strings("tags");
        if (const auto* extra = f.Raw("extra")) p.extra = extra->dump();
        p.text = f.Asset<TextAsset>("text");
        f.Ref("target", p.target);
        f.Ref("peer", p.peer);
    });
    registry.Register<Marker>("TestMarker");
}

AssetFolder::AssetFolder() {
    static std::atomic<int> counter{0};
    // The process id separates test processes running side by side, and the counter separates
    // fixtures within one: the second fixture of process 4711 gets a name ending in "4711-1".
    _dir = std::filesystem::temp_directory_path() /
           ("lumbra-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir / "Resources");
    TestWorld::Options options;
    options.assetsDir = _dir;
    _world = std::make_unique<TestWorld>(options);
    RegisterTestTypes();
    CallLog().clear();
}

AssetFolder::~AssetFolder() {
    // The world goes first, while its files still exist. The error_code form of remove_all keeps a
    // failed deletion from throwing out of the destructor.
    _world.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dir, ec);
}

void AssetFolder::Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = _dir / "Resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Rescan looks.
    std::ofstream(file, std::ios::binary) << text;
    GetEngine().Resources().Rescan();
}

std::shared_ptr<Template> AssetFolder::LoadTemplate(const std::string& path) {
    return GetEngine().Resources().Load<Template>(path);
}

SceneObject* AssetFolder::Make(const std::string& path) {
    const std::shared_ptr<Template> made = LoadTemplate(path);
    return made ? Instantiate(*made) : nullptr;
}

}  // namespace Stage::AssetsTest

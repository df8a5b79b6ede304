/*
 * Rebuilds an object's children from the picture files in a resource folder. Each subfolder
 * holding files becomes a group named after it, and each file becomes a frame object with an Image
 * or RawImage. The old children are marked for destruction first, then the sorted file list is
 * walked once, creating a group when its first file turns up and reusing it for the rest. Effect
 * and frame names come from the paths on disk, while the pictures are loaded by resource path
 * without extension.
 */
#include "framework/effects/KCreateEffect.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine {
namespace {

namespace fs = std::filesystem;

// The old children wait for the end of the frame to go; new groups must not land in them.
Stage::SceneObject* FindGroup(Stage::SceneObject& root, const std::string& name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        // The mark check matters when the effect is rebuilt: an old "effect_star" is still among
        // the children and would otherwise be returned, then vanish with the new frames inside it.
        Stage::SceneObject* child = root.Child(i);
        if (child->Name() == name && !child->IsMarkedForDestruction()) return child;
    }
    return nullptr;
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code overloads keep file system errors from throwing here; a missing folder simply
    // gives an empty list, and CreateEffect then adds nothing.
    if (!fs::is_directory(folder, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(it->path());
    // Directory order differs between machines; path order keeps builds reproducible.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.generic_string() < b.generic_string(); });
    return files;
}

void AddFrame(Stage::SceneObject& frame, const std::string& resourcePath, KCreateEffect::EffectType type) {
    Stage::ResourceStore& store = Stage::Engine::Current().Resources();
    std::shared_ptr<Stage::Picture> picture = store.Load<Stage::Picture>(resourcePath);
    if (type == KCreateEffect::EffectType::rawImage) {
        auto* raw = frame.AddComponent<Stage::RawImage>();
        Log::Info("texture: " + resourcePath);
        // A failed load still leaves the frame object and its component in place with a null
        // picture, so the frame count matches the files; the warning below names the path.
        raw->SetPicture(picture);
        raw->SetNativeSize();
    } else {
        auto* image = frame.AddComponent<Stage::Image>();
        Log::Info("sprite: " + resourcePath);
        image->SetPicture(picture);
        image->SetNativeSize();
    }
    if (!picture) Log::Warning("KCreateEffect: no picture at " + resourcePath);
}

}  // namespace

void KCreateEffect::CreateEffect() {
    CreateEffect(&Owner(), EffectPath, effectType);
}

void KCreateEffect::CreateEffect(Stage::SceneObject* root, const std::string& effectPath,
                                 EffectType effectType) {
    if (!root) throw Stage::NullReferenceError("KCreateEffect.CreateEffect: the object is null");
    // Destruction is deferred, so the child count does not shrink during this loop and no child is
    // skipped.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) Stage::Destroy(root->Child(i));

    const fs::path folder = Stage::Engine::Current().Options().assetsDir / "Resources" / effectPath;
    // The order is by text, and frames are created in it: "10.png" comes before "2.png", but after
    // "02.png".
    for (const fs::path& file : ListFiles(folder)) {
        const std::string fileName = file.filename().string();
        if (fileName.ends_with(".meta")) continue;
        const fs::path relativeFolder = fs::relative(file.parent_path(), folder);
        // Files lying directly in the effect folder have no subfolder to name a group after.
        if (relativeFolder.empty() || relativeFolder == ".") continue;  // belongs to no effect

        std::string folderPath = file.parent_path().generic_string();
        std::replace(folderPath.begin(), folderPath.end(), '\\', '/');
        // For effectPath "effect/" and the file star/01.png below it, effectName is "star", the
        // group "effect_star" and the frame "01".
        const std::string effectName = folderPath.substr(folderPath.rfind('/') + 1);

        const std::string groupName = "effect_" + effectName;
        Stage::SceneObject* group = FindGroup(*root, groupName);
        if (!group) group = StageExtend::CreateLocalEmptyChild(root, groupName);

        // Cuts at the first dot, so "01.a.png" gives "01"; without a dot, find returns npos and
        // the whole name is kept.
        const std::string frameName = fileName.substr(0, fileName.find('.'));
        Stage::SceneObject* frame = StageExtend::CreateLocalEmptyChild(group, frameName);
        // No separator is put after effectPath, so it has to end in a slash: "effect/" gives
        // "effect/star/01".
        AddFrame(*frame, effectPath + effectName + "/" + frameName, effectType);
    }
}

}  // namespace TrellEngine

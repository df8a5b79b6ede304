// libFuzzer target: any bytes as one of the asset files the engine reads itself (an animation
// clip, a material, a mesh or a shader), loaded through the resource store of a headless engine.
// The first byte picks the kind; a file is loaded as an asset of that kind or refused (logged).
// Pictures are left out: SDL_image 2.6.3 leaks the parse of an SVG it finds no size in.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/ResourceStore.h"
#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/InputArchive.h"

namespace {

struct Kind {
    const char* extension;
    Stage::AssetKind kind;
};

constexpr std::array<Kind, 4> kKinds{{{".clip", Stage::AssetKind::Clip},
                                      {".mat", Stage::AssetKind::Material},
                                      {".mesh", Stage::AssetKind::Mesh},
                                      {".shader", Stage::AssetKind::Shader}}};

// One engine for the run: these loaders keep nothing between files but the store's cache.
Stage::TestWorld* world = nullptr;

void Load(const Kind& kind, std::string bytes) {
    world->ClearLines();
    Stage::ResourceStore& store = world->GetEngine().Resources();
    const Fuzz::InputArchive archive(std::string("Fuzz/input") + kind.extension, std::move(bytes));
    const Fuzz::Mounted mounted(store, archive);
    if (const Stage::AssetPtr asset = store.Load("Fuzz/input", kind.kind))
        Fuzz::Check(asset->Kind() == kind.kind && asset->ResourcePath() == "Fuzz/input");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    world = new Stage::TestWorld();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    Load(kKinds[data[0] % kKinds.size()], Fuzz::Text(data + 1, size - 1));
    return 0;
}

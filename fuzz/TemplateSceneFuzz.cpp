// libFuzzer target: any bytes as a template or a scene file among the game's own assets, loaded
// through the resource store and made in a fresh headless engine with every component kind of
// the game, then run for two frames. The first byte picks the kind (even: template, odd:
// scene); the file may name the game's templates as its base or its instances.
#include <cstddef>
#include <cstdint>

#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/InputArchive.h"
#include "game/GameComponents.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool scene = (data[0] & 1) != 0;
    Stage::TestWorld world;
    Mirel::RegisterGameComponents();
    Stage::ResourceStore& store = world.GetEngine().Resources();
    const Fuzz::InputArchive archive(scene ? "Scenes/fuzz_input.scene" : "Fuzz/fuzz_input.tpl",
                                     Fuzz::Text(data + 1, size - 1));
    const Fuzz::Mounted mounted(store, archive);
    if (scene) {
        world.GetEngine().LoadScene("fuzz_input");
    } else if (const auto made = store.Load<Stage::Template>("Fuzz/fuzz_input")) {
        Stage::Instantiate(*made);
    }
    world.Step(2);
    return 0;
}

// Opening the main menu from the built bundles against opening it from the resource store, each
// in a fresh engine after the game's start-up with the store's cache emptied: the time to load and build the
// menu panel (its template, its pictures and, in bundle mode, the manifest and every bundle the menu needs),
// and the heap that the opened menu leaves in use ("heap_kb"). A fixed number of runs: each needs a whole
// start-up first, which is not timed.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <string>

#include "engine/assets/ResourceStore.h"
#include "engine/core/Console.h"
#include "engine/testing/TestWorld.h"
#include "framework/resources/SAssetBundleManager.h"
#include "framework/resources/SPathTools.h"
#include "framework/resources/SResources.h"
#include "framework/ui/PanelRoot.h"
#include "game/GameComponents.h"
#include "game/screens/UiMenuPanel.h"

namespace {

using TrellEngine::LoadMode;

std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

void OpenMenu(benchmark::State& state, LoadMode mode) {
    Stage::Console::SetEcho(false);
    double heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Stage::TestWorld world;
            // Set once the engine runs: the engine's start puts these back to their first values.
            TrellEngine::SPathTools::PlatformFolderName = "Linux";
            TrellEngine::SAssetBundleManager::AssetBundlePath = LUMBRA_BUNDLE_DIR;
            Mirel::RegisterGameComponents();
            world.GetEngine().LoadScene("start");
            world.Step(3);
            TrellEngine::UI::PanelRoot::WinPanel->GetChildPanel("UiMenuPanel")->CloseImmediate();
            world.Step();
            // Both modes start cold: nothing of the first menu stays cached in the store.
            TrellEngine::UI::PanelRoot::WinPanel->tmpPrefab.reset();
            world.GetEngine().Resources().UnloadUnused();
            TrellEngine::SResources::Mode = mode;
            const std::size_t before = HeapInUse();
            state.ResumeTiming();

            TrellEngine::UI::PanelRoot::WinPanel
                ->NewChildPanel<Mirel::UiMenuPanel>("UI/UIMenu/UiMenuPanel", {})
                ->Show();
            world.Step();

            state.PauseTiming();
            heap += static_cast<double>(HeapInUse() - before) / 1024.0;
            TrellEngine::SResources::Mode = LoadMode::Resources;
        }
        state.ResumeTiming();
    }
    state.counters["heap_kb"] = benchmark::Counter(heap / static_cast<double>(state.iterations()));
    Stage::Console::SetEcho(true);
}

void BM_MenuFromStore(benchmark::State& state) {
    OpenMenu(state, LoadMode::Resources);
}
void BM_MenuFromBundles(benchmark::State& state) {
    OpenMenu(state, LoadMode::Assetbundle);
}

}  // namespace

BENCHMARK(BM_MenuFromStore)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MenuFromBundles)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();

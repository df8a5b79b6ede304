// LoadAllAssets of a bundle of many files: the bundle's own walk over its files (each resource
// path once) and the manager's cache of one bundle (every asset added under its own name, the
// first of a name kept, then each looked up once). Time grows with the count, not its square.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/TextAsset.h"
#include "engine/testing/TestWorld.h"
#include "framework/resources/SAssetBundleObjects.h"

namespace {

void BM_CacheAllAssetsOfABundle(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Stage::AssetPtr> assets;
    for (std::size_t i = 0; i < count; ++i)
        assets.push_back(std::make_shared<Stage::TextAsset>("Big/Asset" + std::to_string(i), "x"));
    for (auto _ : state) {
        TrellEngine::SAssetBundleObjects cache;
        for (const Stage::AssetPtr& asset : assets) cache.AddResObj(asset->Name(), asset);
        for (const Stage::AssetPtr& asset : assets) benchmark::DoNotOptimize(cache.GetResObj(asset->Name()));
        benchmark::DoNotOptimize(cache.ResCount());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_CacheAllAssetsOfABundle)->Arg(1024)->Arg(65535)->Unit(benchmark::kMillisecond);

void BM_LoadAllAssetsOfABigBundle(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Stage::TestWorld world;
    const std::filesystem::path file = world.DataDir() / "big.ld";
    std::vector<Stage::BundleEntry> entries;
    for (std::size_t i = 0; i < count; ++i)
        entries.push_back({"Big/Asset" + std::to_string(i) + ".txt", "x"});
    std::string error;
    if (!Stage::WriteBundle(file, std::move(entries), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        auto bundle = Stage::AssetBundle::LoadFromFile(file);
        TrellEngine::SAssetBundleObjects cache;
        for (const Stage::AssetPtr& asset : bundle->LoadAllAssets()) cache.AddResObj(asset->Name(), asset);
        benchmark::DoNotOptimize(cache.ResCount());
        bundle->Unload(true);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}
BENCHMARK(BM_LoadAllAssetsOfABigBundle)->Arg(1024)->Arg(65535)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// The asset cache of one bundle as LoadAllAssets fills it: every asset added under its own name
// (the first of a name kept), then each looked up once. Time grows with the count, not its square.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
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

}  // namespace

BENCHMARK_MAIN();

// Cost of one tween update with many running tweens (endless yoyo moves, one per object), and of
// starting and finishing short tweens the way the game's jumps and squashes do.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

void BM_TweenUpdate(benchmark::State& state) {
    Stage::TestWorld world;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& tr = Stage::SceneObject::Create("T")->GetTransform();
        Stage::Tween::LocalMoveY(tr, 2, 0.4f)
            .SetEase(Stage::Ease::OutCirc)
            .SetLoops(-1, Stage::LoopMode::Yoyo);
    }
    auto& manager = Stage::Tween::Manager();
    for (auto _ : state) manager.Update(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenUpdate)->Arg(10)->Arg(100)->Arg(1000);

void BM_TweenStartAndFinish(benchmark::State& state) {
    Stage::TestWorld world;
    auto& tr = Stage::SceneObject::Create("T")->GetTransform();
    auto& manager = Stage::Tween::Manager();
    for (auto _ : state) {
        Stage::Tween::LocalScale(tr, 1.2f, 0).OnComplete([] {});
        manager.Update(1.0 / 60);
    }
}
BENCHMARK(BM_TweenStartAndFinish);

}  // namespace

BENCHMARK_MAIN();

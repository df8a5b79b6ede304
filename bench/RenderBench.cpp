// Cost of one headless frame of the render pass (offscreen software device, 720 × 1280): many
// sprites from one SVG picture plus a few world labels, and of laying out a label on its own.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMesh.h"
#include "engine/testing/TestWorld.h"

namespace {

constexpr const char* kBlock =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="60"><rect x="3" y="3" width="114" height="54" rx="14" )"
    R"(fill="#fffdf5" stroke="#4a3a3a" stroke-width="5"/></svg>)";

void BM_RenderFrame(benchmark::State& state) {
    // SceneObject::Create is given no engine, so the world has to exist before the first object is
    // made.
    Stage::TestWorld world;
    auto& render = world.GetEngine().Module<Stage::RenderSystem>();
    auto* camera = Stage::SceneObject::Create("Main Camera")->AddComponent<Stage::Camera>();
    camera->SetOrthographicSize(6.4f);
    std::string error;
    const std::string svg = kBlock;
    // Built once and shared by all sprites, so a larger count adds sprites but no further
    // pictures.
    auto picture = Stage::Picture::FromFile("block", Stage::Picture::Format::Svg,
                                            std::vector<std::uint8_t>(svg.begin(), svg.end()), error);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* sprite = Stage::SceneObject::Create("Block")->AddComponent<Stage::Sprite>();
        sprite->SetPicture(picture);
        // Orders cycle through 0, 1 and 2, so consecutive sprites never share one.
        sprite->SetSortingOrder(i % 3);
        // Fills 6 columns (x from -2.5 to 2.5) and 12 rows (y from -6 to 5). Sprite 80 gets column
        // 2 and row 13 % 12 = 1, so it sits at (-0.5, -5). After 72 sprites the grid starts over:
        // sprite 72 lies exactly on sprite 0, with the same sorting order, so a count of 200
        // stacks them two or three deep.
        sprite->GetTransform().SetPosition(
            {static_cast<float>(i % 6) - 2.5f, static_cast<float>(i / 6 % 12) - 6, 0});
    }
    // The labels are made for every count, so the run with 0 sprites gives the cost of a frame
    // with labels alone.
    for (int i = 0; i < 10; ++i) {
        auto* label = Stage::SceneObject::Create("Label")->AddComponent<Stage::TextMesh>();
        label->SetText("第" + std::to_string(i) + "层 Layer " + std::to_string(i));
        label->GetTransform().SetPosition({0, static_cast<float>(i) - 5, 0});
    }
    world.Step();  // rasterise and upload once
    for (auto _ : state) world.Step();
    // Read after the loop, so it describes the last frame and its cost is not timed.
    state.counters["meshes"] = static_cast<double>(render.DrawnMeshCount());
    // Items are sprites only; the labels are not counted, and the run with 0 sprites reports no
    // items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_LayOutLabel(benchmark::State& state) {
    Stage::TextSettings settings;
    settings.fontSize = 40;
    settings.extents = {400, 0};
    settings.alignment = Stage::TextAnchor::MiddleCenter;
    const std::string text = "第12层 Layer 12 床 12: the quick brown fox jumps over the lazy dog";
    Stage::LayOutText(text, settings);  // the glyphs rasterise once
    // DoNotOptimize keeps the otherwise unused layout from being discarded by the compiler.
    for (auto _ : state) benchmark::DoNotOptimize(Stage::LayOutText(text, settings));
}
BENCHMARK(BM_LayOutLabel);

}  // namespace

BENCHMARK_MAIN();

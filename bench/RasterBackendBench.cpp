// What text and art cost the first time they are needed, on each raster back end (0: SDL_ttf and
// SDL_image, 1: the headless twins that only measure): a fresh font laying out a screen of mixed
// Chinese and Latin text, and the game's SVG pictures loaded and rasterised at a screen size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/RasterBackend.h"
#include "engine/render/TextLayout.h"

namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::unique_ptr<Stage::Engine> EngineOn(const benchmark::State& state) {
    Stage::EngineOptions options;
    options.headless = true;
    options.rasterBackend = state.range(0) == 0 ? Stage::RasterBackend::Sdl : Stage::RasterBackend::Headless;
    options.persistentDataDir = std::filesystem::temp_directory_path() / "lumbra-raster-bench";
    options.assetsDir = LUMBRA_ASSET_DIR;
    return std::make_unique<Stage::Engine>(options);
}

void BM_FirstLayout(benchmark::State& state) {
    const auto engine = EngineOn(state);
    std::string text;
    for (int i = 0; i < 20; ++i)
        text += "第" + std::to_string(i) + "层 Layer " + std::to_string(i) + " 床はabc the quick brown fox ";
    Stage::TextSettings settings;
    settings.fontSize = 36;
    settings.extents = {680, 0};
    for (auto _ : state) {
        std::string error;
        settings.font = Stage::Font::FromFile("Fonts/Bench", kFontFile, error);  // no glyph made yet
        benchmark::DoNotOptimize(Stage::LayOutText(text, settings));
    }
}
BENCHMARK(BM_FirstLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_LoadAndRasterPictures(benchmark::State& state) {
    const auto engine = EngineOn(state);
    std::vector<std::vector<std::uint8_t>> svgs;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(LUMBRA_ASSET_DIR)) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        svgs.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    for (auto _ : state) {
        for (const auto& svg : svgs) {
            std::string error;
            const auto picture = Stage::Picture::FromFile("bench", Stage::Picture::Format::Svg, svg, error);
            if (picture) benchmark::DoNotOptimize(picture->RasterAt(picture->Width(), picture->Height()));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(svgs.size()));
}
BENCHMARK(BM_LoadAndRasterPictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

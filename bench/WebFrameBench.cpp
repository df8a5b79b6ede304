// Frame times while a house-ad video downloads slowly: a headless frame with a video playing into
// a raw image, alone and with a 5 MB download at 1 MB/s from a local host in flight (restarted
// whenever it finishes). Frames are paced at 60 per second outside the timed part, so the
// transfer really is spread over the frames as in the game. Counters: the worst frame (ms) and
// the bytes received while measuring.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "engine/web/WebRequest.h"
#include "tests/fixtures/video/TestVideos.h"
#include "tests/fixtures/web/LocalHost.h"

namespace {

constexpr std::size_t kVideoBytes = 5 * 1000 * 1000;
constexpr std::size_t kBytesPerSecond = 1000 * 1000;

void FrameTimes(benchmark::State& state, bool downloading) {
    Stage::Console::SetEcho(false);
    TestWeb::LocalHost host;
    host.Serve("/video.mp4",
               TestWeb::Reply{200, std::string(kVideoBytes, 'v'), "video/mp4", kBytesPerSecond});
    Stage::TestWorld world;
    auto* object = Stage::SceneObject::Create("VideoPlayer");
    object->AddComponent<Stage::RawImage>();
    auto* player = object->AddComponent<Stage::VideoPlayer>();
    player->SetUrl(TestVideo::File("peach").string());
    player->Play();

    std::shared_ptr<Stage::WebRequest> download;
    std::size_t received = 0;
    double worst = 0;
    for (auto _ : state) {
        if (downloading && (!download || download->IsDone())) {
            if (download) received += download->Bytes().size();
            download = Stage::WebLoader::Load(host.Url("/video.mp4"));
        }
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        worst = std::max(
            worst,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
        state.ResumeTiming();
    }
    if (download) received += static_cast<std::size_t>(download->Progress() * kVideoBytes);
    state.counters["worst_ms"] = worst;
    state.counters["received_MB"] = static_cast<double>(received) / 1e6;
    Stage::Console::SetEcho(true);
}

void BM_FrameWithVideo(benchmark::State& state) {
    FrameTimes(state, false);
}
void BM_FrameWithVideoWhileDownloading(benchmark::State& state) {
    FrameTimes(state, true);
}

// 300 frames: five seconds of game, the length of one whole download.
BENCHMARK(BM_FrameWithVideo)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithVideoWhileDownloading)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

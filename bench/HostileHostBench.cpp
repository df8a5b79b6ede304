// Frame times and resident memory while the house ads talk to a hostile local host: endless or
// trickling bodies, a redirect loop, a host that never answers, an error page as the slot list,
// thousands of slots, a large video, and videos with huge or dense pictures or an hour of
// sound (encoded when the benchmark starts). Each case starts a manager over a stand-in main menu
// and runs 240 frames (four seconds of game) paced at 60 per second outside the timed part, as
// the game would. Counters: the mean, 99th percentile and worst frame (ms) and the largest
// resident memory seen (MB), to hold against the game's frame budget (mean 8.33 ms, 99th
// percentile 16.7 ms, a screen opening 50 ms) and the stated 256 MB cap. The host runs in the
// same process, so the files it serves count in the resident memory too.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/hostile/HostileVideos.h"
#include "engine/core/Console.h"
#include "framework/log/Log.h"
#include "tests/bridges/HouseAdsFixture.h"

namespace {

using TestWeb::Reply;
using Serve = std::function<void(HouseAds::Fixture&)>;

/// Resident memory of this process now, in MB.
double ResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024.0;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void HostileHost(benchmark::State& state, const Serve& serve) {
    Stage::Console::SetEcho(false);
    TrellEngine::Log::IsDebug = false;
    HouseAds::Fixture fixture;
    serve(fixture);
    fixture.Start();
    double resident = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fixture.ui.world.Step();
        frames.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        resident = std::max(resident, ResidentMb());
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    double total = 0;
    for (const double ms : frames) total += ms;
    state.counters["mean_ms"] = total / static_cast<double>(frames.size());
    state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["worst_ms"] = frames.back();
    state.counters["rss_MB"] = resident;
    TrellEngine::Log::IsDebug = true;
    Stage::Console::SetEcho(true);
}

const std::string kList = "/TestRes/AdSlots.txt";
const std::string kConfig = HouseAds::Fixture::Config("甲|Alpha|アルファ", "com.example.alpha");

// The yardstick: a friendly host with one slot, whose video opens the screen over the menu.
void BM_FriendlyHost(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        f.host.Serve(kList, "A\n");
        f.ServeSlot("A", kConfig, "peach");
    });
}
void BM_EndlessSlotList(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        f.host.Serve(kList, Reply{.body = std::string(64 << 10, 'A') + "\n", .endless = true});
    });
}
void BM_SlotListRedirectLoop(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        f.host.Serve(kList, Reply{.status = 302, .body = "again", .location = "/TestRes/AdSlots.txt"});
    });
}
void BM_SilentSlotList(benchmark::State& state) {
    HostileHost(state,
                [](HouseAds::Fixture& f) { f.host.Serve(kList, Reply{.body = "A\n", .stallSeconds = 60}); });
}
void BM_ErrorPageAsSlotList(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        f.host.Serve(kList, Reply{404, "<html>\n<head>\n<body>\nnot here\n</body>\n</html>\n", "text/html"});
    });
}
void BM_EndlessConfiguration(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        f.host.Serve(kList, "A\n");
        f.host.Serve("/TestRes/A/config.json", Reply{.body = std::string(64 << 10, '{'), .endless = true});
    });
}
void BM_EndlessVideo(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        f.host.Serve(kList, "A\n");
        f.host.Serve("/TestRes/A/config.json", kConfig);
        f.host.Serve("/TestRes/A/video.mp4", Reply{.body = std::string(64 << 10, 'v'), .endless = true});
    });
}
void BM_TricklingVideo(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        f.host.Serve(kList, "A\n");
        f.host.Serve("/TestRes/A/config.json", kConfig);
        f.host.Serve("/TestRes/A/video.mp4", Reply{.body = std::string(4096, 'v'), .bytesPerSecond = 20});
    });
}
void BM_FiveThousandSlots(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        std::string list;
        for (int i = 0; i < 5000; ++i) {
            const std::string id = std::to_string(3000000 + i);
            list += id + "\n";
            f.ServeSlot(id, kConfig, "peach");
        }
        f.host.Serve(kList, list);
    });
}
void BM_LargeVideo(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        f.host.Serve(kList, "A\n");
        f.host.Serve("/TestRes/A/config.json", kConfig);
        std::string video = HouseAds::FileBytes(TestVideo::File("peach"));
        video.resize(20u << 20, '\0');  // a playable head, padded to 20 MB
        f.host.Serve("/TestRes/A/video.mp4", Reply{200, video, "video/mp4"});
    });
}

/// A hostile video encoded once into a folder of its own, served as slot A's video.
void ServeHostileVideo(HouseAds::Fixture& f, const std::string& name, const HostileVideos::Spec& spec) {
    // Encoded once a run and removed when the run ends.
    static const struct VideoFolder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("lumbra-hostile-videos-" + std::to_string(::getpid()));
        VideoFolder() { std::filesystem::create_directories(path); }
        ~VideoFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } folder;
    const auto file = folder.path / (name + ".mp4");
    std::string error;
    if (!std::filesystem::exists(file) && !HostileVideos::Write(file, spec, error))
        std::fprintf(stderr, "cannot make %s: %s\n", file.c_str(), error.c_str());
    f.host.Serve(kList, "A\n");
    f.host.Serve("/TestRes/A/config.json", kConfig);
    f.host.Serve("/TestRes/A/video.mp4", Reply{200, HouseAds::FileBytes(file), "video/mp4"});
}
void BM_HugePicturesVideo(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        ServeHostileVideo(f, "huge", {.width = 4096, .height = 4096, .frames = 60, .ticksPerFrame = 1});
    });
}
void BM_DensePicturesVideo(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) {
        ServeHostileVideo(f, "dense", {.width = 1920, .height = 1080, .frames = 600, .ticksPerFrame = 1});
    });
}
void BM_HourOfSilentSound(benchmark::State& state) {
    HostileHost(state, [](HouseAds::Fixture& f) { ServeHostileVideo(f, "hour", {.soundSeconds = 3600}); });
}

BENCHMARK(BM_FriendlyHost)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndlessSlotList)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlotListRedirectLoop)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SilentSlotList)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ErrorPageAsSlotList)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndlessConfiguration)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EndlessVideo)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TricklingVideo)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FiveThousandSlots)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LargeVideo)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HugePicturesVideo)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DensePicturesVideo)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HourOfSilentSound)->Iterations(240)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

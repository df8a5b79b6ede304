// Throughput of the packet work that frames do not pace: cutting a received stream into packets
// (the completion thread's work per receive), parsing and decoding packets, and writing them.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "framework/net/PacketStreamCutter.h"
#include "framework/net/SReadPacket.h"
#include "framework/net/SWritePacket.h"

namespace {

using namespace TrellEngine::Net;

/// Packets with bodies of 0 to `maxBody` bytes (a count, a text, raw bytes), one after another.
std::vector<std::uint8_t> Stream(std::size_t packets, std::size_t maxBody) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> stream;
    for (std::size_t i = 0; i < packets; ++i) {
        SWritePacket p(static_cast<std::int16_t>(i));
        p.WriteInt(static_cast<std::int32_t>(i));
        p.WriteString("packet");
        p.WriteBytes(std::vector<std::uint8_t>(random() % (maxBody + 1), 0x5A));
        const auto bytes = p.Bytes();
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    return stream;
}

// Receives of 1024 bytes, as the client makes them.
void BM_StreamCutter(benchmark::State& state) {
    const auto stream = Stream(2000, static_cast<std::size_t>(state.range(0)));
    PacketStreamCutter cutter(262144);
    std::size_t cut = 0;
    for (auto _ : state) {
        for (std::size_t at = 0; at < stream.size(); at += 1024) {
            const auto part = std::span(stream).subspan(at, std::min<std::size_t>(1024, stream.size() - at));
            cutter.Feed(part, [&](std::span<const std::uint8_t> packet) { cut += packet.size(); });
        }
    }
    benchmark::DoNotOptimize(cut);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_StreamCutter)->Arg(64)->Arg(2000)->Arg(20000);

// What the client does per cut packet: parse it; what an application then does: decode the body.
void BM_PacketReader(benchmark::State& state) {
    SWritePacket w(3);
    w.WriteInt(42);
    w.WriteInt64(-1);
    w.WriteString("a short text");
    w.WriteBytes(std::vector<std::uint8_t>(static_cast<std::size_t>(state.range(0)), 1));
    const auto bytes = w.PacketBytes();
    for (auto _ : state) {
        SReadPacket r(bytes);
        r.RewindToBody();
        benchmark::DoNotOptimize(r.ReadInt());
        benchmark::DoNotOptimize(r.ReadInt64());
        benchmark::DoNotOptimize(r.ReadString());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_PacketReader)->Arg(16)->Arg(1000)->Arg(20000);

void BM_WritePacket(benchmark::State& state) {
    for (auto _ : state) {
        SWritePacket p(9);
        p.WriteInt(1);
        p.WriteShort(2);
        p.WriteBoolean(true);
        p.WriteInt64(3);
        p.WriteString("player name");
        benchmark::DoNotOptimize(p.Bytes().data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_WritePacket);

}  // namespace

BENCHMARK_MAIN();

// net_soak: a loopback server sends 100 000 numbered packets of random sizes, its stream cut at
// random places, never more packets ahead than the client has delivered on the connection (so
// the one-a-frame delivery and the queue limit never have to drop one), while the client
// disconnects at random and connects again. Checks that no packet is delivered twice, none out
// of order or missing within a connection, every body arrives intact, and memory stays flat.
//
//   net_soak [--packets N] [--seed S]      (scripts/soak builds and runs it)
//
// Exit code 0 when every check holds; the figures go to stdout.

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/soak/SoakPeer.h"
#include "engine/core/Console.h"
#include "engine/testing/TestWorld.h"
#include "framework/log/Log.h"
#include "framework/net/SNetMgr.h"

namespace {

using TrellEngine::Net::SNetMgr;
using TrellEngine::Net::SReadPacket;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Checks {
    std::vector<bool> seen;
    std::int32_t expectedSeq = 0;
    std::int64_t delivered = 0, duplicates = 0, outOfOrder = 0, corrupt = 0;

    void Deliver(SReadPacket& packet, Soak::Progress& progress) {
        packet.RewindToBody();
        const std::int32_t seq = packet.ReadInt();
        const std::int32_t id = packet.ReadInt();
        const auto padding = packet.ReadBytes(packet.PacketLen() - packet.Position());
        if (id < 0 || static_cast<std::size_t>(id) >= seen.size() || !padding) {
            ++corrupt;
            return;
        }
        if (seen[static_cast<std::size_t>(id)]) ++duplicates;
        seen[static_cast<std::size_t>(id)] = true;
        if (seq != expectedSeq) ++outOfOrder;  // a gap is a loss while connected
        expectedSeq = seq + 1;
        for (std::size_t i = 0; i < padding->size(); ++i)
            if ((*padding)[i] != Soak::PaddingByte(id, i)) {
                ++corrupt;
                break;
            }
        ++delivered;
        ++progress.deliveredInConnection;
    }
};

/// The client's side of the run: the frame loop, the random disconnects and reconnects.
struct Run {
    std::int64_t frames = 0, connects = 0, disconnects = 0;
    double seconds = 0, rssEarly = 0, rssPeak = 0, rssEnd = 0;
    bool timedOut = false;
};

Run Drive(Stage::TestWorld& world, Soak::Progress& progress, Checks& checks, int port, std::int64_t total,
          std::uint32_t seed) {
    Run run;
    std::mt19937 random(seed);
    const auto start = std::chrono::steady_clock::now();
    std::int64_t reconnectAt = 0, lastDelivered = 0;
    bool attempting = false;
    std::atomic<bool> attemptEnded{false};  // set on the completion thread
    while (!(run.timedOut = std::chrono::steady_clock::now() - start > std::chrono::minutes(5))) {
        const bool connected = SNetMgr::Client().IsConnect();
        if (connected || attemptEnded) attempting = false;
        if (connected && progress.allSent && progress.deliveredInConnection == progress.sentInConnection)
            break;
        // At random, about once in 500 deliveries: the frame loop itself spins far faster.
        const bool deliveredOne = checks.delivered != lastDelivered;
        lastDelivered = checks.delivered;
        if (connected && deliveredOne && random() % 500 == 0) {
            SNetMgr::Disconnect();
            ++run.disconnects;
            reconnectAt = run.frames + 1 + random() % 60;
        } else if (!connected && !attempting && run.frames >= reconnectAt) {
            progress.deliveredInConnection = 0;
            checks.expectedSeq = 0;
            attemptEnded = false;
            SNetMgr::Connect("127.0.0.1", port, [&attemptEnded] { attemptEnded = true; });
            attempting = true;
            ++run.connects;
        }
        world.Step();
        ++run.frames;
        if (!run.rssEarly && checks.delivered >= total / 10) run.rssEarly = ResidentMegabytes();
        if (run.frames % 1000 == 0) run.rssPeak = std::max(run.rssPeak, ResidentMegabytes());
    }
    SNetMgr::Disconnect();  // before `attemptEnded` goes: no attempt may outlive it
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.rssEnd = ResidentMegabytes();
    run.rssPeak = std::max(run.rssPeak, run.rssEnd);
    return run;
}

bool Report(const Run& run, const Checks& checks, std::int64_t sent) {
    std::printf("net_soak: %lld packets sent, %lld delivered, %lld lost in flight at a disconnect\n",
                static_cast<long long>(sent), static_cast<long long>(checks.delivered),
                static_cast<long long>(sent - checks.delivered));
    std::printf("net_soak: %lld connects, %lld disconnects, %lld frames, %.1f s%s\n",
                static_cast<long long>(run.connects), static_cast<long long>(run.disconnects),
                static_cast<long long>(run.frames), run.seconds, run.timedOut ? " (timed out)" : "");
    std::printf("net_soak: duplicates %lld, out of order or missing within a connection %lld, corrupt %lld\n",
                static_cast<long long>(checks.duplicates), static_cast<long long>(checks.outOfOrder),
                static_cast<long long>(checks.corrupt));
    std::printf("net_soak: resident memory %.1f MB after 10%%, %.1f MB at the end, %.1f MB at most\n",
                run.rssEarly, run.rssEnd, run.rssPeak);
    const bool flat = run.rssPeak - run.rssEarly < 16.0;
    const bool ok = !run.timedOut && checks.duplicates == 0 && checks.outOfOrder == 0 &&
                    checks.corrupt == 0 && flat && checks.delivered > 0;
    std::printf("net_soak: %s\n", ok ? "passed" : "FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::int64_t total = 100000;
    std::uint32_t seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--packets")
            total = std::atoll(argv[i + 1]);
        else if (arg == "--seed")
            seed = static_cast<std::uint32_t>(std::atoll(argv[i + 1]));
    }
    // A line per packet would be most of the run's work.
    TrellEngine::Log::IsCritical = false;
    TrellEngine::Log::IsDebug = false;

    Stage::TestWorld world;
    Soak::Progress progress;
    Soak::SoakPeer peer(progress, total, 40, seed);
    Checks checks;
    checks.seen.assign(static_cast<std::size_t>(total), false);
    SNetMgr::ReceiveCallBack = [&](SReadPacket& p) { checks.Deliver(p, progress); };
    const Run run = Drive(world, progress, checks, peer.Port(), total, seed);
    SNetMgr::ReceiveCallBack = nullptr;
    return Report(run, checks, progress.sentTotal) ? 0 : 1;
}

// The receive cache on its own: the bounds of a length field, and a long run of small feeds that
// must neither lose bytes nor keep the ones already cut.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/net/PacketStreamCutter.h"
#include "tests/framework/net/NetWorld.h"

namespace {

using NetTest::Bytes;
using NetTest::PacketBytes;
using TrellEngine::Net::PacketStreamCutter;

struct LengthCase {
    std::size_t bodySize;
    bool cut;
};

class CutterLengthBounds : public ::testing::TestWithParam<LengthCase> {};

// With a maximum of 100 bytes: a header alone and exactly 100 bytes are packets, 101 is not.
TEST_P(CutterLengthBounds, CutsFromTheHeaderSizeUpToTheMaximum) {
    PacketStreamCutter cutter(100);
    std::vector<std::size_t> sizes;
    const auto broken = cutter.Feed(PacketBytes(1, GetParam().bodySize),
                                    [&](std::span<const std::uint8_t> p) { sizes.push_back(p.size()); });
    EXPECT_EQ(broken.broken, !GetParam().cut);
    EXPECT_EQ(sizes.size(), GetParam().cut ? 1u : 0u);
    EXPECT_EQ(cutter.Buffered(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CutterLengthBounds,
                         ::testing::Values(LengthCase{0, true}, LengthCase{72, true}, LengthCase{73, false}));

TEST(PacketStreamCutter, SmallFeedsCutEveryPacketOnceAndKeepOnlyTheRest) {
    PacketStreamCutter cutter(4096);
    Bytes stream;
    for (std::int16_t id = 0; id < 200; ++id) {
        const Bytes p = PacketBytes(id, static_cast<std::size_t>(id) * 7 % 300);
        stream.insert(stream.end(), p.begin(), p.end());
    }
    std::vector<std::int16_t> ids;
    std::size_t fed = 0, cut = 0;
    for (std::size_t at = 0; at < stream.size(); at += 13) {
        const auto part = std::span(stream).subspan(at, std::min<std::size_t>(13, stream.size() - at));
        fed += part.size();
        cutter.Feed(part, [&](std::span<const std::uint8_t> p) {
            ids.push_back(static_cast<std::int16_t>(p[8] << 8 | p[9]));
            cut += p.size();
        });
        ASSERT_EQ(cut + cutter.Buffered(), fed);
    }
    ASSERT_EQ(ids.size(), 200u);
    for (std::int16_t id = 0; id < 200; ++id) EXPECT_EQ(ids[static_cast<std::size_t>(id)], id);
    EXPECT_EQ(cutter.Buffered(), 0u);
}

}  // namespace

// Pictures drawn on worker threads (windowed runs): a new size shows the last one until its raster
// comes, which is the synchronous raster to the byte; nothing reaches a picture or a worker that
// has ended, whichever ends first.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/internal/RasterWorker.h"
#include "engine/testing/TestWorld.h"

namespace Stage::RenderTest {
namespace {

constexpr const char* kBar =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
    R"(<rect width="20" height="20" fill="#ff0000"/><circle cx="30" cy="10" r="9" fill="#0000ff"/></svg>)";

std::shared_ptr<Picture> Bar() {
    const std::string svg = kBar;
    std::string error;
    auto picture = Picture::FromFile("bar", Picture::Format::Svg, {svg.begin(), svg.end()}, error);
    EXPECT_TRUE(picture) << error;
    return picture;
}

/// Waits (bounded) until the worker has nothing queued or running.
void Drain(const RasterWorker& worker) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (worker.Backlog() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(worker.Backlog(), 0u);
}

TEST(RasterWorkerTest, HeadlessRunsDrawSynchronously) {
    TestWorld world;
    world.GetEngine().Module<RenderSystem>();
    EXPECT_EQ(RasterWorker::OfCurrentEngine(), nullptr);
    EXPECT_EQ(Bar()->RasterAt(80, 40)->Width(), 80);
}

TEST(RasterWorkerTest, ANewSizeShowsTheLastOneUntilTheWorkersRasterComes) {
    TestWorld world;
    const std::shared_ptr<const Bitmap> expected = Bar()->RasterAt(80, 40);  // no worker yet
    RasterWorker& worker = world.GetEngine().Module<RasterWorker>();
    const auto picture = Bar();
    const std::int64_t loaded = picture->RasterisedPixels();

    EXPECT_EQ(picture->RasterAt(40, 20)->Width(), 1);  // never drawn: a placeholder shows
    Drain(worker);
    world.Step();
    const std::shared_ptr<const Bitmap> first = picture->RasterAt(40, 20);
    EXPECT_EQ(first->Width(), 40);

    // Asked once; within the frame every use shows the last size, however soon the worker is done.
    EXPECT_EQ(picture->RasterAt(80, 40), first);
    Drain(worker);
    for (int call = 0; call < 5; ++call) EXPECT_EQ(picture->RasterAt(80, 40), first);
    world.Step();
    const std::shared_ptr<const Bitmap> second = picture->RasterAt(80, 40);
    ASSERT_EQ(second->Width(), 80);
    EXPECT_EQ(second->Pixels(), expected->Pixels());
    EXPECT_EQ(picture->RasterCount(), 2);  // the two sizes: loading draws nothing
    EXPECT_EQ(picture->RasterisedPixels(), loaded + 40 * 20 + 80 * 40);
}

TEST(RasterWorkerTest, PicturesAndWorkersMayEndWhileRastersAreInFlight) {
    std::vector<std::shared_ptr<Picture>> outliving;
    {
        TestWorld world;
        world.GetEngine().Module<RasterWorker>();
        for (int i = 0; i < 12; ++i) {
            // Some pictures end at once, their rasters queued or being drawn...
            Bar()->RasterAt(1200 + i, 600);
            // ...others outlive the engine with theirs unfinished.
            outliving.push_back(Bar());
            outliving.back()->RasterAt(1000 + i, 500);
        }
    }  // the worker ends: running rasters finish, queued ones are given back
    for (std::size_t i = 0; i < outliving.size(); ++i) {
        const std::shared_ptr<const Bitmap> raster = outliving[i]->RasterAt(1000 + static_cast<int>(i), 500);
        EXPECT_EQ(raster->Width(), 1000 + static_cast<int>(i));
        EXPECT_EQ(outliving[i]->RasterCount(), 1);
    }
}

// A tall picture dense at the bottom, as the game's background is: large enough to be drawn in
// bands by several workers. (The rasteriser steps along an edge in fixed point from where it
// starts, so a long straight slanted edge, which no art of the game has, may come out a pixel or
// two apart where a band starts it afresh.)
constexpr const char* kTall =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1560" viewBox="0 0 720 1560">)svg"
    R"svg(<defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" )svg"
    R"svg(stop-color="#fff6e6"/><stop offset="100%" stop-color="#3050c7"/></linearGradient></defs>)svg"
    R"svg(<rect width="720" height="1560" fill="url(#sky)"/>)svg"
    R"svg(<circle cx="140" cy="200" r="52.3" fill="#ffffff" opacity="0.55"/>)svg"
    R"svg(<polygon points="90,120 82.8,122.8 80,130 77.2,122.8 70,120 77.2,117.2 80,110" fill="#ff0000"/>)svg"
    R"svg(<ellipse cx="130" cy="1420" rx="330" ry="190" fill="#ffd6b3" opacity="0.7"/>)svg"
    R"svg(<ellipse cx="360" cy="1560" rx="520" ry="170" fill="#20c99b" opacity="0.6"/></svg>)svg";

TEST(RasterWorkerTest, ALargePictureDrawnInBandsIsTheSynchronousRaster) {
    const std::string svg = kTall;
    std::string error;
    // At its own size, at its aspect a little smaller, and stretched.
    for (const auto& [width, height] : {std::pair{720, 1560}, std::pair{719, 1558}, std::pair{600, 1500}}) {
        TestWorld world;
        const auto whole = Picture::FromFile("tall", Picture::Format::Svg, {svg.begin(), svg.end()}, error);
        ASSERT_TRUE(whole) << error;
        const std::shared_ptr<const Bitmap> expected = whole->RasterAt(width, height);  // no worker yet
        RasterWorker& worker = world.GetEngine().Module<RasterWorker>();
        const auto picture = Picture::FromFile("tall", Picture::Format::Svg, {svg.begin(), svg.end()}, error);
        ASSERT_TRUE(picture) << error;
        picture->RasterAt(width, height);
        Drain(worker);
        world.Step();
        const std::shared_ptr<const Bitmap> banded = picture->RasterAt(width, height);
        ASSERT_EQ(banded->Width(), expected->Width()) << width << "x" << height;
        ASSERT_EQ(banded->Height(), expected->Height()) << width << "x" << height;
        int most = 0;
        for (std::size_t i = 0; i < expected->Pixels().size(); ++i)
            most = std::max(most, std::abs(expected->Pixels()[i] - banded->Pixels()[i]));
        EXPECT_LE(most, 1) << width << "x" << height;
    }
}

TEST(RasterWorkerTest, AJobOfPartsIsJoinedInOrderOrFailsWithItsPartsReason) {
    TestWorld world;
    RasterWorker& worker = world.GetEngine().Module<RasterWorker>();
    const auto row = [](std::uint8_t value) {
        return [value](std::string&) {
            return std::make_shared<const Bitmap>(1, 1, std::vector<std::uint8_t>(4, value));
        };
    };
    const auto stack = [](std::vector<std::shared_ptr<const Bitmap>>& parts) {
        std::vector<std::uint8_t> pixels;
        for (const auto& part : parts)
            pixels.insert(pixels.end(), part->Pixels().begin(), part->Pixels().end());
        return std::make_shared<const Bitmap>(1, static_cast<int>(parts.size()), std::move(pixels));
    };
    auto joined = std::make_shared<RasterJob>(std::vector<RasterJob::Draw>{row(1), row(2), row(3)}, stack);
    auto failing = std::make_shared<RasterJob>(
        std::vector<RasterJob::Draw>{row(1),
                                     [](std::string& error) -> std::shared_ptr<const Bitmap> {
                                         error = "the band ran dry";
                                         return nullptr;
                                     }},
        stack);
    worker.Submit(joined);
    worker.Submit(failing);
    Drain(worker);
    ASSERT_TRUE(joined->Ready());
    ASSERT_TRUE(joined->Result());
    EXPECT_EQ(joined->Result()->Height(), 3);
    EXPECT_EQ(joined->Result()->Pixels()[0], 1);
    EXPECT_EQ(joined->Result()->Pixels()[8], 3);
    ASSERT_TRUE(failing->Ready());
    EXPECT_EQ(failing->Result(), nullptr);
    EXPECT_EQ(failing->Error(), "the band ran dry");
}

TEST(RasterWorkerTest, AJobThatFailsReportsWhy) {
    TestWorld world;
    RasterWorker& worker = world.GetEngine().Module<RasterWorker>();
    auto throws = std::make_shared<RasterJob>(
        [](std::string&) -> std::shared_ptr<const Bitmap> { throw std::runtime_error("out of paint"); });
    auto empty = std::make_shared<RasterJob>([](std::string&) { return std::shared_ptr<const Bitmap>(); });
    worker.Submit(throws);
    worker.Submit(empty);
    Drain(worker);
    ASSERT_TRUE(throws->Ready());
    EXPECT_EQ(throws->Result(), nullptr);
    EXPECT_EQ(throws->Error(), "out of paint");
    ASSERT_TRUE(empty->Ready());
    EXPECT_FALSE(empty->Error().empty());
}

}  // namespace
}  // namespace Stage::RenderTest

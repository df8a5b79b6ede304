// Pictures drawn on worker threads (windowed runs): a new size shows the last one until its raster
// comes, which is the synchronous raster to the byte; nothing reaches a picture or a worker that
// has ended, whichever ends first.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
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
    EXPECT_EQ(picture->RasterCount(), 3);  // loading's probe and the two sizes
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
        EXPECT_EQ(outliving[i]->RasterCount(), 2);
    }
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

// The video module is checked before use: one of another interface version, or none at all, is
// refused with the reason; the engine's own opens a video.
#include <gtest/gtest.h>

#include "engine/video/internal/VideoDecoder.h"
#include "tests/fixtures/video/TestVideos.h"

namespace Stage {
namespace {

TEST(VideoModule, OnlyAModuleOfTheEnginesInterfaceVersionIsUsed) {
    std::string error;
    EXPECT_EQ(OpenVideoThroughModule("video_other_version", TestVideo::File("mint"), VideoLimits{}, error),
              nullptr);
    EXPECT_EQ(error, "video decoding is not available (the module's interface version is 999, the engine's " +
                         std::to_string(kVideoModuleVersion) + ")");

    error.clear();
    EXPECT_EQ(OpenVideoThroughModule("video_absent", TestVideo::File("mint"), VideoLimits{}, error), nullptr);
    EXPECT_NE(error.find("libstage_video_absent.so is not installed"), std::string::npos) << error;

    error.clear();
    const auto decoder =
        OpenVideoThroughModule("video_ffmpeg", TestVideo::File("mint"), VideoLimits{}, error);
    ASSERT_NE(decoder, nullptr) << error;
    EXPECT_EQ(decoder->Width(), 180);
}

}  // namespace
}  // namespace Stage

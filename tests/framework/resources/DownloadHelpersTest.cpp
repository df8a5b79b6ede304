// The download helpers against a real local host, and the file utilities.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "framework/resources/PromoSettings.h"
#include "framework/resources/SDownLoadHelper.h"
#include "framework/resources/STools.h"
#include "framework/resources/SWWWLoader.h"
#include "tests/fixtures/web/LocalHost.h"
#include "tests/fixtures/web/StepUntil.h"

namespace TrellEngine {
namespace {

using TestWeb::LocalHost;
using TestWeb::StepUntil;

// Drives the download, upload and file helpers with a running engine and a local web host, so
// requests finish only while the world is stepped. Handlers record what they saw in locals
// captured by reference, and the tests step until the expected calls have come. Several then step
// further, because a handler that runs twice would show only later. Error cases check both halves
// of the contract: the text reaches the log and the handler still runs. The last test covers the
// text and file utilities, which need no host.
struct Seen {
    int calls = 0;
    std::string text, error;
};

class DownloadHelpersTest : public ::testing::Test {
protected:
    Stage::TestWorld world;
    LocalHost host;
};

TEST_F(DownloadHelpersTest, DownLoadCallsTheHandlerOnceWithOrWithoutAnError) {
    host.Serve("/AdSlots.txt", "A\nB\n");
    Seen ok, failed;
    SDownLoadHelper::Instance()->DownLoad(host.Url("/AdSlots.txt"), [&](Stage::WebRequest& r) {
        ++ok.calls;
        ok.text = r.Text();
    });
    // The second request starts while the first is still pending, so the two must not share a
    // handler or a result.
    SDownLoadHelper::Instance()->DownLoad(TestWeb::UnreachableUrl(), [&](Stage::WebRequest& r) {
        ++failed.calls;
        failed.error = r.ErrorText();
    });
    ASSERT_TRUE(StepUntil(world, [&] { return ok.calls > 0 && failed.calls > 0; }));
    world.Step(5);
    EXPECT_EQ(ok.calls, 1);
    EXPECT_EQ(ok.text, "A\nB\n");
    EXPECT_EQ(failed.calls, 1);
    // An empty string would be found in any line, so the log check below means something only when
    // there is an error text.
    ASSERT_FALSE(failed.error.empty());
    EXPECT_TRUE(world.HasLine(failed.error));  // on the console as it stands

    // A routine ends with its manager: the handler of a pending request never runs.
    host.Serve("/slow.txt", TestWeb::Reply{200, std::string(4000, 's'), "text/plain", 20000});
    // 4000 bytes at 20000 a second take about 0.2 s, so the request is still pending when its
    // manager is destroyed.
    Seen never;
    SDownLoadHelper::Instance()->DownLoad(host.Url("/slow.txt"), [&](Stage::WebRequest&) { ++never.calls; });
    Stage::Destroy(&SDownLoadHelper::Instance()->Owner());
    // The condition is never true, so this steps until the 0.5 limit, longer than the reply would
    // have needed. A surviving routine would have called its handler by then.
    StepUntil(
        world, [] { return false; }, 0.5);
    EXPECT_EQ(never.calls, 0);
}

// An error status from the host is an error like no network: logged, and the handler still runs.
TEST_F(DownloadHelpersTest, AnErrorStatusIsLoggedAndTheHandlerStillRuns) {
    host.Serve("/missing.txt", TestWeb::Reply{404, "no such file", "text/plain", 0});
    Seen seen;
    SDownLoadHelper::Instance()->DownLoad(host.Url("/missing.txt"), [&](Stage::WebRequest& r) {
        ++seen.calls;
        seen.error = r.ErrorText();
    });
    ASSERT_TRUE(StepUntil(world, [&] { return seen.calls > 0; }));
    world.Step(3);
    EXPECT_EQ(seen.calls, 1);
    ASSERT_FALSE(seen.error.empty());
    EXPECT_NE(seen.error.find("404"), std::string::npos) << seen.error;
    EXPECT_TRUE(world.HasLine(seen.error));
}

TEST_F(DownloadHelpersTest, UploadsAndFolderFormsArriveAndOnlyReachTheLog) {
    // A static setting shared by the whole process, so it is put back below once the uploads are
    // done.
    PromoSettings::GameId = "7654321";
    host.Serve("/up", TestWeb::Reply{200, "stored", "text/plain"});
    SDownLoadHelper::Instance()->UpLoad(host.Url("/up"));
    SDownLoadHelper::Instance()->CreatFolder(host.Url("/mkdir"), "7654321");
    // Neither call takes a handler, so the completion lines in the log are the only sign that both
    // have finished.
    ASSERT_TRUE(
        StepUntil(world, [&] { return world.HasLine("上传完成") && world.HasLine("创建文件夹完成"); }));
    PromoSettings::GameId = LUMBRA_PROMO_GAME_ID;

    EXPECT_TRUE(world.HasLine("[Debug]  --- PostRequest --- : " + host.Url("/up")));
    EXPECT_TRUE(world.HasLine("[Debug] stored"));
    // Two independent requests may arrive in either order, so each is recognised by its path.
    for (const TestWeb::Received& got : host.Requests()) {
        if (got.path == "/up") {
            // The upload builds its folder from `GameId` with a slash added, whereas the folder
            // form sends the name exactly as passed.
            EXPECT_EQ(got.fields.at("folder"), "7654321/");
            ASSERT_EQ(got.parts.size(), 2u);
            EXPECT_EQ(got.parts[1].name, "file");
            EXPECT_EQ(got.parts[1].fileName, "config.json");
            EXPECT_EQ(got.parts[1].content, "222");
        } else {
            EXPECT_EQ(got.path, "/mkdir");
            EXPECT_EQ(got.fields.at("FolderName"), "7654321");
        }
    }
    // The loop would also pass with no requests at all; the count rules that out, along with
    // repeated ones.
    EXPECT_EQ(host.Requests().size(), 2u);
}

TEST_F(DownloadHelpersTest, RepeatedCallBacksComeAtOnceEachIntervalAndOnceAfterCompletion) {
    // 60 KB at 100 KB/s: about 0.6 s, reported every 0.1 s of game time.
    host.Serve("/video.mp4", TestWeb::Reply{200, std::string(60000, 'v'), "video/mp4", 100000});
    std::vector<double> times;
    std::vector<bool> done;
    SWWWLoader::RepeateCallBackDownLoad(host.Url("/video.mp4"), 0.1f, [&](Stage::WebRequest& loader) {
        times.push_back(world.GetEngine().GameTime());
        done.push_back(loader.IsDone());
    });
    // Nothing has been stepped yet, so this first call can only have come from inside
    // `RepeateCallBackDownLoad`.
    ASSERT_EQ(times.size(), 1u);  // at once
    ASSERT_TRUE(StepUntil(world, [&] { return !done.empty() && done.back(); }));
    world.Step(20);
    ASSERT_GE(times.size(), 3u);
    // Completion must be reported once, even though the world was stepped 20 more times after it.
    EXPECT_EQ(std::count(done.begin(), done.end(), true), 1);
    // The last gap is left out because the completion call comes when the download ends, not on an
    // interval. With 8 calls, gaps 1 to 6 are checked and the seventh is not.
    for (std::size_t i = 1; i + 1 < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.1, 0.02);

    // A local file complete at the first look: exactly one call, after completion.
    const auto file = world.DataDir() / "cached.bin";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before it is requested.
    std::ofstream(file) << "cached";
    int calls = 0;
    bool wasDone = false;
    SWWWLoader::RepeateCallBackDownLoad("file://" + file.string(), 0.1f, [&](Stage::WebRequest& loader) {
        ++calls;
        wasDone = loader.IsDone();
    });
    // Thirty steps leave room for a repeated call; an early one, made before completion, would
    // also push the count past 1.
    world.Step(30);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wasDone);

    // The plain fetch logs its error and still calls back.
    int failedCalls = 0;
    SWWWLoader::DownLoad(TestWeb::UnreachableUrl(), [&](Stage::WebRequest&) { ++failedCalls; });
    ASSERT_TRUE(StepUntil(world, [&] { return failedCalls > 0; }));
    EXPECT_FALSE(world.LinesContaining("[Error] ").empty());
}

TEST(STools, TextAndFileUtilities) {
    // Only a leading lowercase ASCII letter changes. Empty text, a digit and multi-byte characters
    // come back as they were; altering the first byte of the latter would break their UTF-8.
    for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
             {"abc", "Abc"}, {"a", "A"}, {"", ""}, {"Zed", "Zed"}, {"豆腐", "豆腐"}, {"1st", "1st"}})
        EXPECT_EQ(STools::ToUpTitle(in), out) << in;

    Stage::TestWorld world;
    const auto root = world.DataDir() / "tree";
    std::filesystem::create_directories(root / "a" / "b");
    std::ofstream(root / "a" / "b" / "target.txt") << "x";
    std::ofstream(root / "other.txt");
    std::ofstream(root / "empty.bin");
    std::ofstream(root / "abc.txt") << "abc";
    // The name is given without its extension, and the match lies two folders down.
    EXPECT_EQ(STools::FindFileByName(root.string(), "target", false),
              (root / "a" / "b" / "target.txt").string());
    // A difference in case is no match, and a root that does not exist gives an empty result
    // instead of an exception.
    EXPECT_EQ(STools::FindFileByName(root.string(), "Target", true), "");
    EXPECT_EQ(STools::FindFileByName((root / "missing").string(), "target", true), "");

    // These are the well-known MD5 values of empty input and of `abc`. The empty file checks that
    // a read of zero bytes still yields a digest.
    EXPECT_EQ(STools::Md5File((root / "empty.bin").string()), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(STools::Md5File((root / "abc.txt").string()), "900150983cd24fb0d6963f7d28e17f72");
    // A missing file and a folder fail in different ways, but both must surface as the same kind
    // of exception.
    for (const auto& bad : {root / "missing.bin", root / "a"}) {
        try {
            STools::Md5File(bad.string());
            // Reached only if `Md5File` returned instead of throwing.
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // the prefix and leaves the rest of the message free.
            EXPECT_EQ(std::string(e.what()).rfind("md5file() fail, error:", 0), 0u) << e.what();
        }
    }
}

}  // namespace
}  // namespace TrellEngine

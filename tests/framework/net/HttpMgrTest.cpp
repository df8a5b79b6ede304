// The form poster against a real local host.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "framework/net/HttpMgr.h"
#include "tests/fixtures/web/LocalHost.h"
#include "tests/fixtures/web/StepUntil.h"

namespace TrellEngine::Net {
namespace {

using TestWeb::StepUntil;

TEST(HttpMgr, PostsOneFieldToUrlPlusMethodAndCountsErrorStatusesAsData) {
    Stage::TestWorld world;
    TestWeb::LocalHost host;
    host.Serve("/api/login", TestWeb::Reply{500, "broken today", "text/plain"});
    // Set to true beforehand, so that false at the end proves the post cleared it. A status of 500
    // still counts as a delivered answer.
    HttpMgr::IsError = true;
    std::string text = "unset";
    // The address is the base and the method simply joined, so the base must bring its own slash.
    HttpMgr::Post(host.Url("/api/"), "login", "name", "mi ka", [&](const std::string& t) { text = t; });
    // Checked before any step: the request is logged by the time Post returns.
    EXPECT_TRUE(world.HasLine("[Critical] method: " + host.Url("/api/login") + " --- arg: mi ka"));
    ASSERT_TRUE(StepUntil(world, [&] { return text != "unset"; }));
    EXPECT_EQ(text, "broken today");
    EXPECT_FALSE(HttpMgr::IsError);
    EXPECT_TRUE(world.HasLine("[Critical] HTTP 请求下发数据：broken today"));
    const auto requests = host.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/api/login");
    EXPECT_EQ(requests[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].transferEncoding, "");
    EXPECT_EQ(requests[0].fields.at("name"), "mi ka");
}

TEST(HttpMgr, WithoutANetworkTheCallbackStillRunsAndAnAbsentOneOnlyLogs) {
    Stage::TestWorld world;
    int calls = 0;
    HttpMgr::Post(TestWeb::UnreachableUrl(), "f", "1", [&](const std::string&) { ++calls; });
    // The callback arrives only while the world is stepped, and it runs even when the connection
    // fails.
    ASSERT_TRUE(StepUntil(world, [&] { return calls > 0; }));
    EXPECT_TRUE(HttpMgr::IsError);
    EXPECT_TRUE(world.HasLine("[Error] HTTP 服务器连接失败:"));

    TestWeb::LocalHost host;
    host.Serve("/x", TestWeb::Reply{200, "fine", "text/plain"});
    HttpMgr::Post(host.Url("/"), "x", "f", "2", nullptr);
    // With no callback to wait for, the logged answer is the only sign that the request has
    // finished.
    ASSERT_TRUE(StepUntil(world, [&] { return world.HasLine("HTTP 请求下发数据：fine"); }));
    EXPECT_FALSE(HttpMgr::IsError);
    // Still the one call from the failed post.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace TrellEngine::Net

// A request's limits against hostile local hosts: too many bytes, endless bodies, redirect
// loops, connections never made, headers never sent, a trickle of bytes. Limits are small here
// so that each case fails within about a second.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/web/WebRequest.h"
#include "tests/fixtures/web/LocalHost.h"
#include "tests/fixtures/web/StepUntil.h"

namespace Stage {
namespace {

using TestWeb::LocalHost;
using TestWeb::Reply;

// gtest builds a new fixture for each test, so routes served and paths recorded by one test's host
// are not there in the next.
class WebLimitsTest : public ::testing::Test {
protected:
    // A request that outlasts the bound of 8.0 is reported with its URL but still returned,
    // because EXPECT does not stop the test. Callers may therefore be handed an unfinished
    // request.
    std::shared_ptr<WebRequest> Fetch(const std::string& url, const WebLimits& limits) {
        auto request = WebLoader::Load(url, limits);
        EXPECT_TRUE(TestWeb::StepUntil(
            world, [&] { return request->IsDone(); }, 8.0))
            << url;
        return request;
    }

    TestWorld world;
    LocalHost host;
};

TEST_F(WebLimitsTest, ARequestFailsAtItsByteCapWithNothingKept) {
    host.Serve("/sized", Reply{200, std::string(5000, 'x')});
    // Both bodies overrun the cap of 1000: one has a fixed size of 5000, the other has no end, so
    // waiting for the whole body before checking would never finish.
    host.Serve("/endless", Reply{.body = std::string(4096, 'y'), .endless = true});
    const WebLimits limits{.maxBytes = 1000};
    for (const std::string path : {"/sized", "/endless"}) {
        SCOPED_TRACE(path);
        auto request = Fetch(host.Url(path), limits);
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_EQ(request->ErrorText(), "The reply is longer than 1000 bytes");
        EXPECT_TRUE(request->Bytes().empty());
    }
    // A body of exactly 1000 bytes passes, so the cap is inclusive.
    host.Serve("/fits", Reply{200, std::string(1000, 'z')});
    EXPECT_EQ(Fetch(host.Url("/fits"), limits)->Bytes().size(), 1000u);
}

TEST_F(WebLimitsTest, RedirectsStopAtTheirLimit) {
    host.Serve("/loop", Reply{.status = 302, .body = "again", .location = "/loop"});
    host.Serve("/hop", Reply{.status = 302, .body = "on", .location = "/there"});
    host.Serve("/there", "arrived");
    auto looped = Fetch(host.Url("/loop"), WebLimits{.maxRedirects = 3});
    EXPECT_TRUE(looped->HasError());
    EXPECT_NE(looped->ErrorText().find("redirect"), std::string::npos) << looped->ErrorText();
    // Read before the fetches below, which would add their own paths to the count.
    const auto loops = host.Paths().size();
    EXPECT_EQ(loops, 4u);  // the first ask and three redirects
    // /hop needs exactly one redirect to reach /there, so a limit of 1 succeeds and a limit of 0
    // fails.
    EXPECT_EQ(Fetch(host.Url("/hop"), WebLimits{.maxRedirects = 1})->Text(), "arrived");
    EXPECT_TRUE(Fetch(host.Url("/hop"), WebLimits{.maxRedirects = 0})->HasError());
}

TEST_F(WebLimitsTest, SilentAndTricklingHostsFailAtTheLowSpeedLimitAndUnmadeConnectionsAtTheConnectTimeout) {
    // The 30 second stall is far longer than the 6 seconds allowed below, so a timely failure
    // cannot come from the host finally answering.
    host.Serve("/silent", Reply{.body = "late", .stallSeconds = 30});
    // 2000 bytes at 20 a second would take 100 seconds. Bytes do keep arriving, but below the
    // floor of 100 a second.
    host.Serve("/trickle", Reply{.body = std::string(2000, 't'), .bytesPerSecond = 20});
    const WebLimits slow{.lowSpeedBytesPerSecond = 100, .lowSpeedSeconds = 1};
    for (const std::string path : {"/silent", "/trickle"}) {
        SCOPED_TRACE(path);
        const auto start = std::chrono::steady_clock::now();
        auto request = Fetch(host.Url(path), slow);
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    }

    TestWeb::DeafHost deaf;
    const auto start = std::chrono::steady_clock::now();
    auto unmade = Fetch(deaf.Url("/x"), WebLimits{.connectSeconds = 0.5});
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(unmade->IsNetworkError());
    // The 450 ms floor leaves 50 ms of slack under the 0.5 second timeout.
    EXPECT_GE(waited, std::chrono::milliseconds(450)) << unmade->ErrorText();  // waited, not refused
    EXPECT_LT(waited, std::chrono::seconds(4));
}

TEST_F(WebLimitsTest, ALogQuotesOnlyTheHeadOfAReplyCutAtAWholeCharacter) {
    host.Serve("/short", "short text");
    // In UTF-8 the ü takes two bytes, numbers 100 and 101. A cut at 100 would split it, so the
    // head stops after 99 bytes; the total is 99 + 2 + 500 = 601.
    host.Serve("/long", std::string(99, 'a') + "ü" + std::string(500, 'b'));
    EXPECT_EQ(Fetch(host.Url("/short"), {})->TextHead(100), "short text");
    EXPECT_EQ(Fetch(host.Url("/long"), {})->TextHead(100), std::string(99, 'a') + "... (601 bytes)");
}

}  // namespace
}  // namespace Stage

// Web requests against a real local host: results, error kinds, forms, progress, routines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Picture.h"
#include "engine/routine/Routine.h"
#include "engine/testing/TestWorld.h"
#include "engine/web/WebRequest.h"
#include "engine/web/internal/WebBackend.h"
#include "engine/web/internal/WebSystem.h"
#include "tests/fixtures/web/LocalHost.h"
#include "tests/fixtures/web/StepUntil.h"

namespace Stage {
namespace {

using TestWeb::LocalHost;
using TestWeb::Reply;
using TestWeb::StepUntil;

// The world drives the requests frame by frame while the host answers them, so a test must keep
// stepping the world for a request to finish.
class WebRequestTest : public ::testing::Test {
protected:
    // Keeps the shared pointer while stepping, because a request that nobody holds is dropped. The
    // wait is checked with EXPECT, so a request that timed out is still returned.
    std::shared_ptr<WebRequest> Fetch(const std::string& url) {
        auto request = WebLoader::Load(url);
        EXPECT_TRUE(StepUntil(world, [&] { return request->IsDone(); }));
        return request;
    }

    TestWorld world;
    LocalHost host;
};

TEST_F(WebRequestTest, ResponsesGiveStatusBodyAndTheRightKindOfError) {
    host.Serve("/ok.txt", "hello");
    host.Serve("/boom", Reply{500, "server says no", "text/plain"});
    // One URL with what its finished request must report. A reply with an error status keeps its
    // code and body and is not a network error; status 0 goes with requests that never got a
    // reply.
    struct Case {
        std::string url;
        long status;
        std::string text;
        std::string error;  // empty: none; "*": any non-empty text
        bool networkError;
    };
    for (const Case& c :
         {Case{host.Url("/ok.txt"), 200, "hello", "", false},
          Case{host.Url("/missing"), 404, "not here", "HTTP/1.1 404 Not Found", false},
          Case{host.Url("/boom"), 500, "server says no", "HTTP/1.1 500 Internal Server Error", false},
          Case{TestWeb::UnreachableUrl(), 0, "", "*", true}, Case{"not a url at all", 0, "", "*", true}}) {
        SCOPED_TRACE(c.url);
        auto request = Fetch(c.url);
        EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_EQ(request->Text(), c.text);
        // Progress reads 1 for failed requests as well, so it tells that a request ended, not that
        // it succeeded.
        EXPECT_EQ(request->Progress(), 1.0f);
        EXPECT_EQ(request->IsNetworkError(), c.networkError);
        if (c.error == "*")
            EXPECT_FALSE(request->ErrorText().empty());
        else
            EXPECT_EQ(request->ErrorText(), c.error);
    }
}

TEST_F(WebRequestTest, FormsArriveUrlEncodedWithALengthOrAsMultipartWithTheFileName) {
    WebForm plain;
    plain.AddField("name", "a b&c=ü");
    // Both posts are under way before the first wait, so the host may record them in either order.
    auto posted = WebLoader::Load(host.Url("/plain"), plain);
    WebForm multipart;
    multipart.AddField("folder", "1234567/");
    multipart.AddBinaryData("file", {'2', '2', '2'}, "config.json");
    auto uploaded = WebLoader::Load(host.Url("/upload"), multipart);
    ASSERT_TRUE(StepUntil(world, [&] { return posted->IsDone() && uploaded->IsDone(); }));
    EXPECT_EQ(posted->Text(), "ok");

    const auto received = host.Requests();
    ASSERT_EQ(received.size(), 2u);
    // Sorts the two records by path instead of arrival. The size check above must be an ASSERT,
    // since both indexes are read here.
    const auto& first = received[0].path == "/plain" ? received[0] : received[1];
    const auto& second = received[0].path == "/plain" ? received[1] : received[0];
    EXPECT_EQ(first.contentType, "application/x-www-form-urlencoded");
    // No transfer encoding means the body was not sent in chunks, which leaves a plain length.
    EXPECT_EQ(first.transferEncoding, "");
    // The space, &, = and ü each have to be escaped in a URL-encoded body. An unescaped & would
    // end the value after "a b".
    EXPECT_EQ(first.fields.at("name"), "a b&c=ü");
    EXPECT_NE(second.contentType.find("multipart/form-data"), std::string::npos);
    ASSERT_EQ(second.parts.size(), 2u);
    EXPECT_EQ(second.fields.at("folder"), "1234567/");
    // Parts keep the order in which they were added, so the file follows the folder field.
    EXPECT_EQ(second.parts[1].name, "file");
    EXPECT_EQ(second.parts[1].fileName, "config.json");
    EXPECT_EQ(second.parts[1].content, "222");
}

TEST_F(WebRequestTest, ASlowDownloadReportsProgressBetweenTheFramesAndNeverStallsOne) {
    host.Serve("/slow.bin", Reply{200, std::string(120000, 'x'), "application/octet-stream", 200000});
    auto request = WebLoader::Load(host.Url("/slow.bin"));
    bool sawPart = false;
    // The predicate also samples progress each time StepUntil calls it. The 0.05 and 0.95 margins
    // keep a jump straight from start to end from counting as a partial reading.
    ASSERT_TRUE(StepUntil(world, [&] {
        if (request->Progress() > 0.05f && request->Progress() < 0.95f && !request->IsDone()) sawPart = true;
        return request->IsDone();
    }));
    EXPECT_TRUE(sawPart);
    EXPECT_EQ(request->Bytes().size(), 120000u);
}

// An empty component, there only so that the routine has an owner to start it.
class Host : public Component {};

// The coroutine keeps its own copy of the shared pointer, so the request lives across the wait.
// The two references point at the caller's locals, which must outlive the routine.
Routine AwaitThenRecord(std::shared_ptr<WebRequest> request, long long& resumedIn, std::string& text) {
    co_await request;
    resumedIn = Engine::Current().FrameCount();
    text = request->Text();
}

TEST_F(WebRequestTest, ARoutineResumesInTheFrameItsRequestFinished) {
    host.Serve("/a", "payload");
    auto* owner = SceneObject::Create("Owner")->AddComponent<Host>();
    auto request = WebRequest::Get(host.Url("/a"));
    long long resumedIn = -1;
    std::string text;
    owner->StartRoutine(AwaitThenRecord(request, resumedIn, text));
    EXPECT_FALSE(request->IsSent());  // made, not yet sent: nothing finishes
    // Awaiting a request does not send it: after three frames the routine is still waiting and
    // resumedIn keeps its -1.
    world.Step(3);
    EXPECT_EQ(resumedIn, -1);
    request->Send();
    long long doneIn = -1;
    // Notes the first frame in which the request is seen done, then waits for the routine. If the
    // request finished in frame 7 and the routine resumed in frame 8, doneIn would stay 7 and the
    // comparison below would fail.
    ASSERT_TRUE(StepUntil(world, [&] {
        if (request->IsDone() && doneIn < 0) doneIn = Engine::Current().FrameCount();
        return resumedIn >= 0;
    }));
    EXPECT_EQ(resumedIn, doneIn);
    EXPECT_EQ(text, "payload");
}

TEST_F(WebRequestTest, PicturesDecodeFromTheBytesAndOtherBytesGiveNone) {
    // The picture's size comes from the width and height in the SVG itself, 40 by 30.
    host.Serve(
        "/pic.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="#ff9a8b"/></svg>)");
    host.Serve("/text", "just words");
    auto picture = Fetch(host.Url("/pic.svg"));
    ASSERT_NE(picture->Texture(), nullptr);
    EXPECT_EQ(picture->Texture()->Width(), 40);
    EXPECT_EQ(picture->Texture()->Height(), 30);
    // The download itself works here; bytes that are no picture give a null texture, so callers
    // must check for it.
    EXPECT_EQ(Fetch(host.Url("/text"))->Texture(), nullptr);
}

TEST_F(WebRequestTest, ARequestNobodyHoldsIsDroppedAndTheNullBackEndFailsEverything) {
    host.Serve("/slow.bin", Reply{200, std::string(400000, 'x'), "application/octet-stream", 100000});
    // The returned pointer is discarded at the end of this statement, leaving the request without
    // a holder. The body is long so that a count of zero after one step means dropped, not
    // finished.
    WebLoader::Load(host.Url("/slow.bin"));
    auto& web = world.GetEngine().Module<WebSystem>();
    world.Step();
    EXPECT_EQ(web.Backend().ActiveCount(), 0u);

    // Replaces the back end of the running engine; the next Load goes through the new one and
    // fails within a single step.
    web.SetBackend(MakeNullWebBackend());
    auto request = WebLoader::Load(host.Url("/never"));
    world.Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_FALSE(request->ErrorText().empty());
}

TEST_F(WebRequestTest, WithoutItsWebModuleEveryRequestFailsSayingWhy) {
    auto& web = world.GetEngine().Module<WebSystem>();
    // The name given here becomes part of the library file name quoted in the error below:
    // web_missing gives libstage_web_missing.so.
    web.SetBackend(MakeCurlWebBackend("web_missing"));
    EXPECT_EQ(web.Backend().ActiveCount(), 0u);
    // Two requests in turn show that the reason is given again for a later request, not just for
    // the first.
    for (const char* path : {"/one", "/two"}) {
        auto request = WebLoader::Load(host.Url(path));
        world.Step();
        ASSERT_TRUE(request->IsDone());
        EXPECT_TRUE(request->IsNetworkError());
        EXPECT_EQ(request->ErrorText(),
                  "web requests are not available (the module libstage_web_missing.so is not installed)");
    }
}

}  // namespace
}  // namespace Stage

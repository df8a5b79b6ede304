#pragma once
// WebRequest: one HTTP GET or form POST (also file:// reads), run by the engine's web system
// (WebSystem.h) without blocking the frame. A routine waits for it with `co_await request;` and
// resumes in the frame it finished. The request is shared: the routine that waits, the caller
// that reads the result and the back end (weakly) hold it; a request nobody holds any more is
// dropped by the back end at its next poll. Main thread only.
//
// After completion: the HTTP status, the received bytes and text, an error text (empty when
// there was none) both for transport failures and for error statuses (400 and up), and separately
// whether it failed at the network level (no connection, no response, a malformed URL). Its
// limits (WebLimits.h) bound the bytes, redirects and time a host may take; a request cut off by
// one fails at the network level with the limit in its error text.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/AsyncOperation.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebLimits.h"

namespace Stage {

class Picture;

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    enum class Method { Get, Post };

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, WebForm form);

    /// Hands the request to the running engine's web system (once; later calls do nothing).
    /// Returns the request itself.
    std::shared_ptr<WebRequest> Send();
    bool IsSent() const { return _sent; }

    const std::string& Url() const { return _url; }
    Method GetMethod() const { return _method; }
    const WebForm& Form() const { return _form; }
    /// Set before Send(); later changes reach no back end.
    void SetLimits(const WebLimits& limits) { _limits = limits; }
    const WebLimits& Limits() const { return _limits; }

    /// 0 until a response came (also for file:// reads and network failures).
    long ResponseCode() const { return _status; }
    const std::vector<std::uint8_t>& Bytes() const { return _bytes; }
    std::string Text() const { return std::string(_bytes.begin(), _bytes.end()); }
    /// Moves the received bytes out (to store them without a copy); Bytes() is empty after.
    std::vector<std::uint8_t> TakeBytes() {
        std::vector<std::uint8_t> out;
        out.swap(_bytes);
        return out;
    }
    /// The text cut to at most `maxBytes` (at a whole UTF-8 character) and, when cut, followed by
    /// the full length: what a log line may quote of a reply.
    std::string TextHead(std::size_t maxBytes = 200) const;
    bool HasError() const { return IsDone() && !ErrorText().empty(); }
    /// True when it finished without a response (an error status is a response).
    bool IsNetworkError() const { return _networkError; }
    /// The received bytes decoded as a picture (PNG or SVG), made once; null when they are none.
    std::shared_ptr<Picture> Texture();

    /// Back ends: received so far, of `total` (0 when unknown).
    void ReportProgress(std::uint64_t received, std::uint64_t total);
    /// Back ends: the end of the request. `transportError` non-empty means a network failure;
    /// `statusLine` is the response's first line ("HTTP/1.1 404 Not Found").
    void Complete(long status, std::vector<std::uint8_t> body, const std::string& statusLine,
                  const std::string& transportError);

private:
    WebRequest(std::string url, Method method, WebForm form);

    std::string _url;
    Method _method;
    WebForm _form;
    WebLimits _limits;
    bool _sent = false;
    long _status = 0;
    std::vector<std::uint8_t> _bytes;
    bool _networkError = false;
    bool _textureTried = false;
    std::shared_ptr<Picture> _texture;
};

/// The simple loader: a request that is sent as it is made.
class WebLoader {
public:
    static std::shared_ptr<WebRequest> Load(std::string url) {
        return WebRequest::Get(std::move(url))->Send();
    }
    static std::shared_ptr<WebRequest> Load(std::string url, const WebLimits& limits) {
        auto request = WebRequest::Get(std::move(url));
        request->SetLimits(limits);
        return request->Send();
    }
    static std::shared_ptr<WebRequest> Load(std::string url, WebForm form) {
        return WebRequest::Post(std::move(url), std::move(form))->Send();
    }
};

}  // namespace Stage

#pragma once
// WebBackend: what carries the web system's requests. The curl back end runs them on libcurl's
// multi interface in the web module (WebTransfers.h), stepped by Poll() once per frame (no thread
// of ours; curl resolves host names on its own). The null back end has no network: every request fails at the
// next poll. Back ends hold requests weakly and drop the ones nobody holds any more, and honour each
// request's limits (WebRequest::Limits(), WebLimits.h), failing it at the network level with its limit named
// in the error text and no body. Main thread only.

#include <cstddef>
#include <memory>
#include <string>

namespace Stage {

class WebRequest;

class WebBackend {
public:
    virtual ~WebBackend() = default;
    /// Starts the transfer; it may already finish inside this call (a small local file).
    virtual void Start(const std::shared_ptr<WebRequest>& request) = 0;
    /// Moves every transfer on without waiting; finished requests are completed here.
    virtual void Poll() = 0;
    /// Transfers still running.
    virtual std::size_t ActiveCount() const = 0;
};

/// libcurl's, through the web module `module` (file libstage_<module>.so), opened with the first
/// request; when it cannot be, every request fails with the reason.
std::unique_ptr<WebBackend> MakeCurlWebBackend(const std::string& module = "web_curl");
/// The browser build's: the page's fetch.
std::unique_ptr<WebBackend> MakeFetchWebBackend();
std::unique_ptr<WebBackend> MakeNullWebBackend();
/// The platform's own: fetch in a browser, curl elsewhere.
std::unique_ptr<WebBackend> MakePlatformWebBackend();

}  // namespace Stage

#pragma once
// WebTransfers: what the curl module (engine/web/loadable/, libstage_web_curl.so) does for the
// engine's web back end, in plain data: the module calls nothing of the engine, so it links only
// libcurl, and start-up loads none of libcurl's libraries (its TLS, Kerberos and LDAP among them)
// until the first request. Main thread only.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/web/WebForm.h"
#include "engine/web/WebLimits.h"

namespace Stage {

/// The version of the interface between the engine and its web module: these types and the entry
/// point's signature. The module reports the version it was built with (StageWebModuleVersion)
/// and the engine uses no module of another; raise it with any change to them.
inline constexpr int kWebModuleVersion = 1;

/// What a poll found of one transfer: its end, or how far it has come.
struct WebTransferEvent {
    std::uint64_t id = 0;
    bool finished = false;
    std::uint64_t received = 0, total = 0;  // progress (total 0: unknown)
    long status = 0;
    std::vector<std::uint8_t> body;
    std::string statusLine;
    std::string transportError;  // non-empty: it failed at the network level
};

class WebTransfers {
public:
    virtual ~WebTransfers() = default;
    /// Starts a GET of `url`, or a POST of `form` when it is given (the form is copied); returns
    /// its id (never 0). A transfer that cannot start ends at the next poll with the reason.
    virtual std::uint64_t Start(const std::string& url, const WebForm* form, const WebLimits& limits) = 0;
    /// Ends a transfer nobody waits for any more; it reports nothing after.
    virtual void Cancel(std::uint64_t id) = 0;
    /// Moves every transfer on without waiting; appends the ended ones (then forgotten) and the
    /// progress of those still running.
    virtual void Poll(std::vector<WebTransferEvent>& events) = 0;
    /// Transfers still running.
    virtual std::size_t ActiveCount() const = 0;
};

}  // namespace Stage

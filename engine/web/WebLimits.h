#pragma once
// WebLimits: how far a request trusts its host. Every back end honours them: a reply longer than
// `maxBytes` is cut off and fails, redirects beyond `maxRedirects` fail, a connection not made
// within `connectSeconds` fails, and a transfer slower than `lowSpeedBytesPerSecond` for
// `lowSpeedSeconds` in a row (waiting for headers included) fails. The defaults suit small files
// from a host that may be hostile; callers that expect more say so.

#include <cstdint>

namespace Stage {

struct WebLimits {
    /// Largest reply body taken, in bytes; 0 takes any length.
    std::uint64_t maxBytes = 8u << 20;
    /// Redirects followed before the request fails; 0 follows none.
    int maxRedirects = 5;
    /// Seconds to make the connection (0: the back end's own limit).
    double connectSeconds = 10;
    /// A transfer below this many bytes a second ...
    std::uint64_t lowSpeedBytesPerSecond = 64;
    /// ... for this many seconds fails (0: never).
    double lowSpeedSeconds = 15;
};

}  // namespace Stage

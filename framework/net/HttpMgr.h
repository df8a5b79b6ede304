#pragma once
// HttpMgr: sends one form field by HTTP POST (URL-encoded, never chunked) and hands the response
// text to a callback on the main loop; each request is a routine on this manager. A reply with
// an error status still counts as data; only a failure without a reply sets IsError.

#include <functional>
#include <string>

#include "engine/core/EngineScoped.h"
#include "engine/routine/Routine.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine::Net {

class HttpMgr : public StageSingleton<HttpMgr> {
public:
    using Callback = std::function<void(const std::string& text)>;

    /// Whether the request that completed last failed at the network level; false when an
    /// engine starts.
    static inline Stage::EngineScoped<bool> IsError{false};

    static void Post(const std::string& url, const std::string& field, const std::string& arg,
                     Callback callback);
    /// Posts to `url` + `method` (plainly joined; an empty method adds nothing) and returns at once.
    static void Post(const std::string& url, const std::string& method, const std::string& field,
                     const std::string& arg, Callback callback);

private:
    Stage::Routine Request(std::string address, std::string field, std::string arg, Callback callback);
};

}  // namespace TrellEngine::Net

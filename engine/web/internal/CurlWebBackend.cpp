// The desktop web back end: libcurl's transfers through the web module (engine/web/loadable/),
// opened with the first request, so a run that makes none loads none of libcurl's libraries.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/internal/LoadableModule.h"
#include "engine/web/WebRequest.h"
#include "engine/web/internal/WebBackend.h"
#include "engine/web/internal/WebTransfers.h"

namespace Stage {
namespace {

/// The module's transfers; null with the reason when the module cannot serve (missing, without
/// its entry point, or of another interface version).
std::unique_ptr<WebTransfers> OpenTransfers(const std::string& module, std::string& error) {
    using MakeFunction = WebTransfers* (*)();
    auto make = reinterpret_cast<MakeFunction>(
        LoadableModuleEntry(module, "StageWebModuleVersion", kWebModuleVersion, "StageMakeCurlWebTransfers",
                            "web requests are not available", error));
    return make ? std::unique_ptr<WebTransfers>(make()) : nullptr;
}

class CurlWebBackend final : public WebBackend {
public:
    explicit CurlWebBackend(std::string module) : _module(std::move(module)) {}

    void Start(const std::shared_ptr<WebRequest>& request) override {
        if (!_transfers && _unavailable.empty()) _transfers = OpenTransfers(_module, _unavailable);
        if (!_transfers) {
            request->Complete(0, {}, {}, _unavailable);
            return;
        }
        const bool post = request->GetMethod() == WebRequest::Method::Post;
        const std::uint64_t id =
            _transfers->Start(request->Url(), post ? &request->Form() : nullptr, request->Limits());
        _requests[id] = request;
        Poll();  // a small local file may be read at once
    }

    void Poll() override {
        if (!_transfers) return;
        // Nobody waits for these any more: they end without a word.
        for (auto it = _requests.begin(); it != _requests.end();) {
            if (it->second.expired()) {
                _transfers->Cancel(it->first);
                it = _requests.erase(it);
            } else {
                ++it;
            }
        }
        _events.clear();
        _transfers->Poll(_events);
        for (WebTransferEvent& event : _events) {
            const auto found = _requests.find(event.id);
            if (found == _requests.end()) continue;
            const std::shared_ptr<WebRequest> request = found->second.lock();
            if (event.finished) _requests.erase(found);
            if (!request) continue;
            if (event.finished)
                request->Complete(event.status, std::move(event.body), event.statusLine,
                                  event.transportError);
            else
                request->ReportProgress(event.received, event.total);
        }
    }

    std::size_t ActiveCount() const override { return _transfers ? _transfers->ActiveCount() : 0; }

private:
    std::string _module;
    std::unique_ptr<WebTransfers> _transfers;
    std::string _unavailable;  // why the module cannot serve, once that is known
    std::map<std::uint64_t, std::weak_ptr<WebRequest>> _requests;
    std::vector<WebTransferEvent> _events;
};

}  // namespace

std::unique_ptr<WebBackend> MakeCurlWebBackend(const std::string& module) {
    return std::make_unique<CurlWebBackend>(module);
}

}  // namespace Stage

/*
 * Start only queues the request, and the next Poll completes it with an error text, so a caller
 * still gets its answer later and not inside Start.
 */
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"
#include "engine/web/internal/WebBackend.h"

namespace Stage {
namespace {

class NullWebBackend : public WebBackend {
public:
    void Start(const std::shared_ptr<WebRequest>& request) override { _pending.push_back(request); }
    void Poll() override {
        // Moving the list out first lets Complete start new requests without changing the vector
        // being walked; those wait for the next poll.
        auto due = std::move(_pending);
        _pending.clear();
        for (const auto& weak : due)
            if (auto request = weak.lock()) request->Complete(0, {}, {}, "No network: web requests are off");
    }
    std::size_t ActiveCount() const override { return _pending.size(); }

private:
    std::vector<std::weak_ptr<WebRequest>> _pending;
};

}  // namespace

std::unique_ptr<WebBackend> MakeNullWebBackend() {
    return std::make_unique<NullWebBackend>();
}

}  // namespace Stage

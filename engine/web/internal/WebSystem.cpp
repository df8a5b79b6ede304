/*
 * Keeps the current web back end polled once a frame in the input phase.
 */
#include "engine/web/internal/WebSystem.h"

#include <stdexcept>

namespace Stage {

WebSystem::WebSystem(Engine& engine) : _engine(engine), _backend(MakePlatformWebBackend()) {
    // Reads _backend at each call, so SetBackend needs no new registration.
    _poll = _engine.AddSystem(FramePhase::Input, [this] { _backend->Poll(); });
}

WebSystem::~WebSystem() {
    _engine.RemoveSystem(_poll);
}

void WebSystem::SetBackend(std::unique_ptr<WebBackend> backend) {
    if (!backend) throw std::invalid_argument("WebSystem::SetBackend needs a back end");
    _backend = std::move(backend);
}

}  // namespace Stage

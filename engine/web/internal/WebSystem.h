#pragma once
// WebSystem: the engine's web module (engine.Module<WebSystem>()). It owns the back end and
// polls it at the start of every frame, before routines run, so a routine waiting for a request
// resumes in the frame the request finished. Made on first use with the platform's back end (curl, or fetch
// in a browser); tests may swap in the null one. Main thread only.

#include <memory>

#include "engine/core/Engine.h"
#include "engine/web/internal/WebBackend.h"

namespace Stage {

class WebSystem : public EngineModule {
public:
    explicit WebSystem(Engine& engine);
    ~WebSystem() override;

    void Send(const std::shared_ptr<WebRequest>& request) { _backend->Start(request); }
    /// Replaces the back end (not null); transfers of the old one are dropped unfinished.
    void SetBackend(std::unique_ptr<WebBackend> backend);
    WebBackend& Backend() { return *_backend; }

private:
    Engine& _engine;
    std::unique_ptr<WebBackend> _backend;
    Engine::SystemId _poll = 0;
};

}  // namespace Stage

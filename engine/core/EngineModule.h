#pragma once

namespace Stage {

class Engine;

/// A per-engine service (physics world, render system, audio mixer, resource store, ...), made
/// with T(Engine&) on first use and destroyed with the engine after its scenes were torn down.
/// Modules above the core implement it, so the core never includes them.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

}  // namespace Stage

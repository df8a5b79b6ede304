#pragma once
// AssetBundleSystem: the engine's record of loaded asset bundles and the frame step that moves
// their asynchronous requests on. Made on first use; at the engine's end it unmounts every bundle
// still loaded (their assets stay with whoever holds them).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"

namespace Stage {

class AssetBundle;

class AssetBundleSystem : public EngineModule {
public:
    explicit AssetBundleSystem(Engine& engine);
    ~AssetBundleSystem() override;

    void Add(AssetBundle& bundle);
    void Remove(const AssetBundle& bundle);
    const std::vector<AssetBundle*>& Loaded() const { return _loaded; }
    /// The loaded bundle of that file, or null.
    AssetBundle* FindLoaded(const std::filesystem::path& file) const;

    /// Runs `step` once per frame from the next frame on, until it returns true.
    void Queue(std::function<bool()> step);

private:
    void Step();

    Engine& _engine;
    Engine::SystemId _system;
    std::vector<AssetBundle*> _loaded;  // oldest first
    struct Pending {
        std::int64_t queuedInFrame;
        std::function<bool()> step;
    };
    std::vector<Pending> _pending;
};

}  // namespace Stage

/*
 * Tracks the loaded asset bundles and drives their multi-frame work from one callback in the
 * engine's Animate phase. Queued steps wait in a list that is swapped out and polled each frame,
 * with unfinished ones put back. The destructor first removes the callback and drops the waiting
 * steps, then unmounts the bundles that are left.
 */
#include "engine/assets/internal/AssetBundleSystem.h"

#include <algorithm>

#include "engine/assets/AssetBundle.h"

namespace Stage {

AssetBundleSystem::AssetBundleSystem(Engine& engine) : _engine(engine) {
    _system = engine.AddSystem(FramePhase::Animate, [this] { Step(); });
}

AssetBundleSystem::~AssetBundleSystem() {
    _engine.RemoveSystem(_system);
    _pending.clear();
    // The store outlives the modules; the bundles may outlive the engine in their holders' hands.
    for (AssetBundle* bundle : _loaded) {
        _engine.Resources().Unmount(*bundle, false);
        bundle->_loaded = false;
    }
}

void AssetBundleSystem::Add(AssetBundle& bundle) {
    _loaded.push_back(&bundle);
}

void AssetBundleSystem::Remove(const AssetBundle& bundle) {
    _loaded.erase(std::remove(_loaded.begin(), _loaded.end(), &bundle), _loaded.end());
}

AssetBundle* AssetBundleSystem::FindLoaded(const std::filesystem::path& file) const {
    // With the error_code overload, a file that can't be examined fails to match instead of
    // throwing.
    std::error_code ec;
    for (AssetBundle* bundle : _loaded)
        if (bundle->File() == file || std::filesystem::equivalent(bundle->File(), file, ec)) return bundle;
    return nullptr;
}

void AssetBundleSystem::Queue(std::function<bool()> step) {
    _pending.push_back({_engine.FrameCount(), std::move(step)});
}

void AssetBundleSystem::Step() {
    // Steps may queue more steps: those wait for the next frame.
    std::vector<Pending> pending;
    pending.swap(_pending);
    for (Pending& p : pending) {
        // A step queued in frame 10 first runs in frame 11, even if it was queued before this
        // phase.
        if (p.queuedInFrame < _engine.FrameCount() && p.step()) continue;
        _pending.push_back(std::move(p));
    }
}

}  // namespace Stage

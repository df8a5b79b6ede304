#pragma once
// SSceneManager: loads a scene over the next frames and calls back once it is in place. The wait
// runs on the persistent CommonSingleton, so it survives the load it waits for. Main thread only.

#include <functional>
#include <string>

namespace TrellEngine {

class SSceneManager {
public:
    /// Starts loading `sceneName` in place of the current scenes and checks the load's progress
    /// now and at the end of every frame; once complete it logs "Load Scene Async Finish: " and
    /// the name and calls `onFinish` (when set), exactly once. A load that fails (an unknown
    /// scene) is logged as an error and `onFinish` is not called.
    static void LoadSceneAsync(const std::string& sceneName, std::function<void()> onFinish);
};

}  // namespace TrellEngine

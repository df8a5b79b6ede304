#pragma once
// AdManager: the game's only door to advertising. On Android it asks the Java ad bridge
// "com.trellworks.ad.AdAdapter" whether an ad is ready and to show it, and keeps the one reward
// action that runs when a rewarded ad pays out (handed over to the main loop, whatever thread the
// Java side called back on). Off Android every ad counts as ready; on iOS nothing is shown; on
// the desktop and in the editor a reward is granted at once. Every show request is reported to
// analytics. It polls the readiness of the full-screen kinds 1 s after creation and every 30 s.

#include <functional>
#include <memory>
#include <string>

#include "bridges/ADType.h"
#include "engine/core/EngineScoped.h"
#include "engine/native/NativeValue.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {

class AdListener;

class AdManager : public StageSingleton<AdManager> {
public:
    /// The pending reward action: at most one, emptied after it has run, and dropped with the
    /// engine (it may hold that engine's objects). Main thread only.
    static inline Stage::EngineScoped<std::function<void()>> AdCallback;

    /// Nothing to do: reaching it through Instance() creates the manager.
    void Init() {}
    /// Whether an ad of kind `key` (an ADType value) can be shown now.
    bool IsReady(const std::string& key);
    /// Stores `callback` as the pending action (an older one is dropped unrun), then ShowAd(key).
    void ShowAd(const std::string& key, std::function<void()> callback);
    /// Logs, reports the event to analytics and shows the ad where the platform has ads.
    void ShowAd(const std::string& key);
    void CloseBanner();
    void CloseNative();
    /// Runs the pending action, if any, then empties the slot; same as a reward from Java.
    void AdHandler();

protected:
    void OnSetUp() override;
    /// Runs the rewards the Java side reported since the last frame.
    void OnFrame() override;

private:
    /// Runs and then empties the slot; an action stored by the running one is lost with it.
    static void RunPending();
    bool OnAndroid() const;
    void Poll();

    Stage::NativeClass _ad;  // "com.trellworks.ad.AdAdapter", Android only
    std::shared_ptr<AdListener> _listener;
};

}  // namespace TrellEngine

/*
 * Starts an engine scene load, then leaves a routine on CommonSingleton to poll it frame by frame
 * and report the outcome.
 */
#include "framework/resources/SSceneManager.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/routine/Routine.h"
#include "framework/log/Log.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {
namespace {

// Arguments by value: the routine outlives the call that starts it.
Stage::Routine WaitForLoad(std::shared_ptr<Stage::AsyncOperation> load, std::string sceneName,
                           std::function<void()> onFinish) {
    while (load->Progress() < 1.0f) co_await Stage::EndOfFrame{};
    // Full progress ends the wait but does not prove success, so the error text decides; returning
    // here keeps onFinish from running after a failed load.
    if (!load->ErrorText().empty()) {
        Log::Error("Load Scene Async Failed: " + sceneName + " (" + load->ErrorText() + ")");
        co_return;
    }
    Log::Critical("Load Scene Async Finish: " + sceneName);
    if (onFinish) onFinish();
}

}  // namespace

void SSceneManager::LoadSceneAsync(const std::string& sceneName, std::function<void()> onFinish) {
    // The load is already under way before the routine takes its first look.
    auto load = Stage::Engine::Current().LoadSceneAsync(sceneName, Stage::SceneLoadMode::Single);
    CommonSingleton::Instance()->StartRoutine(WaitForLoad(std::move(load), sceneName, std::move(onFinish)));
}

}  // namespace TrellEngine

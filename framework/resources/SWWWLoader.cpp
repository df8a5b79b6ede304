/*
 * Runs web fetches as routines on CommonSingleton, reporting either once at the end or repeatedly
 * along the way. The routines take path and callback by value because they outlive the call that
 * starts them.
 */
#include "framework/resources/SWWWLoader.h"

#include <utility>

#include "framework/log/Log.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {

void SWWWLoader::DownLoad(const std::string& resPath, CallBack callBack) {
    CommonSingleton::Instance()->StartRoutine(KDownLoad(resPath, std::move(callBack)));
}

void SWWWLoader::RepeateCallBackDownLoad(const std::string& resPath, float jiangeCallBackTime,
                                         CallBack callBack) {
    CommonSingleton::Instance()->StartRoutine(
        DelayDownLoad(resPath, jiangeCallBackTime, std::move(callBack)));
}

Stage::Routine SWWWLoader::KDownLoad(std::string resPath, CallBack callBack) {
    auto loader = Stage::WebLoader::Load(resPath);
    co_await loader;
    // A failed fetch still reaches the callback, which must check for the error itself.
    if (loader->HasError()) Log::Error(loader->ErrorText());
    if (callBack) callBack(*loader);
}

Stage::Routine SWWWLoader::DelayDownLoad(std::string resPath, float jiangeCallBackTime, CallBack callBack) {
    auto loader = Stage::WebLoader::Load(resPath);
    while (loader->Progress() < 1.0f) {
        if (callBack) callBack(*loader);
        // Completion is noticed only on waking: with an interval of 0.5, a fetch finished at 0.6
        // seconds is seen at about 1.0.
        co_await Stage::WaitSeconds{jiangeCallBackTime};
    }
    if (!loader->IsDone()) co_await loader;
    if (loader->HasError()) Log::Error(loader->ErrorText());
    if (callBack) callBack(*loader);
}

}  // namespace TrellEngine

#pragma once
// SWWWLoader: fetches with the engine's simple web loader, as routines on the shared
// CommonSingleton object (they end with it). Main thread only.

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/web/WebRequest.h"

namespace TrellEngine {

class SWWWLoader {
public:
    using CallBack = std::function<void(Stage::WebRequest& loader)>;

    /// Fetches `resPath` (a URL); an error text goes to Log.Error, then `callBack` runs.
    static void DownLoad(const std::string& resPath, CallBack callBack);
    /// The same with progress: `callBack` runs at once while the fetch is not complete, then every
    /// `jiangeCallBackTime` seconds while it lasts, and once after completion (exactly once for
    /// a fetch already complete at the first look). Calls tell themselves apart by progress.
    static void RepeateCallBackDownLoad(const std::string& resPath, float jiangeCallBackTime,
                                        CallBack callBack);

private:
    static Stage::Routine KDownLoad(std::string resPath, CallBack callBack);
    static Stage::Routine DelayDownLoad(std::string resPath, float jiangeCallBackTime, CallBack callBack);
};

}  // namespace TrellEngine

#pragma once
// SDownLoadHelper: web GET and form POST requests run as routines on this manager; each waits for
// its request without blocking the frame and calls back on the main loop in the order the
// requests finish. Nothing here retries or caches; a request fails at its limits (WebLimits.h). A routine
// ends with the manager, and its handler is then never called.

#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/web/WebRequest.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {

class SDownLoadHelper : public StageSingleton<SDownLoadHelper> {
public:
    /// Reads the finished request: error text, bytes, text. It is called with or without an error.
    using Handler = std::function<void(Stage::WebRequest& request)>;

    /// GETs `url` within `limits`; an error text goes to the console log, then `handler` (when
    /// set) runs.
    void DownLoad(const std::string& url, Handler handler, const Stage::WebLimits& limits = {});
    /// Posts the upload form (this app's folder and a small "config.json") to `url`; the reply
    /// only reaches the log.
    void UpLoad(const std::string& url);
    /// Posts the form field "FolderName" to `url`; the reply only reaches the log.
    void CreatFolder(const std::string& url, const std::string& folderName);

private:
    Stage::Routine GetRequest(std::string url, Handler handler, Stage::WebLimits limits);
    Stage::Routine PostRequest(std::string url);
    Stage::Routine CreatFolderRequest(std::string url, std::string folderName);
};

}  // namespace TrellEngine

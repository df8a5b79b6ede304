#include "framework/resources/SDownLoadHelper.h"

#include <utility>

#include "engine/core/Console.h"
#include "framework/log/Log.h"
#include "framework/resources/PromoSettings.h"

namespace TrellEngine {

void SDownLoadHelper::DownLoad(const std::string& url, Handler handler, const Stage::WebLimits& limits) {
    StartRoutine(GetRequest(url, std::move(handler), limits));
}

void SDownLoadHelper::UpLoad(const std::string& url) {
    StartRoutine(PostRequest(url));
}

void SDownLoadHelper::CreatFolder(const std::string& url, const std::string& folderName) {
    StartRoutine(CreatFolderRequest(url, folderName));
}

Stage::Routine SDownLoadHelper::GetRequest(std::string url, Handler handler, Stage::WebLimits limits) {
    auto request = Stage::WebRequest::Get(url);
    request->SetLimits(limits);
    request->Send();
    co_await request;
    if (request->HasError()) Stage::Console::Normal(request->ErrorText());
    if (handler) handler(*request);
}

Stage::Routine SDownLoadHelper::PostRequest(std::string url) {
    Log::Debug(" --- PostRequest --- : " + url);
    Stage::WebForm form;
    form.AddField("folder", PromoSettings::GameId + "/");
    const std::string content = "222";
    // Copies the three characters as raw bytes, without a terminating zero.
    form.AddBinaryData("file", {content.begin(), content.end()}, "config.json");
    // The form is moved into the request, so its fields must be added before this.
    auto loader = Stage::WebLoader::Load(url, std::move(form));
    co_await loader;
    Log::Debug(loader->Text());
    Log::Debug(loader->ErrorText());
    if (loader->IsDone()) Stage::Console::Normal("上传完成");
}

Stage::Routine SDownLoadHelper::CreatFolderRequest(std::string url, std::string folderName) {
    Stage::WebForm form;
    form.AddField("FolderName", folderName);
    auto loader = Stage::WebLoader::Load(url, std::move(form));
    co_await loader;
    if (loader->IsDone()) Stage::Console::Normal("创建文件夹完成");
    Log::Debug(loader->ErrorText());
}

}  // namespace TrellEngine

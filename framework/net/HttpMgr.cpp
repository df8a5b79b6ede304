/*
 * Turns a post into a coroutine started on the singleton, which waits for the reply, logs it,
 * records the outcome and then calls back.
 */
#include "framework/net/HttpMgr.h"

#include <utility>

#include "engine/web/WebRequest.h"
#include "framework/log/Log.h"

namespace TrellEngine::Net {

void HttpMgr::Post(const std::string& url, const std::string& field, const std::string& arg,
                   Callback callback) {
    Post(url, std::string(), field, arg, std::move(callback));
}

void HttpMgr::Post(const std::string& url, const std::string& method, const std::string& field,
                   const std::string& arg, Callback callback) {
    const std::string address = url + method;
    Log::Critical("method: " + address + " --- arg: " + arg);
    Instance()->StartRoutine(Instance()->Request(address, field, arg, std::move(callback)));
}

// The strings and callback are taken by value because the coroutine outlives the call that started
// it; references would dangle after the first suspension.
Stage::Routine HttpMgr::Request(std::string address, std::string field, std::string arg, Callback callback) {
    Stage::WebForm form;
    form.AddField(std::move(field), std::move(arg));
    auto request = Stage::WebRequest::Post(std::move(address), std::move(form))->Send();
    co_await request;
    if (request->IsNetworkError())
        Log::Error("HTTP 服务器连接失败:" + request->ErrorText());
    else
        Log::Critical("HTTP 请求下发数据：" + request->Text());
    // Set before the callback, which also runs after a failure and can read the flag to tell the
    // two apart.
    IsError = request->IsNetworkError();
    if (callback) callback(request->Text());
}

}  // namespace TrellEngine::Net

// The browser's back end: each request is one fetch of the page (emscripten's fetch API). The
// browser calls back between frames on the page's thread; finished transfers are handed to their
// requests at the next Poll, so a request completes at the start of a frame as on the desktop.
// What the page may read is the browser's rule: a host must allow the page's origin (CORS).
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"
#include "engine/web/internal/WebBackend.h"

namespace Stage {
namespace {

struct Transfer {
    std::weak_ptr<WebRequest> request;
    emscripten_fetch_t* fetch = nullptr;
    std::string method;
    std::string body;
    std::vector<std::string> headers;  // name, value, ...
    std::vector<const char*> headerPointers;
    bool finished = false;
    bool failed = false;
};

std::string PercentEncoded(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string UrlEncoded(const WebForm& form) {
    std::string out;
    for (const WebForm::Field& field : form.Fields()) {
        if (!out.empty()) out += '&';
        out += PercentEncoded(field.name) + "=" + PercentEncoded(field.value);
    }
    return out;
}

/// A multipart body; the boundary is one no part contains.
std::string Multipart(const WebForm& form, std::string& boundary) {
    boundary = "----LumbraFormBoundary";
    const auto contains = [&form](const std::string& b) {
        for (const auto& f : form.Fields())
            if (f.value.find(b) != std::string::npos) return true;
        for (const auto& f : form.Files())
            if (std::search(f.bytes.begin(), f.bytes.end(), b.begin(), b.end()) != f.bytes.end()) return true;
        return false;
    };
    while (contains(boundary)) boundary += "x";
    std::string out;
    for (const WebForm::Field& field : form.Fields())
        out += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + field.name + "\"\r\n\r\n" +
               field.value + "\r\n";
    for (const WebForm::FilePart& file : form.Files()) {
        out += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + file.name +
               "\"; filename=\"" + file.fileName + "\"\r\nContent-Type: " + file.mimeType + "\r\n\r\n";
        out.append(file.bytes.begin(), file.bytes.end());
        out += "\r\n";
    }
    return out + "--" + boundary + "--\r\n";
}

void OnSuccess(emscripten_fetch_t* fetch) {
    static_cast<Transfer*>(fetch->userData)->finished = true;
}

void OnError(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    transfer->finished = true;
    transfer->failed = true;
}

class FetchWebBackend : public WebBackend {
public:
    ~FetchWebBackend() override {
        for (auto& transfer : _transfers) Release(*transfer);
    }

    void Start(const std::shared_ptr<WebRequest>& request) override {
        auto transfer = std::make_unique<Transfer>();
        transfer->request = request;
        Configure(*transfer, *request);
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "%s", transfer->method.c_str());
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.userData = transfer.get();
        attr.onsuccess = OnSuccess;
        attr.onerror = OnError;
        attr.requestHeaders = transfer->headerPointers.data();
        if (transfer->method == "POST") {
            attr.requestData = transfer->body.data();
            attr.requestDataSize = transfer->body.size();
        }
        transfer->fetch = emscripten_fetch(&attr, request->Url().c_str());
        if (!transfer->fetch) {
            request->Complete(0, {}, {}, "The browser could not start the request");
            return;
        }
        _transfers.push_back(std::move(transfer));
    }

    void Poll() override {
        // Completing a request may start another: walk by index over what is there now.
        const std::size_t count = _transfers.size();
        for (std::size_t i = 0; i < count; ++i) {
            Transfer& transfer = *_transfers[i];
            auto request = transfer.request.lock();
            if (!request) {
                Release(transfer);  // nobody waits for it any more
                continue;
            }
            if (!transfer.finished) {
                if (transfer.fetch->totalBytes > 0)
                    request->ReportProgress(transfer.fetch->dataOffset + transfer.fetch->numBytes,
                                            transfer.fetch->totalBytes);
                continue;
            }
            Finish(transfer, *request);
        }
        std::erase_if(_transfers, [](const auto& t) { return t->fetch == nullptr; });
    }

    std::size_t ActiveCount() const override { return _transfers.size(); }

private:
    static void Configure(Transfer& transfer, const WebRequest& request) {
        transfer.method = request.GetMethod() == WebRequest::Method::Post ? "POST" : "GET";
        if (transfer.method == "POST") {
            if (request.Form().IsMultipart()) {
                std::string boundary;
                transfer.body = Multipart(request.Form(), boundary);
                transfer.headers = {"Content-Type", "multipart/form-data; boundary=" + boundary};
            } else {
                transfer.body = UrlEncoded(request.Form());
                transfer.headers = {"Content-Type", "application/x-www-form-urlencoded"};
            }
        }
        for (const std::string& h : transfer.headers) transfer.headerPointers.push_back(h.c_str());
        transfer.headerPointers.push_back(nullptr);
    }

    static void Finish(Transfer& transfer, WebRequest& request) {
        const emscripten_fetch_t& fetch = *transfer.fetch;
        const long status = fetch.status;
        std::vector<std::uint8_t> body;
        if (fetch.data) body.assign(fetch.data, fetch.data + fetch.numBytes);
        // Status 0 is the browser refusing or failing the transfer (no host, or not allowed).
        std::string error;
        if (status == 0)
            error = "The browser could not fetch " + request.Url() +
                    " (no answer, or the host does not allow this page)";
        const std::string statusLine = "HTTP/1.1 " + std::to_string(status) + " " + fetch.statusText;
        Release(transfer);
        request.Complete(status, std::move(body), statusLine, error);
    }

    static void Release(Transfer& transfer) {
        if (!transfer.fetch) return;
        emscripten_fetch_close(transfer.fetch);
        transfer.fetch = nullptr;
    }

    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace

std::unique_ptr<WebBackend> MakeFetchWebBackend() {
    return std::make_unique<FetchWebBackend>();
}

}  // namespace Stage

/*
 * Carries a web request from creation to result: a factory builds it, Send hands it to the
 * engine's web system, and a back end reports progress and then completes it. Completion stores
 * status, bytes and error state before it finishes the operation, so whoever waits finds them in
 * place. Repeated sends and completions do nothing.
 */
#include "engine/web/WebRequest.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Picture.h"
#include "engine/web/internal/WebSystem.h"

namespace Stage {
namespace {

bool LooksLikePng(const std::vector<std::uint8_t>& bytes) {
    static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < sizeof(kSignature)) return false;
    for (std::size_t i = 0; i < sizeof(kSignature); ++i)
        if (bytes[i] != kSignature[i]) return false;
    return true;
}

}  // namespace

WebRequest::WebRequest(std::string url, Method method, WebForm form)
    : _url(std::move(url)), _method(method), _form(std::move(form)) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // The constructor is private, out of reach of std::make_shared; Send needs a shared owner for
    // shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Method::Get, {}));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, WebForm form) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), Method::Post, std::move(form)));
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    auto self = shared_from_this();
    if (_sent) return self;
    _sent = true;
    Engine::Current().Module<WebSystem>().Send(self);
    return self;
}

std::string WebRequest::TextHead(std::size_t maxBytes) const {
    if (_bytes.size() <= maxBytes) return Text();
    // With maxBytes 200 and a two-byte character at bytes 199 and 200, byte 200 is a continuation
    // byte, so the cut moves back to 199 and drops the character whole.
    std::size_t cut = maxBytes;
    while (cut > 0 && (_bytes[cut] & 0xC0) == 0x80) --cut;  // not inside a character
    return std::string(_bytes.begin(), _bytes.begin() + static_cast<std::ptrdiff_t>(cut)) + "... (" +
           std::to_string(_bytes.size()) + " bytes)";
}

std::shared_ptr<Picture> WebRequest::Texture() {
    // A call before completion returns null without using up the single attempt.
    if (!IsDone() || _textureTried) return _texture;
    _textureTried = true;
    std::string error;
    const Picture::Format format = LooksLikePng(_bytes) ? Picture::Format::Png : Picture::Format::Svg;
    _texture = Picture::FromFile(_url, format, _bytes, error);
    return _texture;
}

void WebRequest::ReportProgress(std::uint64_t received, std::uint64_t total) {
    if (IsDone() || total == 0) return;
    SetProgress(static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
}

void WebRequest::Complete(long status, std::vector<std::uint8_t> body, const std::string& statusLine,
                          const std::string& transportError) {
    if (IsDone()) return;
    _status = status;
    _bytes = std::move(body);
    _networkError = !transportError.empty();
    std::string error = transportError;
    // A 404 without a status line gives "HTTP/1.1 404"; it is no network error, as that flag
    // follows transportError alone.
    if (error.empty() && status >= 400)
        error = statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : statusLine;
    Finish(std::move(error));
}

}  // namespace Stage

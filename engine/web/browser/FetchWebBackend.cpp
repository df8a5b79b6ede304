// The browser's back end: each request is one fetch() of the page, read as a stream so that the
// request's limits hold as on the desktop: a stated length above the byte cap fails at the
// headers and a body that grows past it stops being read; the connection limit bounds the wait
// for the reply's headers (the browser does not say when a connection is made); a reply slower
// than the low-speed limit (waiting for headers included) is aborted. Redirects: the browser
// follows them itself and hides where they lead, so a request that allows none gets none (the
// first redirect fails it), and one that allows some follows the browser's own cap (20 in
// Chromium; a loop fails there). Everything runs in the page's event loop between frames, on the
// page's thread (where the engine runs in both builds); a finished transfer is handed to its
// request at the next Poll, so a request completes at the start of a frame as on the desktop.
// What the page may read is the browser's rule: a host must allow the page's origin (CORS).
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/web/WebRequest.h"
#include "engine/web/internal/WebBackend.h"

namespace {

// Script, not C++: the formatter would split its arrows and comparisons.
// clang-format off
// The page's side: one entry per transfer in Module.lumbraFetches, by number, until it is closed.
EM_JS(int, lumbra_fetch_start,
      (const char* method, const char* url, const char* contentType, const unsigned char* body, int bodySize,
       double maxBytes, int maxRedirects, double connectSeconds, double lowSpeedBytes, double lowSpeedSeconds),
      {
          const fetches = Module.lumbraFetches || (Module.lumbraFetches = {next : 1, all : new Map()});
          const id = fetches.next++;
          const f = {done : false, status : 0, statusText : "", error : "", received : 0, total : 0, parts : []};
          fetches.all.set(id, f);
          const controller = new AbortController();
          f.finish = (error) => {
              if (f.done) return;
              f.done = true;
              f.error = error;
              clearTimeout(f.connect);
              clearInterval(f.speed);
              if (error) {
                  f.parts = [];
                  controller.abort();
              }
          };
          const address = UTF8ToString(url);
          const init = {
              method : UTF8ToString(method),
              signal : controller.signal,
              redirect : maxRedirects > 0 ? "follow" : "manual"
          };
          if (init.method === "POST") {
              init.body = HEAPU8.slice(body, body + bodySize);
              init.headers = {"Content-Type" : UTF8ToString(contentType)};
          }
          const tooLong = "The reply is longer than " + maxBytes + " bytes";
          if (connectSeconds > 0) {
              const ms = Math.round(connectSeconds * 1000);
              f.connect = setTimeout(() => f.finish("Connection timed out after " + ms + " milliseconds"), ms);
          }
          if (lowSpeedSeconds > 0 && lowSpeedBytes > 0) {
              const span = lowSpeedSeconds * 1000;
              const samples = [ {at : performance.now(), bytes : 0} ];
              f.speed = setInterval(() => {
                  const now = performance.now();
                  samples.push({at : now, bytes : f.received});
                  while (samples.length > 1 && samples[1].at <= now - span) samples.shift();
                  if (samples[0].at <= now - span && f.received - samples[0].bytes < lowSpeedBytes * lowSpeedSeconds)
                      f.finish("Operation too slow. Less than " + lowSpeedBytes + " bytes/sec transferred the last " +
                               lowSpeedSeconds + " seconds");
              }, Math.min(1000, span / 4));
          }
          fetch(address, init)
              .then(async (response) => {
                  clearTimeout(f.connect);
                  if (f.done) return;
                  if (response.type === "opaqueredirect")
                      return f.finish("Maximum (" + maxRedirects + ") redirects followed");
                  f.status = response.status;
                  f.statusText = response.statusText;
                  const length = Number(response.headers.get("Content-Length"));
                  if (length > 0) f.total = length;
                  if (maxBytes > 0 && length > maxBytes) return f.finish(tooLong);
                  const reader = response.body ? response.body.getReader() : null;
                  while (reader) {
                      const part = await reader.read();
                      if (f.done) return;
                      if (part.done) break;
                      if (maxBytes > 0 && f.received + part.value.length > maxBytes) {
                          reader.cancel().catch(() => {});
                          return f.finish(tooLong);
                      }
                      f.parts.push(part.value);
                      f.received += part.value.length;
                  }
                  f.finish("");
              })
              .catch(() => f.finish("The browser could not fetch " + address +
                                    " (no answer, too many redirects, or the host does not allow this page)"));
          return id;
      });

EM_JS(int, lumbra_fetch_done, (int id), { return Module.lumbraFetches.all.get(id).done ? 1 : 0; });
EM_JS(double, lumbra_fetch_received, (int id), { return Module.lumbraFetches.all.get(id).received; });
EM_JS(double, lumbra_fetch_total, (int id), { return Module.lumbraFetches.all.get(id).total; });
EM_JS(int, lumbra_fetch_status, (int id), { return Module.lumbraFetches.all.get(id).status; });

// The status text (0) or the error (1): its length in UTF-8 bytes, written to `out` when it has room.
EM_JS(int, lumbra_fetch_text, (int id, int which, char* out, int size), {
    const f = Module.lumbraFetches.all.get(id);
    const text = which ? f.error : f.statusText;
    const length = lengthBytesUTF8(text);
    if (size > length) stringToUTF8(text, out, size);
    return length;
});

// Writes the body (as many bytes as received) to `out`.
EM_JS(void, lumbra_fetch_body, (int id, unsigned char* out), {
    let at = out;
    for (const part of Module.lumbraFetches.all.get(id).parts) {
        HEAPU8.set(part, at);
        at += part.length;
    }
});

// Ends the transfer (aborting it when it still runs) and forgets it.
EM_JS(void, lumbra_fetch_close, (int id), {
    const f = Module.lumbraFetches.all.get(id);
    f.finish("closed");
    Module.lumbraFetches.all.delete(id);
});
// clang-format on

std::string Text(int id, int which) {
    const auto length = static_cast<std::size_t>(lumbra_fetch_text(id, which, nullptr, 0));
    std::vector<char> buffer(length + 1);
    lumbra_fetch_text(id, which, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), length);
}

}  // namespace

namespace Stage {
namespace {

struct Transfer {
    std::weak_ptr<WebRequest> request;
    int id = 0;  // 0 once closed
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

class FetchWebBackend : public WebBackend {
public:
    ~FetchWebBackend() override {
        for (auto& transfer : _transfers) Release(*transfer);
    }

    void Start(const std::shared_ptr<WebRequest>& request) override {
        std::string contentType, body;
        const bool post = request->GetMethod() == WebRequest::Method::Post;
        if (post && request->Form().IsMultipart()) {
            std::string boundary;
            body = Multipart(request->Form(), boundary);
            contentType = "multipart/form-data; boundary=" + boundary;
        } else if (post) {
            body = UrlEncoded(request->Form());
            contentType = "application/x-www-form-urlencoded";
        }
        const WebLimits& limits = request->Limits();
        auto transfer = std::make_unique<Transfer>();
        transfer->request = request;
        transfer->id = lumbra_fetch_start(
            post ? "POST" : "GET", request->Url().c_str(), contentType.c_str(),
            reinterpret_cast<const unsigned char*>(body.data()), static_cast<int>(body.size()),
            static_cast<double>(limits.maxBytes), std::max(0, limits.maxRedirects), limits.connectSeconds,
            static_cast<double>(limits.lowSpeedBytesPerSecond), limits.lowSpeedSeconds);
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
            if (!lumbra_fetch_done(transfer.id)) {
                if (const double total = lumbra_fetch_total(transfer.id); total > 0)
                    request->ReportProgress(static_cast<std::uint64_t>(lumbra_fetch_received(transfer.id)),
                                            static_cast<std::uint64_t>(total));
                continue;
            }
            Finish(transfer, *request);
        }
        std::erase_if(_transfers, [](const auto& t) { return t->id == 0; });
    }

    std::size_t ActiveCount() const override { return _transfers.size(); }

private:
    static void Finish(Transfer& transfer, WebRequest& request) {
        const int id = transfer.id;
        const long status = lumbra_fetch_status(id);
        const std::string error = Text(id, 1);
        std::vector<std::uint8_t> body;
        if (error.empty()) {
            body.resize(static_cast<std::size_t>(lumbra_fetch_received(id)));
            lumbra_fetch_body(id, body.data());
        }
        const std::string statusLine = "HTTP/1.1 " + std::to_string(status) + " " + Text(id, 0);
        Release(transfer);
        request.Complete(status, std::move(body), statusLine, error);
    }

    static void Release(Transfer& transfer) {
        if (transfer.id == 0) return;
        lumbra_fetch_close(transfer.id);
        transfer.id = 0;
    }

    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace

std::unique_ptr<WebBackend> MakeFetchWebBackend() {
    return std::make_unique<FetchWebBackend>();
}

}  // namespace Stage

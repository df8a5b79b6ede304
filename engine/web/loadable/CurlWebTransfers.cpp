// The web module: libcurl's transfers for the engine's web back end (WebTransfers.h), one multi
// handle, one easy handle a transfer, stepped without waiting. Built as a module of its own
// (engine/platform/internal/LoadableModule.h), opened with the first web request.
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/web/internal/WebTransfers.h"

namespace Stage {
namespace {

// One transfer's state, written by the callbacks while curl_multi_perform runs. A null easy marks
// it as ended: Release sets that, the loops skip such entries, and the end of the next Poll erases
// them. libcurl holds raw pointers to this object and to errorBuffer, so it must stay at one
// address while easy lives.
struct Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    std::vector<std::uint8_t> body;
    std::uint64_t maxBytes = 0;  // 0: no cap
    // Set by OnBody, so that Finish can tell a body over the cap from other write errors.
    bool tooLong = false;
    std::string statusLine;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Called by libcurl for each piece of body, inside Poll. Returning anything but the delivered
// count makes libcurl fail the transfer.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before the piece is stored, so the body never passes the cap. With a cap of 10 and 8
    // bytes held, 2 more are accepted and 3 more end the transfer. This also covers replies that
    // state no length.
    if (transfer->maxBytes != 0 && transfer->body.size() + n > transfer->maxBytes) {
        transfer->tooLong = true;
        return CURL_WRITEFUNC_ERROR;  // stops the transfer
    }
    if (transfer->body.capacity() == 0 && transfer->maxBytes != 0) {
        // Room for the whole reply at once (the stated length, or the cap when none is stated):
        // the body never moves as it grows, and pages not written take no memory.
        curl_off_t length = -1;
        curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        const auto cap = static_cast<curl_off_t>(transfer->maxBytes);
        // With a cap of 1000, a stated length of 300 reserves 300 bytes; an unknown length (-1)
        // reserves 1000.
        transfer->body.reserve(static_cast<std::size_t>(length >= 0 && length < cap ? length : cap));
    }
    transfer->body.insert(transfer->body.end(), data, data + n);
    return n;
}

// Called once per header line, with the line ending still attached and no terminating zero, hence
// the copy by length.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string line(data, n);
    // Every response of a redirect chain starts with its status line; keep the last one.
    if (line.rfind("HTTP/", 0) == 0) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
        // After a 302 that leads to a 200, this ends up holding the 200's line, without its CR and
        // LF.
        transfer->statusLine = line;
    }
    return n;
}

// Builds the body of a plain form post: a field a with "1 2" and a field b with "&" give
// "a=1%202&b=%26".
std::string UrlEncoded(CURL* easy, const WebForm& form) {
    std::string out;
    for (const WebForm::Field& field : form.Fields()) {
        char* name = curl_easy_escape(easy, field.name.c_str(), static_cast<int>(field.name.size()));
        char* value = curl_easy_escape(easy, field.value.c_str(), static_cast<int>(field.value.size()));
        if (!out.empty()) out += '&';
        // curl_easy_escape returns null when it fails; the name or value is then sent empty. The
        // '=' is added regardless, so out is non-empty after the first field and the separator
        // test above holds even for empty names.
        out += name ? name : "";
        out += '=';
        out += value ? value : "";
        curl_free(name);
        curl_free(value);
    }
    return out;
}

// Builds the multipart body. The result belongs to the caller and must outlive the transfer that
// sends it; Release frees it.
curl_mime* Multipart(CURL* easy, const WebForm& form) {
    curl_mime* mime = curl_mime_init(easy);
    for (const WebForm::Field& field : form.Fields()) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, field.name.c_str());
        curl_mime_data(part, field.value.data(), field.value.size());
    }
    for (const WebForm::FilePart& file : form.Files()) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, file.name.c_str());
        curl_mime_data(part, reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
        curl_mime_filename(part, file.fileName.c_str());
        curl_mime_type(part, file.mimeType.c_str());
    }
    return mime;
}

class CurlWebTransfers final : public WebTransfers {
public:
    CurlWebTransfers() {
        static std::once_flag once;
        // Global set-up must come before other libcurl calls and runs once, however many instances
        // are made.
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        _multi = curl_multi_init();
    }
    ~CurlWebTransfers() override {
        // Easy handles leave the multi handle before it is cleaned up.
        for (auto& transfer : _transfers) Release(*transfer);
        curl_multi_cleanup(_multi);
    }

    std::uint64_t Start(const std::string& url, const WebForm* form, const WebLimits& limits) override {
        // Ids start at 1 and are taken even when the start fails, so the failure can be reported
        // under its own id.
        const std::uint64_t id = _nextId++;
        auto transfer = std::make_unique<Transfer>();
        transfer->id = id;
        transfer->easy = curl_easy_init();
        if (!transfer->easy || !_multi) {
            if (transfer->easy) curl_easy_cleanup(transfer->easy);
            WebTransferEvent failed;
            failed.id = id;
            failed.finished = true;
            failed.transportError = "The web client could not start";
            // Queued rather than reported here: the caller learns the id only from this return and
            // could not match an earlier event.
            _unstarted.push_back(std::move(failed));
            return id;
        }
        Configure(*transfer, url, form, limits);
        curl_multi_add_handle(_multi, transfer->easy);
        // Moving the unique_ptr leaves the Transfer in place, so the pointers Configure gave to
        // libcurl stay valid.
        _transfers.push_back(std::move(transfer));
        return id;
    }

    void Cancel(std::uint64_t id) override {
        // Only releases; the emptied entry stays in the list until the next Poll erases it.
        // Removing the handle from the multi also drops a completion message still waiting there,
        // so no event follows.
        for (auto& transfer : _transfers)
            if (transfer->id == id) Release(*transfer);
        std::erase_if(_unstarted, [id](const WebTransferEvent& e) { return e.id == id; });
    }

    // Reports failed starts first, then lets libcurl work, collects the finished transfers, and
    // adds progress for the rest. Entries are erased last.
    void Poll(std::vector<WebTransferEvent>& events) override {
        for (WebTransferEvent& failed : _unstarted) events.push_back(std::move(failed));
        _unstarted.clear();
        int running = 0;
        curl_multi_perform(_multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(_multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // The result is passed by value because Finish releases the easy handle, after which
            // msg must not be read again.
            if (Transfer* transfer = Find(msg->easy_handle))
                events.push_back(Finish(*transfer, msg->data.result));
        }
        for (auto& transfer : _transfers) {
            if (!transfer->easy) continue;
            curl_off_t now = 0, total = 0;
            curl_easy_getinfo(transfer->easy, CURLINFO_SIZE_DOWNLOAD_T, &now);
            curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            // libcurl gives -1 for an unknown length, so a transfer without a stated length sends
            // no progress events.
            if (total <= 0) continue;
            WebTransferEvent progress;
            progress.id = transfer->id;
            progress.received = static_cast<std::uint64_t>(now);
            progress.total = static_cast<std::uint64_t>(total);
            events.push_back(std::move(progress));
        }
        std::erase_if(_transfers, [](const auto& t) { return t->easy == nullptr; });
    }

    std::size_t ActiveCount() const override {
        // Cancelled entries awaiting erasure are not counted; failed starts are, until a poll has
        // reported them.
        return static_cast<std::size_t>(std::count_if(_transfers.begin(), _transfers.end(),
                                                      [](const auto& t) { return t->easy != nullptr; })) +
               _unstarted.size();
    }

private:
    void Configure(Transfer& transfer, const std::string& url, const WebForm* form, const WebLimits& limits) {
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A file URL works only as the request's own address; a redirect to one fails.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        ApplyLimits(transfer, limits);
        // Keeps libcurl from using signals, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
        if (!form) return;
        if (form->IsMultipart()) {
            // curl copies the parts' data as it takes them (curl_mime_data).
            transfer.mime = Multipart(easy, *form);
            curl_easy_setopt(easy, CURLOPT_MIMEPOST, transfer.mime);
        } else {
            // A copy with its length: sent with Content-Length, never chunked.
            const std::string fields = UrlEncoded(easy, *form);
            // The size must be set before COPYPOSTFIELDS, which uses it to know how much to copy.
            // The copy is needed because fields is gone when this block ends, before the transfer
            // runs.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(fields.size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, fields.c_str());
        }
    }

    static void ApplyLimits(Transfer& transfer, const WebLimits& limits) {
        CURL* easy = transfer.easy;
        transfer.maxBytes = limits.maxBytes;
        // A declared length above the cap fails before any byte arrives.
        if (limits.maxBytes != 0)
            curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
        // With following switched on, a limit of 0 turns the first redirect into an error instead
        // of handing it back as the reply.
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
        // 2.5 seconds become 2500 ms; at zero or below, libcurl's own default timeout stays in
        // force.
        if (limits.connectSeconds > 0)
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                             static_cast<long>(limits.connectSeconds * 1000));
        // Both values must be positive, or no speed limit is set. The time is rounded to whole
        // seconds: 2.4 gives 2, 2.5 gives 3, and 0.3 gives 1.
        if (limits.lowSpeedSeconds > 0 && limits.lowSpeedBytesPerSecond > 0) {
            // curl counts whole seconds; a fraction still waits at least one.
            const long seconds = std::max(1L, static_cast<long>(limits.lowSpeedSeconds + 0.5));
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(limits.lowSpeedBytesPerSecond));
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds);
        }
    }

    Transfer* Find(CURL* easy) {
        for (auto& transfer : _transfers)
            if (transfer->easy == easy) return transfer.get();
        return nullptr;
    }

    // Turns an ended transfer into its event. The response code must be read before Release, which
    // destroys the easy handle.
    WebTransferEvent Finish(Transfer& transfer, CURLcode result) {
        WebTransferEvent done;
        done.id = transfer.id;
        done.finished = true;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &done.status);
        // The cap shows up in two ways: a stated length above it gives CURLE_FILESIZE_EXCEEDED,
        // while a body stopped by OnBody gives a write error with tooLong set. Both get the same
        // text.
        if (transfer.tooLong || result == CURLE_FILESIZE_EXCEEDED) {
            done.transportError = "The reply is longer than " + std::to_string(transfer.maxBytes) + " bytes";
            transfer.body.clear();  // a cut-off body is no reply
        } else if (result != CURLE_OK)
            done.transportError =
                transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result);
        done.body = std::move(transfer.body);
        done.statusLine = transfer.statusLine;
        Release(transfer);
        return done;
    }

    // Does nothing on an ended transfer, so it may be called twice. The easy handle leaves the
    // multi before its cleanup, and the mime is freed last because the easy handle refers to it.
    void Release(Transfer& transfer) {
        if (!transfer.easy) return;
        curl_multi_remove_handle(_multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
        if (transfer.mime) curl_mime_free(transfer.mime);
        transfer.easy = nullptr;
        transfer.mime = nullptr;
    }

    CURLM* _multi = nullptr;
    // Held by pointer so that growing or erasing the vector never moves a Transfer libcurl points
    // to.
    std::vector<std::unique_ptr<Transfer>> _transfers;
    std::vector<WebTransferEvent> _unstarted;  // reported at the next poll
    std::uint64_t _nextId = 1;
};

}  // namespace
}  // namespace Stage

// The interface version the module was built with, checked by the engine before it starts a transfer.
extern "C" __attribute__((visibility("default"))) int StageWebModuleVersion() {
    return Stage::kWebModuleVersion;
}

// The module's entry point, looked up by name with the first web request (see
// engine/web/internal/CurlWebBackend.cpp). The caller owns the transfers.
extern "C" __attribute__((visibility("default"))) Stage::WebTransfers* StageMakeCurlWebTransfers() {
    // Deleting it through WebTransfers is valid because that destructor is virtual; it ends the
    // transfers still running.
    return new Stage::CurlWebTransfers();
}

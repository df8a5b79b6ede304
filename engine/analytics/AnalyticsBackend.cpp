/*
 * Turns analytics records into JSON lines and appends them to a file. Write formats the record
 * with ToLine, takes the lock and passes the finished line to AppendLine, which opens, writes and
 * closes the file on every call, so no descriptor is kept between records. Failures come back as
 * false with a message naming the path. MakeAnalyticsBackend picks between this writer and the
 * null one by the path alone.
 */
#include "engine/analytics/AnalyticsBackend.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Stage {
namespace {

bool AppendLine(const std::filesystem::path& file, const std::string& line, std::string& error) {
    std::error_code ec;
    // A folder that already exists is no error here, so this can run before every line.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot make " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    // O_CREAT makes the file on first use and O_APPEND puts each write at the current end, so
    // earlier records are kept.
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    // write may take fewer bytes than asked, so the loop goes on from the first unwritten byte; a
    // call interrupted by a signal is simply repeated.
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A result of zero sets no errno, so EIO stands in to give the message a meaningful
            // reason.
            error = "cannot write " + file.string() + ": " + std::strerror(n < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only at close, so its result counts as part of the
    // append.
    if (::close(fd) != 0) {
        error = "cannot close " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

std::string FormatUtcTime(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
    // Floor division so that moments before 1970 still print a valid time of day.
    std::int64_t seconds = ms / 1000, millis = ms % 1000;
    // For -250 ms the division gives 0 s and -250 ms; the correction makes that -1 s and 750 ms,
    // printed as 1969-12-31T23:59:59.750Z.
    if (millis < 0) {
        millis += 1000;
        seconds -= 1;
    }
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    // The reentrant form fills a local struct, so threads formatting at once share no buffer;
    // Write calls this before it takes the lock.
    gmtime_r(&t, &utc);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1,
                       utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

std::string JsonLinesAnalyticsBackend::ToLine(const AnalyticsRecord& record) {
    // The ordered variant keeps insertion order, so time and event lead the line; a plain json
    // object would sort the names.
    nlohmann::ordered_json line;
    line["time"] = FormatUtcTime(record.time);
    line["event"] = record.event;
    // Assignment by name means a repeated field name keeps its first position and takes the last
    // value.
    for (const auto& [name, value] : record.fields) line[name] = value;
    // An indent of -1 keeps the object on one line, and line breaks inside values are escaped, so
    // a record cannot span two lines.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesAnalyticsBackend::Write(const AnalyticsRecord& record, std::string& error) {
    // Whole lines in one O_APPEND write, one writer at a time: lines never interleave.
    const std::string line = ToLine(record) + "\n";
    std::lock_guard<std::mutex> guard(_lock);
    return AppendLine(_file, line, error);
}

std::unique_ptr<AnalyticsBackend> MakeAnalyticsBackend(PlatformKind, const std::filesystem::path& file) {
    if (file.empty()) return std::make_unique<NullAnalyticsBackend>();
    return std::make_unique<JsonLinesAnalyticsBackend>(file);
}

}  // namespace Stage

#pragma once
// AnalyticsBackend: where analytics records go. A record is one event: its kind, its fields (in
// the order given) and the wall-clock moment it happened. The JSON-lines back end appends each
// record as one line to a file so that what would be sent can be read back; the null back end
// drops everything (no writable folder).

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PlatformKind.h"

namespace Stage {

struct AnalyticsRecord {
    /// What happened ("custom", "design", "ad", ...).
    std::string event;
    /// Name-value pairs, written in this order after the event kind.
    std::vector<std::pair<std::string, std::string>> fields;
    std::chrono::system_clock::time_point time;
};

class AnalyticsBackend {
public:
    virtual ~AnalyticsBackend() = default;
    /// Hands one record on. False with `error` set when it could not be kept; nothing is retried.
    /// Safe to call from several threads.
    virtual bool Write(const AnalyticsRecord& record, std::string& error) = 0;
};

/// Appends every record as one JSON object per line (UTF-8; text from outside that is not valid
/// UTF-8 is replaced, never refused). The folder is made when the first line is written.
class JsonLinesAnalyticsBackend final : public AnalyticsBackend {
public:
    explicit JsonLinesAnalyticsBackend(std::filesystem::path file) : _file(std::move(file)) {}
    bool Write(const AnalyticsRecord& record, std::string& error) override;
    const std::filesystem::path& File() const { return _file; }

    /// The line a record becomes, without the line break.
    static std::string ToLine(const AnalyticsRecord& record);

private:
    std::filesystem::path _file;
    std::mutex _lock;
};

class NullAnalyticsBackend final : public AnalyticsBackend {
public:
    bool Write(const AnalyticsRecord&, std::string&) override { return true; }
};

/// The back end for a platform. This tree has no network sender, so every platform records to
/// `file`; an empty path (no writable folder) gives the null back end.
std::unique_ptr<AnalyticsBackend> MakeAnalyticsBackend(PlatformKind platform,
                                                       const std::filesystem::path& file);

/// "2024-05-01T12:30:05.250Z": the moment in UTC with milliseconds.
std::string FormatUtcTime(std::chrono::system_clock::time_point time);

}  // namespace Stage

/*
 * Decides which slot ids may become file names, maps ids to video files and back, and measures and
 * clears those files on disk. The suffix test that turns a file name back into a slot also guards
 * the two folder walks, so both skip files that do not carry the house-ad suffix. Disk errors go
 * into error codes, and a folder that cannot be opened counts as empty.
 */
#include "bridges/HouseAdFiles.h"

#include <algorithm>
#include <system_error>

#include "framework/log/Log.h"

namespace TrellEngine {
namespace fs = std::filesystem;

std::string HouseAdFiles::WhyNotSlotId(const std::string& id) {
    if (id.size() > MaxIdBytes) return "it is longer than " + std::to_string(MaxIdBytes) + " bytes";
    if (id == "." || id == "..") return "it names a folder";
    for (const char c : id) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as control bytes,
        // so UTF-8 ids would be refused without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\') return "it contains a path separator";
        if (byte < 0x20 || byte == 0x7f) return "it contains a control byte";
    }
    return {};
}

std::string HouseAdFiles::VideoName(const std::string& slot) {
    return slot + VideoSuffix;
}

// "abc_video.mp4" and "abc_video.mp4.part" both give "abc"; "_video.mp4" gives the empty slot,
// which differs from none.
std::optional<std::string> HouseAdFiles::SlotOfFile(const std::string& fileName) {
    const std::string video = VideoSuffix;
    const std::string part = video + PartSuffix;
    if (fileName.ends_with(part)) return fileName.substr(0, fileName.size() - part.size());
    if (fileName.ends_with(video)) return fileName.substr(0, fileName.size() - video.size());
    return std::nullopt;
}

std::uint64_t HouseAdFiles::FolderBytes(const fs::path& folder, const fs::path& except) {
    std::uint64_t bytes = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file(ec) || !SlotOfFile(entry.path().filename().string())) continue;
        // Paths are compared as written, so `except` must be built from the same `folder`.
        if (entry.path() == except) continue;
        const auto size = entry.file_size(ec);
        if (!ec) bytes += size;
    }
    return bytes;
}

void HouseAdFiles::RemoveUnlisted(const fs::path& folder, const std::vector<std::string>& slots) {
    std::error_code ec;
    // Files are collected first and removed afterwards, since deleting during a directory walk
    // leaves it unspecified what the iterator still visits.
    std::vector<fs::path> doomed;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        const auto slot = SlotOfFile(name);
        if (!slot || !entry.is_regular_file(ec)) continue;
        const bool part = name.ends_with(PartSuffix);
        if (part || std::find(slots.begin(), slots.end(), *slot) == slots.end())
            doomed.push_back(entry.path());
    }
    for (const fs::path& file : doomed) {
        if (fs::remove(file, ec)) Log::Info("TrellAdManager: removed " + file.filename().string());
        if (ec) Log::Warning("TrellAdManager: cannot remove " + file.string() + ": " + ec.message());
    }
}

}  // namespace TrellEngine

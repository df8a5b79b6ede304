/*
 * Keeps the profile text in memory and its file on disk in step. Set-up tries for the folder lock,
 * then loads the file, moves an unreadable one aside, and creates one where none exists. After
 * that, a tick about once a second runs the hook, compares the text with _stored and passes a copy
 * to a background write, whose result Settle collects on a later call. Save and KeepAside flush
 * first, so that their own work on the path cannot overlap that write.
 */
#include "framework/storage/LocalDataMgr.h"

#include <fmt/format.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "framework/storage/AtomicFile.h"

namespace TrellEngine {
namespace fs = std::filesystem;

namespace {

/// The head of `text` for a log line: at most `limit` bytes, cut before a partial character.
std::string Head(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. With limit 200 and a two-byte
    // character at indexes 199 and 200, cut steps back to 199 and the head keeps bytes 0 to 198.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return fmt::format("{}... ({} bytes)", text.substr(0, cut), text.size());
}

}  // namespace

void LocalDataMgr::OnSetUp() {
    StageSingleton<LocalDataMgr>::OnSetUp();
    const fs::path folder(Stage::Application::PersistentDataPath());
    DataPath = (folder / "LocalDataMgr.json").string();
    bool busy = false;
    // Only a busy lock turns saving off; a lock file that cannot be opened for another reason
    // leaves it on.
    if (!_folderLock.TryLock((folder / "LocalDataMgr.lock").string(), busy) && busy) {
        _saving = false;
        Log::Warning("LocalDataMgr: another copy of the game is using " + folder.string() +
                     "; this one reads the profile but does not save it");
    }
    std::error_code ec;
    // symlink_status does not follow links, so a link with a missing target counts as present and
    // is not mistaken for a first start.
    if (fs::exists(fs::symlink_status(DataPath, ec))) {
        std::string text, why;
        if (ReadWholeFile(DataPath, text, MaxProfileBytes, why)) {
            JsonData = std::move(text);
            _stored = static_cast<const std::string&>(JsonData);
        } else {
            Log::Error("LocalDataMgr: cannot read " + DataPath + ": " + why);
            KeepAside();
        }
    }
    // This also runs after KeepAside has moved a file away, and then writes a fresh one from the
    // current JsonData.
    if (_saving && !fs::exists(fs::symlink_status(DataPath, ec)) && !Write())
        Log::Error("LocalDataMgr: cannot create " + DataPath);
    _curTime = Stage::Time::WallNow();
    Log::Info("LocalDataMgr: " + Head(JsonData, LoggedHeadBytes));
    Log::Debug("Data: " + std::to_string(Stage::Time::LocalNow().dayOfYear));
}

void LocalDataMgr::OnFrame() {
    const auto now = Stage::Time::WallNow();
    if (std::chrono::duration<double>(now - _curTime).count() < 1.0) return;
    // Restarting from now means that a five-second stall gives one run, not five.
    _curTime = now;
    // The hook runs before the _saving test, so a copy that does not save still gets its calls.
    if (UpdateAction) UpdateAction();
    if (!_saving) return;
    if (!Settle(false)) return;  // the next second takes whatever changed meanwhile
    const std::string& text = JsonData;
    if (DataPath.empty() || (_stored && *_stored == text)) return;
    // Recorded before the write has finished; if it fails, Settle empties _stored, so the
    // comparison above lets the next tick try again.
    _stored = text;
    if (!Stage::Platform::HasThreads()) {
        // A browser page without shared memory: the small write runs here.
        if (!Write()) {
            _stored.reset();
            Log::Error("LocalDataMgr: cannot write " + DataPath);
        }
        return;
    }
    // The task owns copies of path and text, so JsonData may change while it runs. Settle has
    // already emptied _writing, so this assignment does not block on an older task.
    _writing = std::async(std::launch::async,
                          [path = DataPath, text = text] { return WriteFileAtomically(path, text); });
}

bool LocalDataMgr::Settle(bool wait) {
    if (!_writing.valid()) return true;
    if (!wait && _writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // get waits if the task is still running and leaves the future invalid, so each result is
    // handled once and the next call returns true at once.
    if (!_writing.get()) {
        _stored.reset();  // not on disk: the next second tries again
        Log::Error("LocalDataMgr: cannot write " + DataPath);
    } else {
        Stage::Platform::PersistentDataChanged();
    }
    return true;
}

void LocalDataMgr::Flush() {
    Settle(true);
}

void LocalDataMgr::OnApplicationQuit() {
    Save();
}

void LocalDataMgr::OnTearDown() {
    Flush();
    StageSingleton<LocalDataMgr>::OnTearDown();
}

bool LocalDataMgr::Save() {
    Flush();
    // Called after the flush and before the write, so that whatever the hook puts into JsonData is
    // part of this save.
    if (UpdateAction) UpdateAction();
    if (!_saving) {
        Log::Warning("LocalDataMgr: not saved, another copy of the game is using the data folder");
        return false;
    }
    if (DataPath.empty()) return false;
    if (Write()) return true;
    Log::Error("LocalDataMgr: cannot write " + DataPath);
    return false;
}

bool LocalDataMgr::Write() {
    if (!WriteFileAtomically(DataPath, JsonData)) return false;
    _stored = static_cast<const std::string&>(JsonData);
    Stage::Platform::PersistentDataChanged();
    return true;
}

std::string LocalDataMgr::KeepAside(const std::string& label) {
    Flush();  // a write in flight would put a file back under the old name
    std::error_code ec;
    if (!_saving || DataPath.empty() || !fs::exists(fs::symlink_status(DataPath, ec))) return {};
    const Stage::LocalDateTime t = Stage::Time::LocalNow();
    const fs::path original(DataPath);
    fs::path aside;
    // Looks for a free name: a file set aside at 14:05:09 ends in -140509.json, a second one with
    // the same label in that second in -140509-1.json.
    for (int n = 0; n < 1000; ++n) {
        const std::string suffix = n == 0 ? "" : fmt::format("-{}", n);
        aside = original.parent_path() / fmt::format("LocalDataMgr.{}-{:04}{:02}{:02}-{:02}{:02}{:02}{}.json",
                                                     label, t.year, t.month, t.day, t.hour, t.minute,
                                                     t.second, suffix);
        if (!fs::exists(fs::symlink_status(aside, ec))) break;
    }
    fs::rename(original, aside, ec);
    if (ec) {
        Log::Error("LocalDataMgr: cannot keep the unreadable profile aside: " + ec.message());
        return {};
    }
    Stage::Platform::PersistentDataChanged();
    Log::Error("LocalDataMgr: the stored profile could not be used as it was; it was kept as " +
               aside.string());
    return aside.string();
}

}  // namespace TrellEngine

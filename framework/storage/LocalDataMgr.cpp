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

void LocalDataMgr::OnSetUp() {
    StageSingleton<LocalDataMgr>::OnSetUp();
    DataPath = (fs::path(Stage::Application::PersistentDataPath()) / "LocalDataMgr.json").string();
    std::error_code ec;
    if (fs::exists(DataPath, ec)) {
        std::string text;
        if (ReadWholeFile(DataPath, text)) {
            JsonData = std::move(text);
            _stored = static_cast<const std::string&>(JsonData);
        } else {
            Log::Error("LocalDataMgr: cannot read " + DataPath);
            KeepAside();
        }
    }
    if (!fs::exists(DataPath, ec) && !Write()) Log::Error("LocalDataMgr: cannot create " + DataPath);
    _curTime = Stage::Time::WallNow();
    Log::Info("LocalDataMgr: " + JsonData);
    Log::Debug("Data: " + std::to_string(Stage::Time::LocalNow().dayOfYear));
}

void LocalDataMgr::OnFrame() {
    const auto now = Stage::Time::WallNow();
    if (std::chrono::duration<double>(now - _curTime).count() < 1.0) return;
    _curTime = now;
    if (UpdateAction) UpdateAction();
    if (!Settle(false)) return;  // the next second takes whatever changed meanwhile
    const std::string& text = JsonData;
    if (DataPath.empty() || (_stored && *_stored == text)) return;
    _stored = text;
    if (!Stage::Platform::HasThreads()) {
        // A browser page without shared memory: the small write runs here.
        if (!Write()) {
            _stored.reset();
            Log::Error("LocalDataMgr: cannot write " + DataPath);
        }
        return;
    }
    _writing = std::async(std::launch::async,
                          [path = DataPath, text = text] { return WriteFileAtomically(path, text); });
}

bool LocalDataMgr::Settle(bool wait) {
    if (!_writing.valid()) return true;
    if (!wait && _writing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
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
    if (UpdateAction) UpdateAction();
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

std::string LocalDataMgr::KeepAside() {
    Flush();  // a write in flight would put a file back under the old name
    std::error_code ec;
    if (DataPath.empty() || !fs::exists(DataPath, ec)) return {};
    const Stage::LocalDateTime t = Stage::Time::LocalNow();
    const fs::path original(DataPath);
    fs::path aside;
    for (int n = 0; n < 1000; ++n) {
        const std::string suffix = n == 0 ? "" : fmt::format("-{}", n);
        aside = original.parent_path() /
                fmt::format("LocalDataMgr.unreadable-{:04}{:02}{:02}-{:02}{:02}{:02}{}.json", t.year, t.month,
                            t.day, t.hour, t.minute, t.second, suffix);
        if (!fs::exists(aside, ec)) break;
    }
    fs::rename(original, aside, ec);
    if (ec) {
        Log::Error("LocalDataMgr: cannot keep the unreadable profile aside: " + ec.message());
        return {};
    }
    Stage::Platform::PersistentDataChanged();
    Log::Error("LocalDataMgr: the stored profile could not be used; it was kept as " + aside.string());
    return aside.string();
}

}  // namespace TrellEngine

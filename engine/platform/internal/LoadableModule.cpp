/*
 * Opens shared modules by name and hands out addresses of their symbols. The first request for a
 * name searches the folder, and the outcome, a handle or the reason for failure, goes into a map
 * that later requests read under a mutex. The versioned lookup runs through the plain one twice,
 * first for the version function and then for the entry point.
 */
#include "engine/platform/internal/LoadableModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace Stage {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> ModuleFolders() {
    std::vector<fs::path> folders;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // An unreadable link leaves the list empty, so Open then reports the module as not installed.
    if (!ec) folders.push_back(self.parent_path().parent_path() / "lib" / "lumbra");
    return folders;
}

struct OpenedModule {
    void* handle = nullptr;
    std::string error;
};

OpenedModule Open(const std::string& name) {
    const std::string file = "libstage_" + name + ".so";
    OpenedModule opened;
    for (const fs::path& folder : ModuleFolders()) {
        const fs::path path = folder / file;
        std::error_code ec;
        // A missing file only moves the search on; one that exists but does not load ends it with
        // the loader's reason.
        if (!fs::is_regular_file(path, ec)) continue;
        // Local: the module's libraries serve the module alone.
        if ((opened.handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))) return opened;
        const char* why = ::dlerror();
        opened.error = "cannot open " + path.string() + ": " + (why ? why : "unknown error");
        return opened;
    }
    opened.error = "the module " + file + " is not installed";
    return opened;
}

}  // namespace

void* LoadableModuleSymbol(const std::string& name, const char* symbol, std::string& error) {
    static std::mutex guard;
    static std::map<std::string, OpenedModule> modules;
    const std::lock_guard lock(guard);
    auto it = modules.find(name);
    // Failures are kept too, so a name that failed once is not tried again in this process.
    if (it == modules.end()) it = modules.emplace(name, Open(name)).first;
    if (!it->second.handle) {
        error = it->second.error;
        return nullptr;
    }
    ::dlerror();
    // The message was cleared just before, so the one read below belongs to this lookup.
    void* address = ::dlsym(it->second.handle, symbol);
    if (!address) {
        const char* why = ::dlerror();
        error =
            std::string("the module ") + name + " has no " + symbol + (why ? std::string(": ") + why : "");
    }
    return address;
}

void* LoadableModuleEntry(const std::string& name, const char* versionSymbol, int version, const char* entry,
                          const std::string& unavailable, std::string& error) {
    using VersionFunction = int (*)();
    std::string why;
    auto answer = reinterpret_cast<VersionFunction>(LoadableModuleSymbol(name, versionSymbol, why));
    if (answer && answer() != version) {
        error = unavailable + " (the module's interface version is " + std::to_string(answer()) +
                ", the engine's " + std::to_string(version) + ")";
        return nullptr;
    }
    // Without a version function the entry is not looked up, and `why` still holds the first
    // reason.
    void* address = answer ? LoadableModuleSymbol(name, entry, why) : nullptr;
    if (!address) error = unavailable + " (" + why + ")";
    return address;
}

}  // namespace Stage

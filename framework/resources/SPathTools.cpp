/*
 * Builds platform-specific folder paths by joining an engine root with a platform folder name, and
 * rewrites single segments of a path. The download path and the streaming-assets path use the same
 * folder name, so both follow one override.
 */
#include "framework/resources/SPathTools.h"

#include "engine/core/Application.h"

namespace TrellEngine {
namespace {

std::string RunningPlatformFolder() {
    return SPathTools::GetPlatformFolderName(Stage::Application::Platform()).value_or("");
}

}  // namespace

std::optional<std::string> SPathTools::GetPlatformFolderName(Stage::PlatformKind platform) {
    // A non-empty PlatformFolderName wins over the platform, even one the switch does not know.
    if (!PlatformFolderName.empty()) return PlatformFolderName;
    switch (platform) {
        case Stage::PlatformKind::Android:
            return "Android";
        case Stage::PlatformKind::IPhonePlayer:
            return "IOS";
        case Stage::PlatformKind::WindowsPlayer:
        case Stage::PlatformKind::WindowsEditor:
        // macOS shares the "Windows" folder, in the player and in the editor.
        case Stage::PlatformKind::OSXPlayer:
        case Stage::PlatformKind::OSXEditor:
            return "Windows";
        default:
            return std::nullopt;
    }
}

std::string SPathTools::GetPlatformStreamingAssetsPathDataPath() {
    return Stage::Application::StreamingAssetsPath() + "/" + RunningPlatformFolder();
}

std::string SPathTools::GetPlatformPersistentDataPath() {
    return Stage::Application::PersistentDataPath() + "/" + RunningPlatformFolder();
}

std::string SPathTools::GetAppFilePath() {
    return GetPlatformPersistentDataPath();
}

// Replaces whole segments equal to curPath: "a/b/bc" with "b" changed to "x" gives "a/x/bc/".
// Empty segments are dropped, so a leading slash is lost, and a non-empty result ends in "/".
std::string SPathTools::GetChangePath(const std::string& tmpPath, const std::string& curPath,
                                      const std::string& targetPath) {
    std::string result;
    std::size_t begin = 0;
    while (begin <= tmpPath.size()) {
        std::size_t end = tmpPath.find('/', begin);
        if (end == std::string::npos) end = tmpPath.size();
        const std::string segment = tmpPath.substr(begin, end - begin);
        if (!segment.empty()) result += (segment == curPath ? targetPath : segment) + "/";
        // After the last segment this steps past the size, which ends the loop.
        begin = end + 1;
    }
    return result;
}

}  // namespace TrellEngine

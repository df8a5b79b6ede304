#pragma once
// SPathTools: per-platform folder names and the streaming and persistent paths the asset-bundle
// side builds on. Main thread only.

#include <optional>
#include <string>

#include "engine/core/EngineScoped.h"
#include "engine/platform/PlatformKind.h"

namespace TrellEngine {

class SPathTools {
public:
    /// When not empty, the folder name of every platform.
    static inline Stage::EngineScoped<std::string> PlatformFolderName;

    /// "Android", "IOS", "Windows" (Windows and macOS players and editors), or no name for every
    /// other platform.
    static std::optional<std::string> GetPlatformFolderName(Stage::PlatformKind platform);
    /// Streaming folder + "/" + the running platform's folder name (none counts as empty).
    static std::string GetPlatformStreamingAssetsPathDataPath();
    /// Persistent-data folder + "/" + the running platform's folder name (none counts as empty).
    static std::string GetPlatformPersistentDataPath();
    /// The default folder of downloaded bundles: the platform's persistent-data path.
    static std::string GetAppFilePath();
    /// `tmpPath` rebuilt segment by segment: empty segments dropped, a segment equal to `curPath`
    /// replaced by `targetPath`, each kept segment followed by "/".
    static std::string GetChangePath(const std::string& tmpPath, const std::string& curPath,
                                     const std::string& targetPath);
};

}  // namespace TrellEngine

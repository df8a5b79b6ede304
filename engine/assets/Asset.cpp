/*
 * Names an asset after the last segment of its resource path: "AudioClip/coin" becomes "coin".
 */
#include "engine/assets/Asset.h"

namespace Stage {

Asset::Asset(std::string resourcePath, AssetKind kind) : _resourcePath(std::move(resourcePath)), _kind(kind) {
    const auto slash = _resourcePath.rfind('/');
    SetName(slash == std::string::npos ? _resourcePath : _resourcePath.substr(slash + 1));
}

}  // namespace Stage

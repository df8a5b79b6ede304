// libFuzzer target: any bytes as a bundle build's manifest. It is refused with a reason or read
// into a list that writes out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/AssetBundleManifest.h"
#include "fuzz/FuzzSupport.h"

using Fuzz::Check;
using Stage::AssetBundleManifest;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto manifest = AssetBundleManifest::FromText("fuzz", Fuzz::Text(data, size), error);
    if (!manifest) {
        Check(!error.empty());
        return 0;
    }
    const auto again = AssetBundleManifest::FromText("fuzz", manifest->ToText(), error);
    Check(again && again->GetAllAssetBundles() == manifest->GetAllAssetBundles());
    for (const std::string& bundle : manifest->GetAllAssetBundles())
        Check(again->GetAllDependencies(bundle) == manifest->GetAllDependencies(bundle));
    return 0;
}

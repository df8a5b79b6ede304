// libFuzzer target: any bytes as a bundle file. It is refused with a reason, or every file it
// lists reads whole or is reported damaged; a listed manifest is read like a downloaded one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/BundleArchive.h"
#include "engine/assets/BundleFormat.h"
#include "fuzz/FuzzSupport.h"

using Fuzz::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto archive = Stage::BundleArchive::Open(Fuzz::Text(data, size), error);
    if (!archive) {
        Check(!error.empty());
        return 0;
    }
    for (const std::string& file : archive->Files()) {
        error.clear();
        const auto bytes = archive->Read(file, error);
        Check(bytes ? bytes->size() <= Stage::BundleFormat::MaxFileSize : !error.empty());
        if (bytes && file.ends_with(".manifest")) Stage::AssetBundleManifest::FromText(file, *bytes, error);
    }
    return 0;
}

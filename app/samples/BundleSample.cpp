// sample_bundle: a scene that ships in an asset bundle of its own, loaded from the folder of
// downloaded bundles, as a content update would arrive.
//
// The build packs assets/Resources into bundles (tools/bundler); the scene Samples/BundleScene/
// Island goes into "samples.bundlescene.u3d", which needs "sprites.doufu.ld" for its pictures.
// The sample plays the download: it copies those two and the manifest bundle "Linux" into the
// persistent-data platform folder (persistent/Linux), switches the resource facade to bundle mode
// and loads the scene by its resource path. The manager reads the manifest, loads the picture
// bundle first, then the scene bundle, and the engine builds the scene from it.
//
//   sample_bundle                       (a window)
//   sample_bundle --headless --frames 30 --fixed-dt 0.0333 --screenshot bundle.png

#include <filesystem>

#include "app/samples/FrameworkSample.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "framework/resources/SPathTools.h"
#include "framework/resources/SResources.h"

namespace {

namespace fs = std::filesystem;
using TrellEngine::SPathTools;
using TrellEngine::SResources;

// What a download would have left in the folder of downloaded bundles.
void Download(const fs::path& into) {
    fs::create_directories(into);
    for (const char* name : {"Linux", "samples.bundlescene.u3d", "sprites.doufu.ld"})
        fs::copy_file(fs::path(LUMBRA_BUNDLE_DIR) / name, into / name, fs::copy_options::overwrite_existing);
}

void Build(Stage::Engine& engine) {
    // The desktop has no platform folder of its own: name the one the bundles were built for.
    SPathTools::PlatformFolderName = "Linux";
    Download(SPathTools::GetPlatformPersistentDataPath());
    SResources::Mode = TrellEngine::LoadMode::Assetbundle;
    if (!SResources::LoadScene("Samples/BundleScene/Island"))
        throw Stage::InvalidOperationError("the bundled scene could not be loaded");
    (void)engine;
}

}  // namespace

int main(int argc, char** argv) {
    return Lumbra::Samples::RunFrameworkSample(argc, argv, "sample_bundle", Build);
}

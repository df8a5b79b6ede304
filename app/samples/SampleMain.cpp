/*
 * Fills in a Stage::App for one sample and hands it to Stage::RunApp, and gives the build
 * functions a way to put a template into the scene.
 */
#include "app/samples/SampleMain.h"

#include <memory>

#include "engine/app/RunApp.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"

namespace Lumbra::Samples {

int RunSample(int argc, char** argv, const char* title, const SampleBuilder& build) {
    Stage::App app;
    app.identity = {"Stage Samples", title, title};
    app.sourceAssets = LUMBRA_ASSET_DIR;
    app.headlessFrames = kDefaultHeadlessFrames;
    app.failOnLoggedError = true;
    // `build` is captured by reference: it belongs to the caller and outlives `app`, which dies
    // when this function returns. A setup callback kept longer would need its own copy.
    app.setup = [&build](Stage::Engine& engine, const Stage::LaunchOptions&) {
        build(engine);
        return std::unique_ptr<Stage::AppSession>();
    };
    return Stage::RunApp(argc, argv, app);
}

Stage::SceneObject* SpawnTemplate(const std::string& resourcePath, Stage::SceneObject* parent) {
    const auto source = Stage::Engine::Current().Resources().Load<Stage::Template>(resourcePath);
    if (!source) throw Stage::InvalidOperationError("no template at " + resourcePath);
    return Stage::Instantiate(*source, parent);
}

}  // namespace Lumbra::Samples

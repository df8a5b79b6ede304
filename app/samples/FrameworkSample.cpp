/*
 * Wraps the sample's builder in a lambda that first registers the framework's component types,
 * then passes it to RunSample, which supplies the engine.
 */
#include "app/samples/FrameworkSample.h"

#include "framework/FrameworkComponents.h"
#include "framework/ui/FrameworkUiComponents.h"

namespace Lumbra::Samples {

int RunFrameworkSample(int argc, char** argv, const char* title, const SampleBuilder& build) {
    return RunSample(argc, argv, title, [&build](Stage::Engine& engine) {
        TrellEngine::RegisterFrameworkComponents();
        TrellEngine::UI::RegisterFrameworkUiComponents();
        build(engine);
    });
}

}  // namespace Lumbra::Samples

#pragma once
// The sample skeleton for framework samples: RunSample with the framework's components
// registered before the sample builds its scene, so its templates may name them.

#include "app/samples/SampleMain.h"

namespace Lumbra::Samples {

int RunFrameworkSample(int argc, char** argv, const char* title, const SampleBuilder& build);

}  // namespace Lumbra::Samples

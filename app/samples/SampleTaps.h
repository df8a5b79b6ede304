#pragma once
// SampleTaps: a headless sample taps its own UI through the real input path. Each tap pushes raw
// pointer events at the start of its frame, at the element's centre as last laid out; a held tap
// is never released.

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRect.h"

namespace Stage {
class Engine;
}

namespace Lumbra::Samples {

struct SampleTap {
    std::int64_t frame;
    Stage::Ref<Stage::UiRect> element;
    bool hold = false;  // press without releasing
};

/// Installs the taps as an input system of `engine`; `camera` sees the elements' canvas.
void InstallSampleTaps(Stage::Engine& engine, Stage::Ref<Stage::Camera> camera, std::vector<SampleTap> taps);

}  // namespace Lumbra::Samples

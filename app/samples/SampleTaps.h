#pragma once
// SampleTaps: a headless sample taps its own UI through the real input path. Each tap pushes raw
// pointer events at the start of its frame, at the element's centre as last laid out; a held tap
// is never released.

#include <cstdint>
#include <functional>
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
    /// Finds the element when its frame comes (it may not exist before); null skips the tap.
    std::function<const Stage::UiRect*()> element;
    bool hold = false;  // press without releasing
};

/// The element behind a handle, for taps on what exists from the start.
inline std::function<const Stage::UiRect*()> At(Stage::Ref<Stage::UiRect> element) {
    return [element] { return element.Get(); };
}

/// Installs the taps as an input system of `engine`; `camera` sees the elements' canvas.
void InstallSampleTaps(Stage::Engine& engine, Stage::Ref<Stage::Camera> camera, std::vector<SampleTap> taps);

}  // namespace Lumbra::Samples

#pragma once
// CameraFit: sizes the game camera at start so that at least 720 design pixels of width are in
// view: orthographic size max(6.4, 3.6 * height / width) at 100 pixels per world unit.

#include "engine/core/Component.h"

namespace Mirel {

class CameraFit : public Stage::Component {
public:
    /// The orthographic size for a screen of `width` x `height` pixels.
    static float SizeFor(int width, int height);

protected:
    void OnSetUp() override;
};

}  // namespace Mirel

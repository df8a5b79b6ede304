#pragma once
// BackgroundFit: scales the background picture at start, keeping its proportions, so that it
// covers the game camera's whole view at any screen shape (a tablet sees wider than the
// picture is drawn).

#include "engine/core/Component.h"

namespace Mirel {

class BackgroundFit : public Stage::Component {
public:
    /// The uniform scale at which a picture of `size` world units covers the view of a screen of
    /// `width` x `height` pixels; never below 1.
    static float ScaleFor(float pictureWidth, float pictureHeight, int width, int height);

protected:
    void OnSetUp() override;
};

}  // namespace Mirel

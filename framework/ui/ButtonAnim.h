#pragma once
// ButtonAnim: a press effect: while its element is held down, an image sits at another position.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace TrellEngine::UI {

class ButtonAnim : public Stage::Component {
public:
    Stage::Ref<Stage::Image> MoveImg;
    /// Local positions of MoveImg while pressed and (taken before the first frame) at rest.
    Stage::Vec3 TargetPosition;
    Stage::Vec3 StartPosition;

    void BtnOnDown(Stage::SceneObject* btn);
    void BtnOnUp(Stage::SceneObject* btn);

protected:
    void OnFirstFrame() override;
};

}  // namespace TrellEngine::UI

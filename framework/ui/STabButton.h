#pragma once
// STabButton: a button of a tab group that shows its highlighted picture from its press until
// another button of the same group is pressed.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"

namespace TrellEngine::UI {

class STabButton : public Stage::Component {
public:
    Stage::Ref<Stage::Button> Btn;
    /// The button image's picture at set-up, and the button's highlighted picture.
    std::shared_ptr<Stage::Picture> NormalSprite;
    std::shared_ptr<Stage::Picture> HighSprite;
    std::int32_t GroupId = 0;

    void ShowNormal();
    void ShowHigh();

protected:
    void OnSetUp() override;

private:
    void Show(const std::shared_ptr<Stage::Picture>& picture);
};

}  // namespace TrellEngine::UI

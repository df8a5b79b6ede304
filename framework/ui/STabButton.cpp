/*
 * Keeps two pictures per tab and swaps them on the button's image. Set-up takes both from the
 * button and enters the tab in STabButtonGroup, through which a click reaches the other tabs.
 */
#include "framework/ui/STabButton.h"

#include "engine/core/SceneObject.h"
#include "engine/core/WhileLive.h"
#include "engine/ui/Image.h"
#include "framework/ui/STabButtonGroup.h"

namespace TrellEngine::UI {

void STabButton::OnSetUp() {
    Stage::Button* button = Owner().Get<Stage::Button>();
    if (!button) button = Owner().AddComponent<Stage::Button>();
    button->SetTransition(Stage::Transition::PictureSwap);
    Btn = button;
    // Taken at set-up, before a click can have put the highlighted picture on the image.
    if (Stage::Image* image = button->GetImage()) NormalSprite = image->GetPicture();
    HighSprite = button->Pictures().highlighted;
    button->OnClick().AddListener(Stage::WhileLive(this, [](STabButton& live) {
        // The reset includes this button, so ShowHigh has to come after it.
        STabButtonGroup::SetGroupToNormal(live.GroupId);
        live.ShowHigh();
    }));
    STabButtonGroup::AddTabButton(this);
}

void STabButton::ShowNormal() {
    Show(NormalSprite);
}

void STabButton::ShowHigh() {
    Show(HighSprite);
}

void STabButton::Show(const std::shared_ptr<Stage::Picture>& picture) {
    if (Stage::Button* button = Btn.Get())
        if (Stage::Image* image = button->GetImage()) image->SetPicture(picture);
}

}  // namespace TrellEngine::UI

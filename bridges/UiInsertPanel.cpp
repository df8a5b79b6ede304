/*
 * Shows one promoted picture and remembers its package name, which the store button later hands to
 * AndroidStore; Set supplies both after OnSetUp has looked up the image.
 */
#include "bridges/UiInsertPanel.h"

#include "bridges/AndroidStore.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine {

void UiInsertPanel::OnSetUp() {
    UiPanel::OnSetUp();
    Img_Texture = StageExtend::GetRawImageByName(&Owner(), "Img_Texture");
}

void UiInsertPanel::Set(std::shared_ptr<Stage::Picture> tex, const std::string& pkg) {
    // Without the image object the picture is dropped, but the package is still stored, so the
    // store button keeps working.
    if (Stage::RawImage* image = Img_Texture.Get()) image->SetPicture(std::move(tex));
    _appPkg = pkg;
}

void UiInsertPanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    const std::string& name = btn->Name();
    if (name == "Btn_Close") {
        CloseImmediate();
    } else if (name == "Btn_Url") {
        // A local copy, so that the store call after CloseImmediate does not depend on a member of
        // the closed screen.
        const std::string pkg = _appPkg;
        CloseImmediate();
        if (AndroidStore::OnPhone()) RateToOther(pkg, AndroidStore::MarketPkg);
    }
}

void UiInsertPanel::OnRateToApp() {
    RateToOther(AndroidStore::OwnPkg, AndroidStore::MarketPkg);
}

void UiInsertPanel::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
    AndroidStore::RateToOther(appPkg, marketPkg);
}

}  // namespace TrellEngine

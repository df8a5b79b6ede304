#pragma once
// UiInsertPanel: the insert house ad on the tips layer: a promoted app's picture, a close button
// and a store button (which closes the screen first). The game never opens it.

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "framework/ui/UiPanel.h"

namespace Stage {
class Picture;
class RawImage;
}  // namespace Stage

namespace TrellEngine {

class UiInsertPanel : public UI::UiPanel {
public:
    Stage::Ref<Stage::RawImage> Img_Texture;

    void Set(std::shared_ptr<Stage::Picture> tex, const std::string& pkg);
    void BtnClick(Stage::SceneObject* btn) override;
    void OnRateToApp();
    static void RateToOther(const std::string& appPkg, const std::string& marketPkg);

    const std::string& AppPkg() const { return _appPkg; }

protected:
    void OnSetUp() override;

private:
    std::string _appPkg;
};

}  // namespace TrellEngine

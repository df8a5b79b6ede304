#pragma once
// The two screens, each made from its template on the window layer: the title screen (the taps
// kept so far, "Play") and the count screen (the count, bumped by a tween on every tap of the
// star, and "Back"). The star is a world sprite; its taps reach StarTap through the event system.

#include <cstdint>

#include "engine/ui/EventHandlers.h"
#include "framework/ui/UiPanel.h"

namespace TapCounter {

class TitlePanel : public TrellEngine::UI::UiPanel {
public:
    static constexpr const char* Path = "UI/TitlePanel";
    void BtnClick(Stage::SceneObject* btn) override;
    void Show() override;

protected:
    void OnSetUp() override;

private:
    void ShowKept();
};

class CountPanel : public TrellEngine::UI::UiPanel {
public:
    static constexpr const char* Path = "UI/CountPanel";
    void BtnClick(Stage::SceneObject* btn) override;

protected:
    void OnSetUp() override;
    void OnTearDown() override;

private:
    void ShowCount(std::int32_t taps);
};

/// On the star: a tap counts, plays the tap sound and tells the count screen, while it is open.
class StarTap : public Stage::Component, public Stage::PointerClickHandler {
public:
    static constexpr const char* Tapped = "TapCounter.Tapped";
    void OnPointerClick(Stage::PointerEventData& data) override;
};

/// Opens the title screen (the first screen of the game).
void OpenTitle();

}  // namespace TapCounter

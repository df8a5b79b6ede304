/*
 * Creates the three layers after the base set-up and publishes them through PanelRoot's static
 * references.
 */
#include "framework/ui/PanelRoot.h"

namespace TrellEngine::UI {

void PanelRoot::OnSetUp() {
    UiPanel::OnSetUp();
    WinPanel = NewChildPanel<UI::WinPanel>("Win", {});
    PopPanel = NewChildPanel<UI::PopPanel>("Pop", {});
    TipsPanel = NewChildPanel<UI::TipsPanel>("Tips", {});
}

}  // namespace TrellEngine::UI

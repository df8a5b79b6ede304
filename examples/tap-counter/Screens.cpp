/*
 * Runs the title and count screens and turns taps on the star into an updated count. StarTap
 * raises the total in TapProfile and dispatches Tapped with the new value; CountPanel listens for
 * it and redraws its label. Both panels read TapProfile at set-up, and their buttons hide one
 * panel before showing the other.
 */
#include "Screens.h"

#include <string>

#include "TapProfile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "framework/events/EventControl.h"
#include "framework/log/Log.h"
#include "framework/resources/SResources.h"
#include "framework/sound/SSoundManager.h"
#include "framework/ui/PanelRoot.h"

namespace TapCounter {
namespace {

using TrellEngine::UI::PanelRoot;
using TrellEngine::UI::UiPanel;

// Gives null both for a missing name and for a component that is not a Text, so callers test the
// result.
Stage::Text* Label(const UiPanel& panel, const std::string& name) {
    const auto it = panel.UIComponents.find(name);
    return it == panel.UIComponents.end() ? nullptr : dynamic_cast<Stage::Text*>(it->second.Get());
}

}  // namespace

void OpenTitle() {
    if (auto* title = PanelRoot::WinPanel->NewChildPanel<TitlePanel>(TitlePanel::Path, {})) title->Show();
}

void TitlePanel::OnSetUp() {
    UiPanel::OnSetUp();
    ShowKept();
}

void TitlePanel::Show() {
    UiPanel::Show();
    // Read again because taps may have been added since set-up, while the count screen was open.
    ShowKept();
}

void TitlePanel::ShowKept() {
    if (Stage::Text* kept = Label(*this, "Lab_Best"))
        kept->SetText("Taps kept: " + std::to_string(TapProfile::Taps()));
}

void TitlePanel::BtnClick(Stage::SceneObject* btn) {
    if (btn->Name() != "Btn_Play") return;
    Hide();
    if (auto* count = PanelRoot::WinPanel->NewChildPanel<CountPanel>(CountPanel::Path, {})) count->Show();
}

void CountPanel::OnSetUp() {
    UiPanel::OnSetUp();
    TrellEngine::EventControl::AddListener(this, StarTap::Tapped,
                                           Stage::Delegate<std::int32_t>(this, &CountPanel::ShowCount));
    // Tapped arrives only with the next tap, so the starting number is written here.
    if (Stage::Text* count = Label(*this, "Lab_Count")) count->SetText(std::to_string(TapProfile::Taps()));
}

void CountPanel::OnTearDown() {
    TrellEngine::EventControl::RemvoeListener(this);
}

void CountPanel::BtnClick(Stage::SceneObject* btn) {
    if (btn->Name() != "Btn_Back") return;
    Hide();
    if (auto* title = PanelRoot::WinPanel->GetChildPanel<TitlePanel>()) title->Show();
}

void CountPanel::ShowCount(std::int32_t taps) {
    Stage::Text* count = Label(*this, "Lab_Count");
    if (!count || !Owner().ActiveInHierarchy()) return;
    count->SetText(std::to_string(taps));
    TrellEngine::Log::Info("tap_counter: the count screen shows " + std::to_string(taps));
    // A bump: up to 1.4 times and back, restarted by the next tap.
    Stage::Transform& shown = count->GetTransform();
    Stage::Tween::KillTweensOf(shown);
    // A killed tween can leave the label part-way, say at 1.2; without this reset the yoyo would
    // return to 1.2 instead of 1.
    shown.SetLocalScale({1, 1, 1});
    Stage::Tween::LocalScale(shown, 1.4f, 0.12f).SetLoops(2, Stage::LoopMode::Yoyo);
}

void StarTap::OnPointerClick(Stage::PointerEventData&) {
    // Counted first, so the tap is kept even when no sound plays.
    const std::int32_t taps = TapProfile::AddTap();
    const bool played = TrellEngine::SSoundManager::PlayOnce(
                            TrellEngine::SResources::Load<Stage::AudioClip>("Audio/tap")) != nullptr;
    TrellEngine::Log::Info("tap_counter: tap " + std::to_string(taps) + (played ? ", sound played" : ""));
    TrellEngine::EventControl::Dispatch(this, Tapped, taps);
}

}  // namespace TapCounter

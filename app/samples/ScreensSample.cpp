// sample_screens: the framework's screen kit in two screens.
//   - UiManager builds the UI root; HomePanel is made from its template on the window layer and
//     CounterPanel on the pop-up layer, each binding its "Btn_"/"Lab_" children by name.
//   - "+1" plays a sound and tells the home screen through the event bus ("SampleCountChanged").
//   - A timer on the home screen counts the seconds it has been open.
//   - The count is kept in the profile store (LocalDataMgr.json in --data-dir), so it survives
//     a restart.
//
// In a window, use the mouse. Headless, the sample opens the counter, adds three and closes it:
//   sample_screens --headless --frames 40 --fixed-dt 0.0333 --data-dir /tmp/s --screenshot screens.png

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "app/samples/FrameworkSample.h"
#include "app/samples/SampleTaps.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineScoped.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EventControl.h"
#include "framework/log/Log.h"
#include "framework/resources/SResources.h"
#include "framework/sound/SSoundManager.h"
#include "framework/storage/LocalDataMgr.h"
#include "framework/timer/STimer.h"
#include "framework/ui/PanelRoot.h"
#include "framework/ui/UiCamera.h"
#include "framework/ui/UiManager.h"
#include "framework/ui/UiPanel.h"
#include "framework/ui/UiRoot.h"

namespace {

using TrellEngine::EventControl;
using TrellEngine::UI::UiPanel;

constexpr const char* kCountChanged = "SampleCountChanged";

/// The sample's whole profile: {"Taps": N}.
struct Profile {
    static inline Stage::EngineScoped<std::int32_t> Taps{0};

    static void Load() {
        const auto json = nlohmann::json::parse(TrellEngine::LocalDataMgr::JsonData, nullptr, false);
        Taps = json.is_object() && json.value("Taps", nlohmann::json()).is_number_integer()
                   ? json["Taps"].get<std::int32_t>()
                   : 0;
    }
    static void Store() {
        TrellEngine::LocalDataMgr::JsonData =
            nlohmann::json{{"Taps", static_cast<std::int32_t>(Taps)}}.dump();
    }
};

/// Sets the text of the label bound as `name`.
void SetLabel(const UiPanel& panel, const std::string& name, const std::string& text) {
    const auto it = panel.UIComponents.find(name);
    if (it == panel.UIComponents.end()) return;
    if (auto* label = dynamic_cast<Stage::Text*>(it->second.Get())) label->SetText(text);
}

class CounterPanel : public UiPanel {
public:
    static constexpr const char* Path = "Samples/Screens/CounterPanel";

    void BtnClick(Stage::SceneObject* btn) override {
        if (btn->Name() == "Btn_Close") {
            Close();
            return;
        }
        if (btn->Name() != "Btn_Add") return;
        ++Profile::Taps;
        SetLabel(*this, "Lab_Count", std::to_string(Profile::Taps));
        TrellEngine::SSoundManager::PlayOnce(
            TrellEngine::SResources::Load<Stage::AudioClip>("AudioClip/10_ButtonTap"));
        EventControl::Dispatch(this, kCountChanged, static_cast<std::int32_t>(Profile::Taps));
    }

protected:
    void OnSetUp() override {
        UiPanel::OnSetUp();
        SetLabel(*this, "Lab_Count", std::to_string(Profile::Taps));
    }
};

class HomePanel : public UiPanel {
public:
    static constexpr const char* Path = "Samples/Screens/HomePanel";

    void BtnClick(Stage::SceneObject* btn) override {
        if (btn->Name() != "Btn_Open") return;
        if (auto* counter =
                TrellEngine::UI::PanelRoot::PopPanel->NewChildPanel<CounterPanel>(CounterPanel::Path, {}))
            counter->Show();
    }

protected:
    void OnSetUp() override {
        UiPanel::OnSetUp();
        EventControl::AddListener(this, kCountChanged,
                                  Stage::Delegate<std::int32_t>(this, &HomePanel::ShowCount));
        ShowCount(Profile::Taps);
        // The timer lives on this panel's object, so it never outlives the panel it writes to.
        Owner().AddComponent<TrellEngine::STimer>()->InvokeRepeating(1.0f, 1.0f, [this] {
            SetLabel(*this, "Lab_Clock", "Open for " + std::to_string(++_seconds) + " s");
        });
        SetLabel(*this, "Lab_Clock", "Open for 0 s");
    }
    void OnTearDown() override { EventControl::RemvoeListener(this); }

private:
    void ShowCount(std::int32_t taps) {
        SetLabel(*this, "Lab_Count", "Taps kept: " + std::to_string(taps));
        TrellEngine::Log::Info("sample_screens: home shows " + std::to_string(taps) + " taps");
    }

    int _seconds = 0;
};

/// The element bound as `name` in the panel of type T on `layer`, once that panel exists.
template <class T>
std::function<const Stage::UiRect*()> Bound(const Stage::Ref<UiPanel>& layer, std::string name) {
    return [layer, name]() -> const Stage::UiRect* {
        UiPanel* parent = layer.Get();
        UiPanel* panel = parent ? parent->FindChildPanel<T>() : nullptr;
        if (!panel) return nullptr;
        const auto it = panel->UIComponents.find(name);
        auto* element =
            it == panel->UIComponents.end() ? nullptr : dynamic_cast<Stage::Component*>(it->second.Get());
        return element ? element->Owner().Get<Stage::UiRect>() : nullptr;
    };
}

void Build(Stage::Engine& engine) {
    TrellEngine::LocalDataMgr::Instance()->Init();
    Profile::Load();
    TrellEngine::LocalDataMgr::UpdateAction = &Profile::Store;
    TrellEngine::UI::UiManager::Instance()->Init();
    TrellEngine::UI::UiManager::SetSize({720, 1280});
    if (auto* home = TrellEngine::UI::PanelRoot::WinPanel->NewChildPanel<HomePanel>(HomePanel::Path, {}))
        home->Show();

    if (!engine.Headless()) return;
    using TrellEngine::UI::PanelRoot;
    const Stage::Ref<Stage::Camera> camera = TrellEngine::UI::UiManager::Instance()->UiRoot->UiCamera->Camera;
    Lumbra::Samples::InstallSampleTaps(engine, camera,
                                       {
                                           {5, Bound<HomePanel>(PanelRoot::WinPanel, "Btn_Open")},
                                           {10, Bound<CounterPanel>(PanelRoot::PopPanel, "Btn_Add")},
                                           {14, Bound<CounterPanel>(PanelRoot::PopPanel, "Btn_Add")},
                                           {18, Bound<CounterPanel>(PanelRoot::PopPanel, "Btn_Add")},
                                           {24, Bound<CounterPanel>(PanelRoot::PopPanel, "Btn_Close")},
                                       });
}

}  // namespace

int main(int argc, char** argv) {
    return Lumbra::Samples::RunFrameworkSample(argc, argv, "sample_screens", Build);
}

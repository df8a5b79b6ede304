// sample_widgets: the framework's small UI widgets, each on one row of the template
// Samples/Widgets with a label saying what it does.
//   - STextGradient colours the title from bottomColor to topColor.
//   - SButtonOnOrOff flips between its "On" and "Off" child on every click ("On"/"off" and
//     "ON"/"OFF" are both found); the sound button starts off from its template.
//   - STabButton: three tabs of group 1 and two of group 2; pressing one relights only its group.
//   - ButtonAnim moves the button face down while the button is held.
//   - SUiPassEvent: a tap on the glass also reaches the two buttons under it; each counts.
//   - SFontReplace: the round button gives the two labels beside it another font.
//
// In a window, use the mouse. Headless, the sample taps through the real input path itself (a few
// taps, then it holds the big button down) so a screenshot shows every widget changed:
//   sample_widgets --headless --frames 30 --fixed-dt 0.0333 --screenshot widgets.png

#include <filesystem>
#include <string>

#include <fmt/format.h>

#include "app/samples/FrameworkSample.h"
#include "app/samples/SampleTaps.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/ui/SFontReplace.h"

namespace {

using TrellEngine::StageExtend;

/// A font other than the default one; the sample uses a system font so the store needs none.
constexpr const char* kOtherFont = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";

/// Each click on `button` shows the count in the button's label as "<name>: N".
void CountClicks(Stage::SceneObject* row, const std::string& name, const std::string& caption) {
    Stage::Button* button = StageExtend::GetButtonByName(row, name);
    Stage::Ref<Stage::Text> label =
        StageExtend::GetTextByName(StageExtend::GetChildByName(row, name), "Label");
    button->OnClick().AddListener([label, caption, clicks = 0]() mutable {
        if (Stage::Text* text = label.Get()) text->SetText(fmt::format("{}: {}", caption, ++clicks));
    });
}

/// The round button replaces the labels' font; without the second font it stays disabled.
void WireFontReplace(Stage::SceneObject* canvas) {
    Stage::SceneObject* row = StageExtend::GetChildByName(canvas, "FontRow");
    auto* replace = StageExtend::GetChildByName(row, "Labels")->Get<TrellEngine::UI::SFontReplace>();
    Stage::Button* button = StageExtend::GetButtonByName(row, "Replace");
    std::string error;
    replace->TmpFont = std::filesystem::exists(kOtherFont)
                           ? Stage::Font::FromFile("Samples/OtherFont", kOtherFont, error)
                           : nullptr;
    if (!replace->TmpFont) {
        TrellEngine::Log::Warning(std::string("sample_widgets: no second font at ") + kOtherFont +
                                  (error.empty() ? "" : ": " + error) + "; the font button is off");
        button->SetInteractable(false);
        return;
    }
    Stage::Ref<TrellEngine::UI::SFontReplace> target(replace);
    button->OnClick().AddListener([target] {
        if (auto* live = target.Get()) live->Replace();
    });
}

void Build(Stage::Engine& engine) {
    Stage::SceneObject* root = Lumbra::Samples::SpawnTemplate("Samples/Widgets");
    Stage::SceneObject* canvas = StageExtend::GetChildByName(root, "Canvas");

    Stage::SceneObject* passRow = StageExtend::GetChildByName(canvas, "PassRow");
    CountClicks(passRow, "Back", "back");
    CountClicks(passRow, "Front", "front");
    WireFontReplace(canvas);

    if (!engine.Headless()) return;
    const auto at = [root](const char* element) {
        return Lumbra::Samples::At(StageExtend::GetRectTransform(StageExtend::GetChildByName(root, element)));
    };
    Lumbra::Samples::InstallSampleTaps(engine,
                                       StageExtend::GetChildByName(root, "Camera")->Get<Stage::Camera>(),
                                       {
                                           {2, at("Switch")},  // on -> off
                                           {4, at("Sound")},   // off -> on
                                           {6, at("Tab2")},    // group 1
                                           {8, at("Right")},   // group 2
                                           {10, at("Front")},  // on the glass above it, twice
                                           {12, at("Front")},
                                           {14, at("Replace")},      // the font button
                                           {16, at("Press"), true},  // held to the end
                                       });
}

}  // namespace

int main(int argc, char** argv) {
    return Lumbra::Samples::RunFrameworkSample(argc, argv, "sample_widgets", Build);
}

// One UI frame, headless: layout, pointer raycast and drawing of a screen of about 200 elements
// (buttons with labels, images, a filled bar) on the framework's UI root.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/InputEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/modules/DefaultModules.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/PanelRoot.h"
#include "framework/ui/UiManager.h"

namespace {

using Stage::SceneObject;

// The transform is replaced by a UiRect before anything is sized or placed, because the size and
// anchored position belong to that rect. The caller adds the graphic to the object returned.
SceneObject* Element(SceneObject* parent, const std::string& name, Stage::Vec2 at, Stage::Vec2 size) {
    auto* o = SceneObject::Create(name, parent);
    auto& rect = o->ReplaceTransform<Stage::UiRect>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    o->SetLayer(5);
    return o;
}

// 40 buttons with a label (80 graphics), 100 images, 20 labels: 200 graphics plus their rects.
void BuildScreen(SceneObject* screen) {
    // Five columns 135 apart and eight rows 70 apart; i / 5 is integer division, so it is the row.
    // Button 7 is in column 2, row 1, at (0, 490).
    for (int i = 0; i < 40; ++i) {
        const Stage::Vec2 at{-270.0f + 135.0f * static_cast<float>(i % 5),
                             560.0f - 70.0f * static_cast<float>(i / 5)};
        SceneObject* button = Element(screen, "Btn_" + std::to_string(i), at, {120, 56});
        button->AddComponent<Stage::Image>()->SetColor({0.2f, 0.4f, 0.8f, 1});
        button->AddComponent<Stage::Button>();
        auto* label =
            Element(button, "Lab_" + std::to_string(i), {0, 0}, {120, 56})->AddComponent<Stage::Text>();
        label->SetText("Item " + std::to_string(i));
        label->SetFontSize(22);
        // The label covers its whole button at the same 120 x 56, so it is taken out of raycasts
        // and the pointer reaches the button's own image.
        label->SetRaycastTarget(false);
    }
    for (int i = 0; i < 100; ++i) {
        // Ten columns by ten rows below the buttons: image 23 is in column 3, row 2, at (-105,
        // -140).
        const Stage::Vec2 at{-315.0f + 70.0f * static_cast<float>(i % 10),
                             -20.0f - 60.0f * static_cast<float>(i / 10)};
        auto* image = Element(screen, "Img_" + std::to_string(i), at, {60, 50})->AddComponent<Stage::Image>();
        image->SetColor({0.9f, 0.6f, 0.2f, 1});
        // One image in ten, the first of each row, is a partly filled bar; the others keep the
        // default type.
        if (i % 10 == 0) {
            image->SetType(Stage::ImageType::Filled);
            image->SetFillAmount(0.4f);
        }
    }
    for (int i = 0; i < 20; ++i) {
        // The 20 labels share three heights, -620, -606 and -592, so these 40-high rects overlap
        // one another.
        auto* text = Element(screen, "Lab_Info" + std::to_string(i),
                             {0, -620.0f + 14.0f * static_cast<float>(i % 3)}, {700, 40})
                         ->AddComponent<Stage::Text>();
        // Odd numbers get Chinese text and even ones Latin, so the frame draws glyphs of both
        // scripts.
        text->SetText(i % 2 ? "第" + std::to_string(i) + "层" : "Layer " + std::to_string(i));
        text->SetFontSize(18);
    }
}

// Everything before the loop is untimed set-up, repeated whenever the library calls this function
// again with another iteration count. The components are registered and the UiManager initialised
// before WinPanel is used to make the panel that holds the screen.
void BM_UiFrame(benchmark::State& state) {
    Stage::Console::SetEcho(false);
    Stage::EngineOptions options;
    options.headless = true;
    options.fixedDelta = 1.0 / 60.0;
    options.assetsDir = LUMBRA_ASSET_DIR;
    Stage::Engine engine(options);
    Stage::InstallDefaultModules(engine);
    TrellEngine::UI::RegisterFrameworkUiComponents();
    TrellEngine::UI::UiManager::Instance()->Init();
    TrellEngine::UI::UiManager::SetSize({720, 1280});
    Stage::RenderSystem& render = engine.Module<Stage::RenderSystem>();
    TrellEngine::UI::UiPanel* screen =
        TrellEngine::UI::PanelRoot::WinPanel->NewChildPanel<TrellEngine::UI::UiPanel>("Bench", {});
    BuildScreen(&screen->Owner());
    for (int i = 0; i < 5; ++i) engine.RunFrame();  // glyph atlases and textures warm

    int frame = 0;
    for (auto _ : state) {
        // A pointer over a different button every frame: a raycast through every graphic.
        Stage::InputEvent move;
        move.kind = Stage::InputEventKind::PointerMove;
        // These are button positions moved by (360, 640), half the 720 x 1280 screen: frame 0
        // points at (90, 1200), where button 0 sits at (-270, 560). As 5 and 8 share no factor, 40
        // successive frames visit all 40 buttons.
        move.position = {90.0f + 135.0f * static_cast<float>(frame % 5),
                         1200.0f - 70.0f * static_cast<float>(frame % 8)};
        // The move is queued before RunFrame so that the frame being timed is the one that handles
        // it.
        engine.Input().Push(move);
        engine.RunFrame();
        ++frame;
    }
    // Read once after the loop, so it is a plain count and not an average over the iterations.
    state.counters["meshes"] = static_cast<double>(render.DrawnMeshCount());
    Stage::Console::SetEcho(true);
}

}  // namespace

BENCHMARK(BM_UiFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

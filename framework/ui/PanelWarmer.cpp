#include "framework/ui/PanelWarmer.h"

#include <chrono>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderSystem.h"
#include "framework/resources/SResources.h"

namespace TrellEngine::UI {

PanelWarmer::PanelWarmer(Stage::Engine& engine) : _engine(engine) {
    _system = engine.AddSystem(Stage::FramePhase::Animate, [this] {
        if (Done() || LastFrameBusy() > IdleFrameSeconds) return;
        const auto start = std::chrono::steady_clock::now();
        do Step();
        while (!Done() && std::chrono::steady_clock::now() - start < StepBudget);
    });
}

PanelWarmer::~PanelWarmer() {
    _engine.RemoveSystem(_system);
}

double PanelWarmer::LastFrameBusy() const {
    // A window's present waits for the display: that time was free.
    const auto* render = _engine.FindModule<Stage::RenderSystem>();
    return _engine.LastFrameWork() - (render ? render->LastPresentSeconds() : 0.0);
}

void PanelWarmer::Warm(const std::vector<std::string>& resPaths) {
    if (SResources::Mode != LoadMode::Resources) return;
    for (const std::string& path : resPaths)
        if (_seen.insert(path).second) _templates.push_back(path);
}

void PanelWarmer::Step() {
    if (SResources::Mode != LoadMode::Resources) {
        _templates.clear();
        _pictures.clear();
        return;
    }
    // A screen's pictures before the next screen, so the screens are ready in the order given.
    if (!_pictures.empty()) {
        const std::string path = _pictures.front();
        _pictures.pop_front();
        if (auto picture = _engine.Resources().Load<Stage::Picture>(path))
            _kept.push_back(std::move(picture));
        return;
    }
    if (_templates.empty()) return;
    const std::string path = _templates.front();
    _templates.pop_front();
    if (auto panel = SResources::Load<Stage::Template>(path)) {
        QueuePictures(*panel);
        _kept.push_back(std::move(panel));
    }
}

void PanelWarmer::QueuePictures(const Stage::Asset& panel) {
    const auto* tpl = dynamic_cast<const Stage::Template*>(&panel);
    if (!tpl) return;
    // Any string of the tree may name a picture (images, sprites, a tab's two looks); the store
    // tells which do. Walked without recursion: the tree came from a file.
    std::vector<const Stage::Template::Json*> open{&tpl->Root()};
    while (!open.empty()) {
        const Stage::Template::Json* node = open.back();
        open.pop_back();
        if (node->is_string()) {
            const std::string& text = node->get_ref<const std::string&>();
            if (_engine.Resources().Contains(text, Stage::AssetKind::Picture) && _seen.insert(text).second)
                _pictures.push_back(text);
        } else if (node->is_structured()) {
            for (const auto& child : *node) open.push_back(&child);
        }
    }
}

}  // namespace TrellEngine::UI

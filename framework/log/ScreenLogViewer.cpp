/*
 * Shows logged lines on screen. OpenScreenLog registers the viewer component and creates its
 * template. While enabled, the viewer receives lines through a Log sink, which may run on another
 * thread and only appends to a locked inbox. OnFrame drains that inbox into a bounded list of
 * lines, rewrites the label from it and adjusts the scroll view.
 */
#include "framework/log/ScreenLogViewer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {

void Log::OpenScreenLog() {
    // Registered first, so that the template can name the component.
    RegisterScreenLogViewer();
    // Straight from the built-in store: the viewer is ours, never in a bundle.
    auto prefab = Stage::Engine::Current().Resources().Load<Stage::Template>(ScreenLogViewer::TemplatePath);
    if (!prefab) {
        Stage::Console::Error(std::string("Log.OpenScreenLog: no template at ") +
                              ScreenLogViewer::TemplatePath);
        return;
    }
    StageExtend::CreateLocalChildByPrefab(&CommonSingleton::Instance()->Owner(), prefab);
}

void ScreenLogViewer::OnEnable() {
    // The sink holds the inbox weakly, so a sink still registered after the inbox is gone drops
    // the line instead of touching freed memory.
    std::weak_ptr<Inbox> inbox = _inbox;
    _sink = Log::AddLineSink([inbox](Log::LEVEL, const std::string& line) {
        if (auto box = inbox.lock()) {
            std::lock_guard<std::mutex> guard(box->lock);
            box->lines.push_back(line);
        }
    });
}

void ScreenLogViewer::OnDisable() {
    Log::RemoveLineSink(_sink);
    _sink = 0;
}

void ScreenLogViewer::OnFrame() {
    std::vector<std::string> fresh;
    {
        // Swapped out under the lock so that logging threads wait only for the swap, not for the
        // text to be rebuilt.
        std::lock_guard<std::mutex> guard(_inbox->lock);
        fresh.swap(_inbox->lines);
    }
    if (fresh.empty()) return;
    // The oldest lines drop off the front; a MaxLines of zero or less counts as 1.
    for (std::string& line : fresh) _lines.push_back(std::move(line));
    while (_lines.size() > static_cast<std::size_t>(MaxLines > 0 ? MaxLines : 1)) _lines.pop_front();
    Stage::Text* text = Content.Get();
    if (!text) return;
    std::string joined;
    for (const std::string& line : _lines) {
        if (!joined.empty()) joined += '\n';
        joined += line;
    }
    text->SetText(std::move(joined));
    Stage::ScrollRect* scroll = Scroll.Get();
    auto* rect = dynamic_cast<Stage::UiRect*>(&text->GetTransform());
    // Follow the newest line unless the player scrolled up to read older ones.
    bool following = true;
    // Measured before the resize below changes the rect's height. Position 0 is the newest end,
    // and 0.01 gives tolerance for a view resting almost there.
    if (scroll && rect) {
        const Stage::UiRect* view = scroll->Viewport();
        const bool overflowing = view && rect->Size().y > view->Size().y;
        following = !overflowing || scroll->VerticalNormalizedPosition() <= 0.01f;
    }
    // A line of room below the newest keeps its descenders clear of the clip.
    if (rect)
        rect->SetSizeWithCurrentAnchors(Stage::RectAxis::Vertical,
                                        text->PreferredHeight() + static_cast<float>(text->FontSize()));
    if (scroll && following) scroll->SetVerticalNormalizedPosition(0);
}

void RegisterScreenLogViewer() {
    Stage::ComponentRegistry::Global().Register<ScreenLogViewer>(
        "ScreenLogViewer", [](ScreenLogViewer& viewer, Stage::FieldReader& fields) {
            fields.Ref("content", viewer.Content);
            fields.Ref("scroll", viewer.Scroll);
            viewer.MaxLines = fields.Int("maxLines", viewer.MaxLines);
        });
}

}  // namespace TrellEngine

#pragma once
// ScreenLogViewer: the on-screen log viewer that Log.OpenScreenLog puts over the game. It keeps
// the most recent lines (with their colour mark-up) in a text label inside a scroll view, and
// follows the newest line unless the player has scrolled up.

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace TrellEngine {

class ScreenLogViewer : public Stage::Component {
public:
    /// Where Log.OpenScreenLog finds the viewer in the built-in store.
    static constexpr const char* TemplatePath = "Log/ScreenLog";

    /// The label that shows the lines, and the scroll view around it (template fields).
    Stage::Ref<Stage::Text> Content;
    Stage::Ref<Stage::ScrollRect> Scroll;
    /// How many of the newest lines are kept.
    int MaxLines = 80;

    /// The lines shown, oldest first.
    const std::deque<std::string>& Lines() const { return _lines; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    // Shared with the log sink, which may run on another thread and outlive a frame of ours.
    struct Inbox {
        std::mutex lock;
        std::vector<std::string> lines;
    };

    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
    std::deque<std::string> _lines;
    std::uint64_t _sink = 0;
};

/// Lets templates name "ScreenLogViewer" (fields: content, scroll, maxLines).
void RegisterScreenLogViewer();

}  // namespace TrellEngine

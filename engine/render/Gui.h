#pragma once
// Gui: immediate-mode drawing from a component's GUI call-in (OnGui), on top of every camera.
// Coordinates are screen pixels with the origin at the upper left and y down. Calls outside the
// GUI pass draw nothing.

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace Stage {

class RenderDevice;

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct GuiStyle {
    int fontSize = 14;
    Color textColor = Color::White();
    /// Clear: no background box.
    Color background = Color::Clear();
};

class Gui {
public:
    /// A label: `text` laid out from the rectangle's upper left, wrapped at its width.
    static void Label(const GuiRect& rect, const std::string& text, const GuiStyle& style = {});
    /// Whether a GUI pass is running (Label draws only then).
    static bool InPass();

    /// For the render system: runs the GUI call-ins with `device` as the target.
    static void RunPass(RenderDevice& device, const std::function<void()>& pass);
};

}  // namespace Stage

/*
 * Draws labels at once through the device of the running pass. RunPass installs that device, runs
 * the callback and puts the earlier one back, so Label, which reads the same pointer, draws only
 * while a callback runs. Text is laid out by LayOutText and its glyph quads are batched by atlas.
 */
#include "engine/render/Gui.h"

#include "engine/core/Console.h"
#include "engine/core/EngineScoped.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextLayout.h"

namespace Stage {
namespace {

// The device of the running pass; the GUI is drawn on the main thread only.
EngineScoped<RenderDevice*> g_passDevice{nullptr};

}  // namespace

bool Gui::InPass() {
    return g_passDevice != nullptr;
}

void Gui::RunPass(RenderDevice& device, const std::function<void()>& pass) {
    // Put back on return and on throw alike, so passes can nest and no pointer to a finished
    // pass's device stays behind.
    RenderDevice* outer = g_passDevice;
    g_passDevice = &device;
    try {
        pass();
    } catch (...) {
        g_passDevice = outer;
        throw;
    }
    g_passDevice = outer;
}

void Gui::Label(const GuiRect& rect, const std::string& text, const GuiStyle& style) {
    if (!g_passDevice) {
        Console::Warning("Gui::Label outside the GUI pass draws nothing: " + text);
        return;
    }
    if (style.background.a > 0) {
        DrawMesh box;
        box.AddQuad({rect.x, rect.y + rect.height}, {rect.x + rect.width, rect.y + rect.height},
                    {rect.x + rect.width, rect.y}, {rect.x, rect.y}, style.background);
        g_passDevice->Draw(box);
    }
    // The box is already drawn by now, so an empty label still shows its background.
    if (text.empty()) return;
    TextSettings settings;
    settings.fontSize = style.fontSize;
    settings.alignment = TextAnchor::UpperLeft;
    settings.extents = {rect.width, rect.height};
    settings.color = style.textColor;
    const TextLayoutResult layout = LayOutText(text, settings);
    // Text units are pixels, y up from the rectangle's lower edge.
    const float bottom = rect.y + rect.height;
    DrawMesh mesh;
    for (const LaidGlyph& g : layout.glyphs) {
        // A mesh holds one bitmap, so a change of atlas ends the batch: glyphs on A, A, B, A take
        // three draws.
        if (mesh.bitmap && mesh.bitmap != g.atlas) {
            g_passDevice->Draw(mesh);
            mesh = {};
        }
        mesh.bitmap = g.atlas;
        mesh.AddQuad({rect.x + g.min.x, bottom - g.min.y}, {rect.x + g.max.x, bottom - g.min.y},
                     {rect.x + g.max.x, bottom - g.max.y}, {rect.x + g.min.x, bottom - g.max.y}, g.color,
                     g.uvMin, g.uvMax);
    }
    if (!mesh.vertices.empty()) g_passDevice->Draw(mesh);
}

}  // namespace Stage

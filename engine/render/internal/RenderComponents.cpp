/*
 * Turns the JSON fields of template components into setter calls on a camera, a sprite, a text
 * mesh or a line. RegisterRenderComponents hands the global registry one loader for each kind,
 * under the name templates use. The loaders pass the component's present value as the fallback of
 * most reads, and report a malformed field through the reader's Fail. Masks, viewports and point
 * lists are checked in full before a setter sees them, so a bad one is never half applied.
 */
#include "engine/render/internal/RenderComponents.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"

namespace Stage {
namespace {

// The position in this list is the enumerator's value: ParseTextAnchor casts the index, so the
// order must match TextAnchor. Moving a name would load a different anchor without any error.
constexpr std::array<const char*, 9> kAnchorNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                     "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                     "LowerLeft",  "LowerCenter",  "LowerRight"};

// Takes raw bits or layer names. Names are gathered in a local and set only after the whole list
// has passed, so one unknown name leaves the camera's mask as it was. An empty list passes and
// gives 0, a mask with no layer in it.
void LoadCullingMask(Camera& camera, FieldReader& fields) {
    const FieldReader::Json* mask = fields.Raw("cullingMask");
    if (!mask) return;
    if (mask->is_number_integer()) {
        // Read as 64 bits, then cut to the low 32, so signed and unsigned spellings both work: -1
        // and 4294967295 each give 0xFFFFFFFF.
        camera.SetCullingMask(static_cast<std::uint32_t>(mask->get<std::int64_t>()));
        return;
    }
    if (!mask->is_array()) {
        fields.Fail("cullingMask", "must be a number or a list of layer names");
        return;
    }
    std::uint32_t bits = 0;
    for (const auto& name : *mask) {
        // An entry that is not a string also becomes -1, so both mistakes end in the same failure
        // below.
        const int layer = name.is_string() ? Layers::NameToLayer(name.get<std::string>()) : -1;
        if (layer < 0) {
            fields.Fail("cullingMask", "names an unknown layer: " + name.dump());
            return;
        }
        bits |= Layers::Mask(layer);
    }
    camera.SetCullingMask(bits);
}

void LoadCamera(Camera& camera, FieldReader& fields) {
    camera.SetOrthographicSize(fields.Float("orthographicSize", camera.OrthographicSize()));
    camera.SetOrthographic(fields.Bool("orthographic", camera.Orthographic()));
    camera.SetFieldOfView(fields.Float("fieldOfView", camera.FieldOfView()));
    camera.SetNearClip(fields.Float("nearClip", camera.NearClip()));
    camera.SetFarClip(fields.Float("farClip", camera.FarClip()));
    camera.SetDepth(fields.Float("depth", camera.Depth()));
    camera.SetBackground(fields.Color("background", camera.Background()));
    // Read only when present: the present flags are not turned back into a word to serve as
    // fallback. An unmatched word sets nothing.
    if (fields.Has("clearFlags")) {
        const std::string flags = fields.String("clearFlags");
        if (flags == "SolidColor")
            camera.SetClearFlags(CameraClear::SolidColor);
        else if (flags == "DepthOnly")
            camera.SetClearFlags(CameraClear::DepthOnly);
        else if (flags == "Nothing")
            camera.SetClearFlags(CameraClear::Nothing);
        else
            fields.Fail("clearFlags", "must be \"SolidColor\", \"DepthOnly\" or \"Nothing\"");
    }
    LoadCullingMask(camera, fields);
    if (const FieldReader::Json* rect = fields.Raw("viewport")) {
        // Size and types are checked first because get<float>() throws on a string, for instance.
        if (rect->is_array() && rect->size() == 4 &&
            std::all_of(rect->begin(), rect->end(), [](const auto& v) { return v.is_number(); }))
            camera.SetViewport({(*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(),
                                (*rect)[3].get<float>()});
        else
            fields.Fail("viewport", "must be [x, y, width, height]");
    }
}

void LoadSprite(Sprite& sprite, FieldReader& fields) {
    if (fields.Has("picture")) sprite.SetPicture(fields.Asset<Picture>("picture"));
    sprite.SetColor(fields.Color("color", sprite.GetColor()));
    sprite.SetSortingOrder(fields.Int("sortingOrder", sprite.SortingOrder()));
    sprite.SetFlipX(fields.Bool("flipX", sprite.FlipX()));
    sprite.SetFlipY(fields.Bool("flipY", sprite.FlipY()));
    sprite.SetPivot(fields.Vec2("pivot", sprite.Pivot()));
}

void LoadTextMesh(TextMesh& text, FieldReader& fields) {
    text.SetText(fields.String("text", text.Text()));
    text.SetFontSize(fields.Int("fontSize", text.FontSize()));
    text.SetCharacterSize(fields.Float("characterSize", text.CharacterSize()));
    text.SetColor(fields.Color("color", text.GetColor()));
    if (fields.Has("anchor")) {
        const std::string name = fields.String("anchor");
        if (const auto anchor = ParseTextAnchor(name))
            text.SetAnchor(*anchor);
        else
            fields.Fail("anchor", "must be one of UpperLeft ... LowerRight, not \"" + name + "\"");
    }
    text.SetLineSpacing(fields.Float("lineSpacing", text.LineSpacing()));
    text.SetRichText(fields.Bool("richText", text.RichText()));
    text.SetSortingOrder(fields.Int("sortingOrder", text.SortingOrder()));
    if (fields.Has("font")) text.SetFont(fields.Asset<Font>("font"));
}

void LoadLineRenderer(LineRenderer& line, FieldReader& fields) {
    if (const FieldReader::Json* points = fields.Raw("points")) {
        std::vector<Vec3> read;
        bool good = points->is_array();
        // A value that is not a list is replaced by an empty one, so the loop does nothing and
        // `good` stays false for the check below.
        for (const auto& p : good ? *points : FieldReader::Json::array()) {
            if (!p.is_array() || p.size() < 2 || p.size() > 3 ||
                !std::all_of(p.begin(), p.end(), [](const auto& v) { return v.is_number(); })) {
                good = false;
                break;
            }
            // Points of two numbers lie in the z = 0 plane: [3, 4] becomes (3, 4, 0).
            read.push_back({p[0].get<float>(), p[1].get<float>(), p.size() == 3 ? p[2].get<float>() : 0.0f});
        }
        if (good)
            line.SetPoints(std::move(read));
        else
            fields.Fail("points", "must be a list of [x, y] or [x, y, z] points");
    }
    const float width = fields.Float("width", line.StartWidth());
    // The end follows the start just read unless it has its own field: width 2 alone gives 2 and
    // 2, with endWidth 1 it gives 2 and 1. With neither field, both ends take the present start
    // width.
    line.SetWidths(width, fields.Float("endWidth", width));
    line.SetColor(fields.Color("color", line.GetColor()));
    const Color start = fields.Color("startColor", line.StartColor());
    line.SetColors(start, fields.Color("endColor", start));
    line.SetUseWorldSpace(fields.Bool("useWorldSpace", line.UseWorldSpace()));
    line.SetSortingOrder(fields.Int("sortingOrder", line.SortingOrder()));
}

}  // namespace

// The match is exact, case included. "MiddleCenter" sits at index 4 and becomes the enumerator of
// value 4.
std::optional<TextAnchor> ParseTextAnchor(const std::string& name) {
    for (std::size_t i = 0; i < kAnchorNames.size(); ++i)
        if (name == kAnchorNames[i]) return static_cast<TextAnchor>(i);
    return std::nullopt;
}

void RegisterRenderComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    registry.Register<Camera>("Camera", LoadCamera);
    registry.Register<Sprite>("Sprite", LoadSprite);
    registry.Register<TextMesh>("TextMesh", LoadTextMesh);
    registry.Register<LineRenderer>("LineRenderer", LoadLineRenderer);
}

}  // namespace Stage

/*
 * Fills a component registry with the UI component types, each under a name and most with a loader
 * that copies JSON fields into the component. RegisterUiComponents hands the registry to one
 * function per family of components, and the loaders registered there run later, when a component
 * is read through a FieldReader. Loaders pass the component's present value as the fallback or
 * test for the key first, so a field left out keeps what the component already had. Graphics and
 * selectable widgets run a shared loader before their own fields. References to other objects go
 * through f.Ref, which is given the component's own reference field.
 */
#include "engine/ui/internal/UiComponents.h"

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRaycaster.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiRect.h"

namespace Stage {
namespace {

// Pairs of accepted name and enum value. The names are held as bare pointers, so they must outlive
// the list; string literals do. Several names may map to one value, and the order of the pairs is
// the order in which an error message lists them.
template <class E>
using Names = std::vector<std::pair<const char*, E>>;

/// An enum field given by name; unknown names are logged and leave `value` as it was.
template <class E>
bool ReadEnum(FieldReader& f, const char* key, const Names<E>& names, E& value) {
    // A missing key is not an error: nothing is logged and the caller's value stands.
    if (!f.Has(key)) return false;
    const std::string name = f.String(key);
    for (const auto& [n, v] : names)
        if (name == n) {
            value = v;
            return true;
        }
    // Reached only when no name matched, and the comparison is exact, including case. For an
    // imageType of "tiled" the loop joins the names with commas, so the message reads "is not one
    // of simple, filled".
    std::string known;
    for (const auto& [n, v] : names) known += std::string(known.empty() ? "" : ", ") + n;
    f.Fail(key, "is not one of " + known);
    return false;
}

// Takes the base class so that Image, RawImage and Text can share it. Each of their loaders calls
// it first.
void LoadGraphic(Graphic& g, FieldReader& f) {
    g.SetColor(f.Color("color", g.GetColor()));
    g.SetRaycastTarget(f.Bool("raycastTarget", g.RaycastTarget()));
}

// The part common to Button, Toggle, Slider, Scrollbar and InputField, called before their own
// fields are read.
void LoadSelectable(Selectable& s, FieldReader& f) {
    s.SetInteractable(f.Bool("interactable", s.Interactable()));
    Transition t = s.GetTransition();
    // The return value matters here: the setter runs only after a valid name was read. The other
    // loaders ignore the result and write back a variable that started as the current value, which
    // leaves the same setting in place.
    if (ReadEnum<Transition>(f, "transition",
                             {{"none", Transition::None},
                              {"colorTint", Transition::ColorTint},
                              {"pictureSwap", Transition::PictureSwap}},
                             t))
        s.SetTransition(t);
    // Works on a copy and stores it with a single SetColors call, so a template may override one
    // colour and keep the others.
    ColorBlock c = s.Colors();
    c.normal = f.Color("normalColor", c.normal);
    c.highlighted = f.Color("highlightedColor", c.highlighted);
    c.pressed = f.Color("pressedColor", c.pressed);
    c.selected = f.Color("selectedColor", c.selected);
    c.disabled = f.Color("disabledColor", c.disabled);
    c.colorMultiplier = f.Float("colorMultiplier", c.colorMultiplier);
    c.fadeDuration = f.Float("fadeDuration", c.fadeDuration);
    s.SetColors(c);
    // Same copy and store as for the colours, but Asset takes no fallback, so each key is tested
    // first. Without the test, a missing key would replace a picture that is already set.
    PictureState p = s.Pictures();
    if (f.Has("highlightedPicture")) p.highlighted = f.Asset<Picture>("highlightedPicture");
    if (f.Has("pressedPicture")) p.pressed = f.Asset<Picture>("pressedPicture");
    if (f.Has("selectedPicture")) p.selected = f.Asset<Picture>("selectedPicture");
    if (f.Has("disabledPicture")) p.disabled = f.Asset<Picture>("disabledPicture");
    s.SetPictures(p);
    f.Ref("targetGraphic", s.TargetGraphicRef());
}

// Sizes add to the anchors' span, so stretching the anchors without giving a sizeDelta keeps the
// old one. A new UiRect has 100 by 100: with anchors from (0, 0) to (1, 1) in an 800 by 600 parent
// it becomes 900 by 700. Give a sizeDelta of (0, 0) to match the parent exactly.
void LoadRect(UiRect& r, FieldReader& f) {
    r.SetAnchors(f.Vec2("anchorMin", r.AnchorMin()), f.Vec2("anchorMax", r.AnchorMax()));
    r.SetPivot(f.Vec2("pivot", r.Pivot()));
    r.SetSizeDelta(f.Vec2("sizeDelta", r.SizeDelta()));
    // Comes last because the position is the pivot's offset from the anchor point, so both anchors
    // and pivot must be final before it is turned into a placement.
    if (f.Has("anchoredPosition")) r.SetAnchoredPosition(f.Vec2("anchoredPosition"));
}

const Names<TextAnchor>& Anchors() {
    // Built on the first call and kept for the rest of the program, so returning a reference is
    // valid.
    static const Names<TextAnchor> names{
        {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return names;
}

void RegisterLayout(ComponentRegistry& r) {
    r.Register<UiRect>("UiRect", LoadRect);
    r.Register<Canvas>("Canvas", [](Canvas& c, FieldReader& f) {
        // Starting from the current mode makes the unconditional SetRenderMode below harmless when
        // the name is missing or unknown.
        CanvasRenderMode mode = c.RenderMode();
        ReadEnum<CanvasRenderMode>(f, "renderMode",
                                   {{"overlay", CanvasRenderMode::ScreenSpaceOverlay},
                                    {"camera", CanvasRenderMode::ScreenSpaceCamera}},
                                   mode);
        c.SetRenderMode(mode);
        f.Ref("camera", c.RenderCameraRef());
        c.SetPlaneDistance(f.Float("planeDistance", c.PlaneDistance()));
        c.SetSortingOrder(f.Int("sortingOrder", c.SortingOrder()));
        // The setter is called only if the template names a factor; the fallback of 1 does not
        // stand in for a missing key.
        if (f.Has("scaleFactor")) c.SetScaleFactor(f.Float("scaleFactor", 1));
    });
    r.Register<CanvasScaler>("CanvasScaler", [](CanvasScaler& s, FieldReader& f) {
        UiScaleMode mode = s.ScaleMode();
        ReadEnum<UiScaleMode>(f, "scaleMode",
                              {{"constantPixelSize", UiScaleMode::ConstantPixelSize},
                               {"scaleWithScreenSize", UiScaleMode::ScaleWithScreenSize}},
                              mode);
        s.SetScaleMode(mode);
        s.SetConstantScaleFactor(f.Float("scaleFactor", s.ConstantScaleFactor()));
        if (f.Has("referenceResolution")) s.SetReferenceResolution(f.Vec2("referenceResolution"));
        ScreenMatchMode match = s.MatchMode();
        ReadEnum<ScreenMatchMode>(f, "matchMode",
                                  {{"matchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                   {"expand", ScreenMatchMode::Expand},
                                   {"shrink", ScreenMatchMode::Shrink}},
                                  match);
        s.SetMatchMode(match);
        // "match" is a number and separate from "matchMode", the name read just above.
        s.SetMatchWidthOrHeight(f.Float("match", s.MatchWidthOrHeight()));
        s.SetReferencePixelsPerUnit(f.Float("referencePixelsPerUnit", s.ReferencePixelsPerUnit()));
    });
    r.Register<GraphicRaycaster>("GraphicRaycaster", [](GraphicRaycaster& g, FieldReader& f) {
        g.SetIgnoreReversedGraphics(f.Bool("ignoreReversedGraphics", g.IgnoreReversedGraphics()));
    });
    // Registered without a loader, so no template fields are read for it here.
    r.Register<RectClip>("RectClip");
    r.Register<SpriteRaycaster>("SpriteRaycaster");
}

void RegisterGraphics(ComponentRegistry& r) {
    r.Register<Image>("Image", [](Image& i, FieldReader& f) {
        LoadGraphic(i, f);
        if (f.Has("picture")) i.SetPicture(f.Asset<Picture>("picture"));
        ImageType type = i.Type();
        ReadEnum<ImageType>(f, "imageType", {{"simple", ImageType::Simple}, {"filled", ImageType::Filled}},
                            type);
        i.SetType(type);
        FillMethod method = i.GetFillMethod();
        ReadEnum<FillMethod>(f, "fillMethod",
                             {{"horizontal", FillMethod::Horizontal}, {"vertical", FillMethod::Vertical}},
                             method);
        i.SetFillMethod(method);
        FillOrigin origin = i.GetFillOrigin();
        // Left and bottom share one value, as do right and top, so the name need not agree with
        // the fill method: "left" together with "vertical" still gives LeftOrBottom.
        ReadEnum<FillOrigin>(f, "fillOrigin",
                             {{"left", FillOrigin::LeftOrBottom},
                              {"bottom", FillOrigin::LeftOrBottom},
                              {"right", FillOrigin::RightOrTop},
                              {"top", FillOrigin::RightOrTop}},
                             origin);
        i.SetFillOrigin(origin);
        i.SetFillAmount(f.Float("fillAmount", i.FillAmount()));
        i.SetPreserveAspect(f.Bool("preserveAspect", i.PreserveAspect()));
    });
    r.Register<RawImage>("RawImage", [](RawImage& i, FieldReader& f) {
        LoadGraphic(i, f);
        if (f.Has("picture")) i.SetPicture(f.Asset<Picture>("picture"));
        // Read as raw JSON because the value is an array of four numbers. A null pointer means the
        // key is absent, and the rectangle is then left alone without a message.
        if (const auto* uv = f.Raw("uvRect")) {
            // Type, length and elements are checked before any conversion, since get<float>()
            // throws on a value that is not a number. [0, 0, 0.5, 1] is accepted as x, y, width
            // and height; [0, 0, 1] is reported and the old rectangle stays.
            if (uv->is_array() && uv->size() == 4 &&
                std::all_of(uv->begin(), uv->end(), [](const auto& v) { return v.is_number(); }))
                i.SetUvRect({(*uv)[0].get<float>(), (*uv)[1].get<float>(), (*uv)[2].get<float>(),
                             (*uv)[3].get<float>()});
            else
                f.Fail("uvRect", "needs [x, y, width, height]");
        }
    });
    r.Register<Text>("Text", [](Text& t, FieldReader& f) {
        LoadGraphic(t, f);
        t.SetText(f.String("text", t.GetText()));
        if (f.Has("font")) t.SetFont(f.Asset<Font>("font"));
        // SetFontSize ignores zero and negative sizes, so a "fontSize" of 0 keeps the previous
        // size, which is 14 on a new Text.
        t.SetFontSize(f.Int("fontSize", t.FontSize()));
        TextAnchor anchor = t.Alignment();
        // These names start with a capital, unlike the other enum names in the templates:
        // "upperLeft" would be rejected.
        ReadEnum<TextAnchor>(f, "alignment", Anchors(), anchor);
        t.SetAlignment(anchor);
        t.SetWrap(f.Bool("wrap", t.Wrap()));
        t.SetRichText(f.Bool("richText", t.RichText()));
        t.SetLineSpacing(f.Float("lineSpacing", t.LineSpacing()));
    });
    // Shared by Shadow and Outline. It captures nothing, so copies of it can outlive this
    // function.
    auto shadow = [](Shadow& s, FieldReader& f) {
        s.SetEffectColor(f.Color("effectColor", s.EffectColor()));
        s.SetEffectDistance(f.Vec2("effectDistance", s.EffectDistance()));
        s.SetUseGraphicAlpha(f.Bool("useGraphicAlpha", s.UseGraphicAlpha()));
    };
    r.Register<Shadow>("Shadow", shadow);
    // The shared loader is captured by value because the registered one is called after this local
    // variable is gone.
    r.Register<Outline>("Outline", [shadow](Outline& o, FieldReader& f) { shadow(o, f); });
}

void RegisterWidgets(ComponentRegistry& r) {
    r.Register<Button>("Button", [](Button& b, FieldReader& f) { LoadSelectable(b, f); });
    r.Register<Toggle>("Toggle", [](Toggle& t, FieldReader& f) {
        LoadSelectable(t, f);
        // Set without notifying, so loading a template does not call the value listeners. A new
        // Toggle starts on, so one that should start off must say "isOn": false.
        t.SetIsOnWithoutNotify(f.Bool("isOn", t.IsOn()));
        // Has its own key because "fadeDuration" is already taken by the colour fade in
        // LoadSelectable; the two times are independent.
        t.SetFadeDuration(f.Float("toggleFade", t.FadeDuration()));
        // Fills the field directly instead of calling SetGroup, so that setter's work is not done
        // by this line.
        f.Ref("group", t.GroupRef());
        f.Ref("graphic", t.CheckGraphicRef());
    });
    // The group does not list its toggles; membership is declared from the other side, by each
    // toggle's "group" field.
    r.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, FieldReader& f) {
        g.SetAllowSwitchOff(f.Bool("allowSwitchOff", g.AllowSwitchOff()));
    });
}

void RegisterRanges(ComponentRegistry& r) {
    const Names<SliderDirection> sliderDirections{{"leftToRight", SliderDirection::LeftToRight},
                                                  {"rightToLeft", SliderDirection::RightToLeft},
                                                  {"bottomToTop", SliderDirection::BottomToTop},
                                                  {"topToBottom", SliderDirection::TopToBottom}};
    // The name list is copied into the loader, as the local one ends with this function.
    r.Register<Slider>("Slider", [sliderDirections](Slider& s, FieldReader& f) {
        LoadSelectable(s, f);
        SliderDirection d = s.Direction();
        ReadEnum<SliderDirection>(f, "direction", sliderDirections, d);
        s.SetDirection(d);
        s.SetMinValue(f.Float("minValue", s.MinValue()));
        s.SetMaxValue(f.Float("maxValue", s.MaxValue()));
        s.SetWholeNumbers(f.Bool("wholeNumbers", s.WholeNumbers()));
        // Follows the range and the whole number setting, so the value meets the final limits.
        // With a minimum of 10, a maximum of 20 and a value of 15, the slider already spans 10 to
        // 20 when 15 arrives.
        s.SetValueWithoutNotify(f.Float("value", s.Value()));
        f.Ref("fillRect", s.FillRectRef());
        f.Ref("handleRect", s.HandleRectRef());
    });
    const Names<ScrollbarDirection> barDirections{{"leftToRight", ScrollbarDirection::LeftToRight},
                                                  {"rightToLeft", ScrollbarDirection::RightToLeft},
                                                  {"bottomToTop", ScrollbarDirection::BottomToTop},
                                                  {"topToBottom", ScrollbarDirection::TopToBottom}};
    r.Register<Scrollbar>("Scrollbar", [barDirections](Scrollbar& s, FieldReader& f) {
        LoadSelectable(s, f);
        ScrollbarDirection d = s.Direction();
        ReadEnum<ScrollbarDirection>(f, "direction", barDirections, d);
        s.SetDirection(d);
        s.SetSize(f.Float("size", s.Size()));
        s.SetNumberOfSteps(f.Int("numberOfSteps", s.NumberOfSteps()));
        // Like the slider's value, applied after the settings it belongs with, here size and step
        // count, and without telling listeners.
        s.SetValueWithoutNotify(f.Float("value", s.Value()));
        f.Ref("handleRect", s.HandleRectRef());
    });
}

void RegisterScrollAndInput(ComponentRegistry& r) {
    r.Register<ScrollRect>("ScrollRect", [](ScrollRect& s, FieldReader& f) {
        f.Ref("content", s.ContentRef());
        f.Ref("viewport", s.ViewportRef());
        f.Ref("horizontalScrollbar", s.HorizontalScrollbarRef());
        f.Ref("verticalScrollbar", s.VerticalScrollbarRef());
        s.SetHorizontal(f.Bool("horizontal", s.Horizontal()));
        s.SetVertical(f.Bool("vertical", s.Vertical()));
        MovementType m = s.Movement();
        ReadEnum<MovementType>(f, "movementType",
                               {{"unrestricted", MovementType::Unrestricted},
                                {"elastic", MovementType::Elastic},
                                {"clamped", MovementType::Clamped}},
                               m);
        s.SetMovement(m);
        s.SetElasticity(f.Float("elasticity", s.Elasticity()));
        s.SetInertia(f.Bool("inertia", s.Inertia()));
        s.SetDecelerationRate(f.Float("decelerationRate", s.DecelerationRate()));
        s.SetScrollSensitivity(f.Float("scrollSensitivity", s.ScrollSensitivity()));
    });
    r.Register<InputField>("InputField", [](InputField& i, FieldReader& f) {
        LoadSelectable(i, f);
        ContentType type = i.GetContentType();
        ReadEnum<ContentType>(f, "contentType",
                              {{"standard", ContentType::Standard},
                               {"integerNumber", ContentType::IntegerNumber},
                               {"decimalNumber", ContentType::DecimalNumber}},
                              type);
        i.SetContentType(type);
        i.SetCharacterLimit(f.Int("characterLimit", i.CharacterLimit()));
        // The content type and character limit are already in place when the text arrives, and
        // listeners are not told of the loaded text.
        i.SetTextWithoutNotify(f.String("text", i.GetText()));
        i.SetCaretBlinkRate(f.Float("caretBlinkRate", i.CaretBlinkRate()));
        f.Ref("textComponent", i.TextComponentRef());
        f.Ref("placeholder", i.PlaceholderRef());
    });
}

void RegisterEvents(ComponentRegistry& r) {
    r.Register<EventSystem>("EventSystem", [](EventSystem& e, FieldReader& f) {
        e.SetPixelDragThreshold(f.Int("pixelDragThreshold", e.PixelDragThreshold()));
        e.SetSendNavigationEvents(f.Bool("sendNavigationEvents", e.SendNavigationEvents()));
    });
    // Nothing to load: the double click time is a compile-time constant and the pointer records
    // fill up while the module runs.
    r.Register<StandaloneInputModule>("StandaloneInputModule");
    r.Register<EventTrigger>("EventTrigger");
}

}  // namespace

// Takes the registry as a parameter so a caller can fill one of its own. A new UI component has to
// be registered in one of these functions to be included.
void RegisterUiComponents(ComponentRegistry& registry) {
    RegisterLayout(registry);
    RegisterGraphics(registry);
    RegisterWidgets(registry);
    RegisterRanges(registry);
    RegisterScrollAndInput(registry);
    RegisterEvents(registry);
}

// Shorthand for filling the registry shared by the whole program.
void RegisterUiComponents() {
    RegisterUiComponents(ComponentRegistry::Global());
}

}  // namespace Stage

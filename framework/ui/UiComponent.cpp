/*
 * Hooks up the button clicks, then walks the objects below a panel and files the elements named by
 * prefix in one map. AssignObject splits a child's name, Prefixes turns the first piece into a
 * lookup on that child, and AddUiComponent stores the result under the whole name. The map is flat
 * for the entire subtree, so names have to be unique across levels, not just among siblings.
 */
#include "framework/ui/UiComponent.h"

#include <functional>
#include <vector>

#include "engine/core/WhileLive.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine::UI {
namespace {

using Element = std::function<Stage::Object*(Stage::SceneObject&)>;

template <class T>
Stage::Object* ComponentOf(Stage::SceneObject& o) {
    return o.Get<T>();
}

// Checked in this order; the first piece of the name must match exactly.
const std::vector<std::pair<std::string, Element>>& Prefixes() {
    static const std::vector<std::pair<std::string, Element>> table = {
        {"Tr", [](Stage::SceneObject& o) -> Stage::Object* { return &o.GetTransform(); }},
        {"RectTr", ComponentOf<Stage::UiRect>},
        {"Obj", [](Stage::SceneObject& o) -> Stage::Object* { return &o; }},
        {"Btn", ComponentOf<Stage::Button>},
        {"Lab", ComponentOf<Stage::Text>},
        {"Img", ComponentOf<Stage::Image>},
        {"RawImg", ComponentOf<Stage::RawImage>},
        {"Input", ComponentOf<Stage::InputField>},
        {"Slider", ComponentOf<Stage::Slider>},
        {"ScrlRect", ComponentOf<Stage::ScrollRect>},
        {"Scrlbar", ComponentOf<Stage::Scrollbar>},
        {"Tgl", ComponentOf<Stage::Toggle>},
    };
    return table;
}

// The name of the scene object an element belongs to.
const std::string& OwnerName(Stage::Object* element) {
    // The "Obj" prefix yields the scene object itself, so the cast fails and the name is read from
    // it directly.
    if (auto* component = dynamic_cast<Stage::Component*>(element)) return component->Owner().Name();
    return element->Name();
}

}  // namespace

void UiComponent::BtnClick(Stage::SceneObject* /*btn*/) {}

void UiComponent::OnSetUp() {
    StageExtend::SetBtnOnClickListener(
        &Owner(), Stage::WhileLive(this, [](UiComponent& ui, Stage::SceneObject* btn) { ui.BtnClick(btn); }));
    AssignObject(&Owner(), UIComponents);
}

void UiComponent::AssignObject(Stage::SceneObject* o,
                               std::map<std::string, Stage::Ref<Stage::Object>>& dict) {
    for (std::size_t i = 0; i < o->ChildCount(); ++i) {
        Stage::SceneObject* child = o->Child(i);
        const std::string& name = child->Name();
        // "Btn_Close_2" splits off "Btn" and is stored as "Btn_Close_2"; "Button" has no
        // underscore and "btn_Close" matches no prefix, so neither is collected.
        const std::size_t cut = name.find('_');
        if (cut != std::string::npos) {
            const std::string first = name.substr(0, cut);
            for (const auto& [prefix, element] : Prefixes()) {
                if (prefix != first) continue;
                AddUiComponent(element(*child), dict);
                break;
            }
        }
        // Descends whatever the name was, so elements inside plain containers are found too.
        AssignObject(child, dict);
    }
}

void UiComponent::AddUiComponent(Stage::Object* component,
                                 std::map<std::string, Stage::Ref<Stage::Object>>& dict) {
    // A prefix without its component, such as "Lab_Score" on an object with no Text, ends here
    // without a log line.
    if (!component) return;
    const std::string& name = OwnerName(component);
    // The first element in depth-first order keeps the name; later ones are dropped.
    if (dict.count(name) != 0) {
        Log::Warning("UiComponent name is repeat..." + name);
        return;
    }
    dict.emplace(name, Stage::Ref<Stage::Object>(component));
}

}  // namespace TrellEngine::UI

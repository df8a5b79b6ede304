/*
 * Drives two child objects from one flag: set-up finds the children, hooks the click and applies
 * the initial state, and each click flips the flag and applies it again. A missing child is
 * skipped.
 */
#include "framework/ui/SButtonOnOrOff.h"

#include <initializer_list>
#include <string>

#include "engine/core/WhileLive.h"

namespace TrellEngine::UI {
namespace {

// The order of `names` wins over the order of the children: with children "on" and then "ON", the
// result is "ON". Grandchildren are not searched.
Stage::SceneObject* DirectChild(Stage::SceneObject& o, std::initializer_list<const char*> names) {
    for (const char* name : names)
        for (std::size_t i = 0; i < o.ChildCount(); ++i)
            if (o.Child(i)->Name() == name) return o.Child(i);
    return nullptr;
}

}  // namespace

void SButtonOnOrOff::OnSetUp() {
    Stage::Button* button = Owner().Get<Stage::Button>();
    if (!button) button = Owner().AddComponent<Stage::Button>();
    button->SetTransition(Stage::Transition::None);
    button->OnClick().AddListener(Stage::WhileLive(this, [](SButtonOnOrOff& live) { live.BtnClick(); }));
    Btn = button;
    OnObj = DirectChild(Owner(), {"ON", "On", "on"});
    OffObj = DirectChild(Owner(), {"OFF", "Off", "off"});
    Active(On);
}

void SButtonOnOrOff::Active(bool state) {
    if (Stage::SceneObject* on = OnObj.Get()) on->SetActive(state);
    if (Stage::SceneObject* off = OffObj.Get()) off->SetActive(!state);
}

void SButtonOnOrOff::BtnClick() {
    On = !On;
    Active(On);
}

}  // namespace TrellEngine::UI

#pragma once
// UiComponent: the base of every panel. At its set-up it routes the clicks of every button below
// it to BtnClick (with the clicked button's object) and collects the children named with a known
// prefix ("Btn_Close", "Lab_Score", ...) into UIComponents by their full name. Children added
// later are neither wired nor collected.

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace TrellEngine::UI {

class UiComponent : public Stage::Component {
public:
    /// The named children by their whole object name; the element is the one the prefix names
    /// (a transform, UI rectangle, scene object, button, text label, image, ...).
    std::map<std::string, Stage::Ref<Stage::Object>> UIComponents;

    /// Called once per click of any button below this component. The base does nothing.
    virtual void BtnClick(Stage::SceneObject* btn);

protected:
    /// Overrides run this first.
    void OnSetUp() override;

private:
    void AssignObject(Stage::SceneObject* o, std::map<std::string, Stage::Ref<Stage::Object>>& dict);
    void AddUiComponent(Stage::Object* component, std::map<std::string, Stage::Ref<Stage::Object>>& dict);
};

}  // namespace TrellEngine::UI

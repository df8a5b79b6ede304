/*
 * Creates, finds and removes the panels of a tree, each parent holding its children in
 * PanelHelper. NewChildPanel puts the arguments in the shared GArgs, returns a live entry if there
 * is one, and otherwise makes an object, takes or adds its panel component and registers it.
 * Set-up copies the arguments and finds the parent from the object tree. Closing hides the panel,
 * drops it from the parent's table and destroys its object; tear-down then unloads its asset in
 * bundle mode.
 */
#include "framework/ui/UiPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/WhileLive.h"
#include "engine/ui/UiRect.h"
#include "framework/events/EventControl.h"
#include "framework/log/Log.h"
#include "framework/resources/SResources.h"
#include "framework/scene/StageExtend.h"
#include "framework/ui/UiManager.h"

namespace TrellEngine::UI {

void UiPanel::OnSetUp() {
    UiComponent::OnSetUp();
    // GArgs is shared by all panels and overwritten by the next NewChildPanel call, so the panel
    // takes its own copy here.
    Args = GArgs;
    PanelHelper.clear();
    Stage::SceneObject* parent = Owner().Parent();
    ParentPanel = parent ? parent->Get<UiPanel>() : nullptr;
    if (Stage::UiRect* rect = StageExtend::GetRectTransform(&Owner())) {
        rect->SetSizeWithCurrentAnchors(Stage::RectAxis::Horizontal, UiManager::FixedSize.x);
        rect->SetSizeWithCurrentAnchors(Stage::RectAxis::Vertical, UiManager::FixedSize.y);
    }
}

void UiPanel::OnTearDown() {
    // ResPath is filled in by Register, so a panel that was never registered has an empty path and
    // unloads nothing.
    if (SResources::Mode == LoadMode::Assetbundle && !ResPath.empty()) SResources::UnLoadAsset(ResPath);
}

std::string UiPanel::PanelName(const std::string& resPath) {
    // Without a slash the whole path is the name; a path ending in a slash gives an empty name.
    const std::size_t cut = resPath.rfind('/');
    return cut == std::string::npos ? resPath : resPath.substr(cut + 1);
}

UiPanel* UiPanel::Entry(const std::string& name) {
    auto it = PanelHelper.find(name);
    if (it == PanelHelper.end()) return nullptr;
    if (UiPanel* live = it->second.Get()) return live;
    // Destroyed behind the table's back (a parent cleared its children): make it anew.
    PanelHelper.erase(it);
    return nullptr;
}

// Leaves the loaded template in tmpPrefab, where Register picks it up for the new panel, so
// Register has to follow before another template is loaded.
Stage::SceneObject* UiPanel::CreatePanelObject(const std::string& resPath) {
    if (resPath.find('/') == std::string::npos) return StageExtend::CreateLocalEmptyChild(&Owner(), resPath);
    tmpPrefab = SResources::Load<Stage::Template>(resPath);
    if (!tmpPrefab) {
        Log::Error("UiPanel.NewChildPanel: no panel template at " + resPath);
        return nullptr;
    }
    return StageExtend::CreateLocalChildByPrefab(&Owner(), tmpPrefab);
}

void UiPanel::Register(const std::string& name, UiPanel* panel, const std::string& resPath) {
    panel->ResPath = resPath;
    panel->PanelPrefab = tmpPrefab;
    PanelHelper[name] = panel;
}

UiPanel* UiPanel::NewChildPanel(const std::string& resPath, PanelArgs args) {
    // Set before any object exists, so that the new panel's set-up can read it. A panel that
    // already exists is returned with the Args it copied earlier, not these.
    GArgs = std::move(args);
    const std::string name = PanelName(resPath);
    if (UiPanel* existing = Entry(name)) return existing;
    Stage::SceneObject* object = CreatePanelObject(resPath);
    if (!object) return nullptr;
    // Dispatched before the look-up below, so a panel added by a listener is found and no second
    // one is put on the object.
    EventControl::Dispatch(this, "AddLuaComponent", object);
    UiPanel* panel = object->Get<UiPanel>();
    if (!panel) panel = object->AddComponent<UiPanel>();
    Register(name, panel, resPath);
    return panel;
}

void UiPanel::Show() {
    Owner().SetActive(true);
}

void UiPanel::Hide() {
    Owner().SetActive(false);
}

void UiPanel::Close() {
    Hide();
    // The delayed call is bound to this panel, so nothing runs if the panel is destroyed first.
    // The active state is read when the delay ends, which is how showing the panel again saves it.
    StageExtend::Invoke(&Owner(), _delayTime, Stage::WhileLive(this, [](UiPanel& panel) {
        if (panel.Owner().ActiveInHierarchy()) return;
        // The table is searched by object name, so the entry goes only if that equals the
        // registered panel name. The Destroy after it also covers a panel with no parent or no
        // matching entry.
        if (UiPanel* parent = panel.ParentPanel.Get()) parent->RemovePanel(panel.Owner().Name());
        Stage::Destroy(&panel.Owner());
    }));
}

void UiPanel::CloseImmediate() {
    Hide();
    if (UiPanel* parent = ParentPanel.Get()) parent->RemovePanel(Owner().Name());
    Stage::Destroy(&Owner());
}

void UiPanel::ReportMiss(const std::string& looked, std::string_view className,
                         const std::function<bool(UiPanel*)>& isClass) const {
    const std::string call = className.empty() ? "GetChildPanel(\"" + looked + "\")"
                                               : "GetChildPanel<" + std::string(className) + ">";
    std::string registered;
    for (const auto& [name, panel] : PanelHelper) {
        UiPanel* live = panel.Get();
        if (!live) continue;
        // A look-up by name passes no isClass, so it skips this branch and always ends in the list
        // of names. A look-up by class stops at the first live match.
        if (isClass && isClass(live)) {
            Log::Error(call + ": no panel named '" + looked + "', but one of that class is named '" + name +
                       "' after its template " + live->ResPath +
                       "; give the class `static constexpr const char* Path = \"" + live->ResPath +
                       "\"` or look it up as GetChildPanel(\"" + name + "\")");
            return;
        }
        // Only later names get a comma: Bag and Map build up as 'Bag' and then 'Bag', 'Map'.
        registered += (registered.empty() ? "'" : ", '") + name + "'";
    }
    Log::Error(call + " on " + Owner().Name() + ": no panel named '" + looked + "'; registered: " +
               (registered.empty() ? "none" : registered) + " (use FindChildPanel where it may be absent)");
}

UiPanel* UiPanel::GetChildPanel(const std::string& resName) {
    if (UiPanel* found = FindChildPanel(resName)) return found;
    ReportMiss(resName, {}, nullptr);
    return nullptr;
}

UiPanel* UiPanel::FindChildPanel(const std::string& resName) {
    auto it = PanelHelper.find(resName);
    // A destroyed child gives null here too, but its entry stays in the table, unlike in Entry.
    return it == PanelHelper.end() ? nullptr : it->second.Get();
}

void UiPanel::HideAllChildPanel() {
    // Copied: a screen's Hide may open or close panels.
    const auto children = PanelHelper;
    // The references are resolved one by one, so a panel destroyed by an earlier Hide is skipped.
    for (const auto& [name, panel] : children)
        if (UiPanel* live = panel.Get()) live->Hide();
}

void UiPanel::RemovePanel(const std::string& panelName) {
    auto it = PanelHelper.find(panelName);
    if (it == PanelHelper.end()) return;
    if (UiPanel* panel = it->second.Get()) Stage::Destroy(&panel->Owner());
    PanelHelper.erase(it);
}

}  // namespace TrellEngine::UI

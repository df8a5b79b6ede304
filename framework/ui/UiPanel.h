#pragma once
// UiPanel: a screen (or a layer of screens) of the panel tree. Each panel keeps its child panels
// by panel name, the last piece of the resource path they were made from; asking for a name that
// is already there returns the existing panel. Shown and hidden are the object's active state.
// Close hides at once and destroys the panel 60 s later unless it was shown again meanwhile.

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/EngineScoped.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "framework/ui/UiComponent.h"

namespace TrellEngine::UI {

class UiMediator;

/// The argument list handed to a new panel.
using PanelArgs = std::vector<std::any>;

class UiPanel : public UiComponent {
public:
    UiPanel() : _delayTime(60.0f) {}

    /// The resource path this panel was created from.
    std::string ResPath;
    /// The parent's most recently loaded template when this panel was made.
    std::shared_ptr<Stage::Template> PanelPrefab;
    /// The child panels by panel name. Entries whose object is gone read as empty.
    std::map<std::string, Stage::Ref<UiPanel>> PanelHelper;
    /// The panel on the parent object; empty for the root.
    Stage::Ref<UiPanel> ParentPanel;
    /// The template this panel loaded most recently for a child.
    std::shared_ptr<Stage::Template> tmpPrefab;
    /// The argument list of the most recent NewChildPanel call of any panel.
    static inline Stage::EngineScoped<PanelArgs> GArgs;
    /// This panel's own argument list, copied from GArgs at set-up.
    PanelArgs Args;

    /// The child panel named after resPath's last piece, created (not shown) when absent: an
    /// empty child object for a path without "/", else an instance of the template at resPath.
    /// An existing entry of another class gives null. The panel is owned by its object.
    template <class T>
    requires std::is_base_of_v<UiPanel, T> T* NewChildPanel(const std::string& resPath, PanelArgs args);
    /// The same, whatever the class: an "AddLuaComponent" listener may put a panel on the new
    /// object; a plain UiPanel is added when none did.
    UiPanel* NewChildPanel(const std::string& resPath, PanelArgs args);

    virtual void Show();
    virtual void Hide();
    /// Hides now; destroys 60 s later unless the panel is active again by then.
    virtual void Close();
    /// Hides, leaves the parent's table and is destroyed at once.
    virtual void CloseImmediate();
    /// The child of that panel name. A miss is a mistake here: it is logged as an error naming the
    /// name looked for and the names registered, and gives null. Where the panel may rightly be
    /// absent, ask with FindChildPanel.
    UiPanel* GetChildPanel(const std::string& resName);
    /// The child of that panel name, or null, silently: for a panel that may not be open.
    UiPanel* FindChildPanel(const std::string& resName);
    /// The name a panel made from the template at `resPath` is registered under: the template's
    /// file name ("UI/UIMenu/UiMenuPanel" gives "UiMenuPanel").
    static std::string PanelName(const std::string& resPath);
    /// The panel name of class T: the file name of T::Path when T declares its template path, else
    /// T's simple class name. One rule for both sides: a T opened from T::Path is found here.
    template <class T>
    static std::string PanelNameOf() {
        if constexpr (requires { T::Path; })
            return PanelName(T::Path);
        else
            return std::string(Stage::SimpleTypeName<T>());
    }
    /// The child of T's panel name, when it is a T. A miss is logged as an error naming the class,
    /// the name looked for and the names registered (and, when a T was registered under another
    /// name, that name and its template), so a panel is never silently lost; null then.
    template <class T>
    T* GetChildPanel() {
        const std::string name = PanelNameOf<T>();
        if (T* found = dynamic_cast<T*>(FindChildPanel(name))) return found;
        ReportMiss(name, Stage::SimpleTypeName<T>(),
                   [](UiPanel* p) { return dynamic_cast<T*>(p) != nullptr; });
        return nullptr;
    }
    /// The child of T's panel name when it is a T, or null, silently: for a panel that may not be
    /// open.
    template <class T>
    T* FindChildPanel() {
        return dynamic_cast<T*>(FindChildPanel(PanelNameOf<T>()));
    }
    /// Adds a T beside the panel and returns it.
    template <class T>
    requires std::is_base_of_v<UiMediator, T> T* AddMediator() { return Owner().AddComponent<T>(); }
    /// The T beside the panel, or null.
    template <class T>
    T* GetMediator() const {
        return Owner().Get<T>();
    }
    /// Hides every child panel; they stay in the table.
    virtual void HideAllChildPanel();

    float DelayTime() const { return _delayTime; }

protected:
    void OnSetUp() override;
    void OnTearDown() override;

    float _delayTime;

private:
    /// Logs the missed look-up of `looked` (by class `className`, empty for a look-up by name):
    /// the names registered, and the name and template of a panel of that class (`isClass`)
    /// registered under another name.
    void ReportMiss(const std::string& looked, std::string_view className,
                    const std::function<bool(UiPanel*)>& isClass) const;
    /// The live entry of that name, or null (a dead entry is dropped).
    UiPanel* Entry(const std::string& name);
    /// Step 4 of NewChildPanel: the new panel's object, or null when its template is missing.
    Stage::SceneObject* CreatePanelObject(const std::string& resPath);
    void Register(const std::string& name, UiPanel* panel, const std::string& resPath);
    void RemovePanel(const std::string& panelName);
};

template <class T>
requires std::is_base_of_v<UiPanel, T> T* UiPanel::NewChildPanel(const std::string& resPath, PanelArgs args) {
    GArgs = std::move(args);
    const std::string name = PanelName(resPath);
    if (UiPanel* existing = Entry(name)) return dynamic_cast<T*>(existing);
    Stage::SceneObject* object = CreatePanelObject(resPath);
    if (!object) return nullptr;
    T* panel = object->AddComponent<T>();
    Register(name, panel, resPath);
    return panel;
}

}  // namespace TrellEngine::UI

#pragma once
// StageExtend: stateless helpers on the scene graph used all over the game — child creation with a
// reset placement, look-up of a descendant (and of its UI element) by name, hiding and clearing
// children, pointer callbacks, timer shortcuts, component tests and small conversions. Each takes the object
// or transform it works on first. Null objects raise NullReferenceError unless a function says otherwise;
// nothing here logs. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"
#include "framework/timer/STimer.h"

namespace Stage {
class BoxCollider;
class Button;
class Image;
class InputField;
class RawImage;
class ScrollRect;
class Scrollbar;
class Slider;
class Text;
class Toggle;
class UiRect;
}  // namespace Stage

namespace TrellEngine {

class StageExtend {
public:
    // --- creation and placement ---------------------------------------------------------
    /// An instance of the template as a child of `o`, named exactly as the template, with a reset
    /// placement; null when the template is null. Its set-ups run only if `o` is active in the
    /// hierarchy (otherwise at `o`'s first activation).
    static Stage::SceneObject* CreateLocalChildByPrefab(Stage::SceneObject* o,
                                                        const std::shared_ptr<Stage::Template>& prefab);
    /// A new active child of `o` called `name`, with a reset placement.
    static Stage::SceneObject* CreateLocalEmptyChild(Stage::SceneObject* o, const std::string& name);
    /// A new child of `o` named after T's simple class name, carrying a new T; returns the T.
    template <class T>
    requires std::is_base_of_v<Stage::Component, T>
    static T* AddChildComponent(Stage::SceneObject* o) {
        Stage::SceneObject* child = CreateLocalEmptyChild(o, std::string(Stage::SimpleTypeName<T>()));
        return child->AddComponent<T>();
    }
    /// Resets `obj`'s placement relative to its parent. Under a UI rectangle: `obj` gets a UI
    /// rectangle if it has none, anchored position (with depth) and size delta zero, and it joins
    /// the parent's layer where it is on the default one, so that the UI camera draws it.
    /// Otherwise: local position zero, world rotation none. Both: local scale 1. `obj` must have a
    /// parent.
    static void TransformAdapter(Stage::SceneObject* obj);
    /// Moves the UI object to the last place among its siblings (drawn above them). Raises
    /// NullReferenceError when it carries no UI rectangle or has no parent.
    static void SetOverIndex(Stage::SceneObject* o);
    static void SetOverIndex(Stage::Transform* tr);
    /// The object's UI rectangle, or null.
    static Stage::UiRect* GetRectTransform(Stage::SceneObject* obj);
    static Stage::UiRect* GetRectTransform(Stage::Transform* tr);

    // --- look-up by name ----------------------------------------------------------------
    /// The descendant called `resName` (exact, inactive ones included): direct children first,
    /// then each child's subtree in child order. Null when there is none.
    static Stage::Transform* GetChildByName(Stage::Transform* transform, const std::string& resName);
    /// The same, as a scene object; a missing descendant raises NullReferenceError.
    static Stage::SceneObject* GetChildByName(Stage::SceneObject* obj, const std::string& resName);

    /// The element of that kind on the named descendant, or null when it has none. A missing
    /// descendant raises NullReferenceError.
    static Stage::Text* GetTextByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::Text* GetTextByName(Stage::Transform* tr, const std::string& resName);
    static Stage::Image* GetImageByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::Image* GetImageByName(Stage::Transform* tr, const std::string& resName);
    static Stage::RawImage* GetRawImageByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::RawImage* GetRawImageByName(Stage::Transform* tr, const std::string& resName);
    static Stage::Button* GetButtonByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::Button* GetButtonByName(Stage::Transform* tr, const std::string& resName);
    static Stage::Toggle* GetToggleByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::Toggle* GetToggleByName(Stage::Transform* tr, const std::string& resName);
    static Stage::Slider* GetSliderByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::Slider* GetSliderByName(Stage::Transform* tr, const std::string& resName);
    static Stage::Scrollbar* GetScrollbarByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::Scrollbar* GetScrollbarByName(Stage::Transform* tr, const std::string& resName);
    static Stage::InputField* GetInputFieldByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::InputField* GetInputFieldByName(Stage::Transform* tr, const std::string& resName);
    static Stage::ScrollRect* GetScrollRectByName(Stage::SceneObject* o, const std::string& resName);
    static Stage::ScrollRect* GetScrollRectByName(Stage::Transform* tr, const std::string& resName);
    /// The 3D box collider of the named descendant, or null when it has none.
    static Stage::BoxCollider* GetBoxColliderByName(Stage::Transform* tr, const std::string& resName);
    /// The 3D box collider of `tr` itself, or null.
    static Stage::BoxCollider* GetBoxCollider(Stage::Transform* tr);

    // --- pointer callbacks: each sets one slot of o's EventTriggerListener ---------------
    // A null action leaves the slot as it was. Callbacks run inside the input dispatch phase.
    static void OnClick(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action);
    static void OnDown(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action);
    static void OnUp(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action);
    static void OnEnter(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action);
    static void OnExit(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action);
    /// The callback receives the pointer's movement since the previous drag event.
    static void OnDrag(Stage::SceneObject* o, std::function<void(Stage::Vec2)> action);
    /// Adds a click listener to every button below `o` (depth first, `o` itself excluded) that
    /// calls `action` with the button's object. Added, not replaced: a second call doubles them.
    /// Nothing when `o` or `action` is null.
    static void SetBtnOnClickListener(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action);

    // --- children -----------------------------------------------------------------------
    /// Deactivates every direct child; grandchildren keep their own flag.
    static void HideAllChild(Stage::SceneObject* o);
    static void HideAllChild(Stage::Transform* tr);
    /// Deactivates every direct child at once and destroys it at the end of the frame.
    static void ClearAllChild(Stage::SceneObject* o);
    static void ClearAllChild(Stage::Transform* tr);

    // --- timers: each adds a new STimer to `o` and returns it ---------------------------
    static STimer* StartTimer(Stage::SceneObject* o, float endTime, Stage::Delegate<float> callBack);
    static STimer* StartTimer(Stage::SceneObject* o, float endTime, float jiangeTime,
                              Stage::Delegate<float> callBack);
    static STimer* InvokeRepeating(Stage::SceneObject* o, float delayTime, float jiangeTime,
                                   Stage::Delegate<> callBack);
    static STimer* Invoke(Stage::SceneObject* o, float delayTime, Stage::Delegate<> callBack);

    // --- tests and conversions ----------------------------------------------------------
    template <class T>
    static bool IsExistComponent(const Stage::SceneObject* obj) {
        return Checked(obj, "IsExistComponent")->template Get<T>() != nullptr;
    }
    template <class T>
    static bool IsExistComponent(const Stage::Transform* tr) {
        return IsExistComponent<T>(&Checked(tr, "IsExistComponent")->Owner());
    }
    /// By the component's simple class name ("STimer").
    static bool IsExistComponent(const Stage::SceneObject* obj, const std::string& typeName);
    static bool IsExistComponent(const Stage::Transform* tr, const std::string& typeName);
    /// Whether `obj` is null or already destroyed (objects marked for destruction still count
    /// as live until the end of their frame).
    static bool IsNull(const Stage::Ref<Stage::SceneObject>& obj) { return !obj; }
    /// A colour from hexadecimal text ("FF8000"; an alpha byte in front is ignored, alpha is 1).
    /// Raises FormatError for text that is not hexadecimal, OverflowError beyond 32 bits.
    static Stage::Color ConvertToColor(const std::string& colorString);
    /// atan2(a, b) in degrees within [0, 360); `v` takes no part.
    static float Angle360(Stage::Vec3 v, float a, float b);
    /// The live entry of `list` nearest to `tr` (not `tr` itself; ties keep the earlier one), or
    /// null when none is within `limitDis`.
    static Stage::Transform* GetNearest(const Stage::Transform* tr,
                                        const std::vector<Stage::Ref<Stage::Transform>>& list,
                                        float limitDis);

private:
    /// The component of kind T on the named descendant (which must exist).
    template <class T>
    static T* ElementByName(Stage::Transform* tr, const std::string& resName, const char* operation) {
        Stage::Transform* found = GetChildByName(Checked(tr, operation), resName);
        if (!found)
            throw Stage::NullReferenceError(std::string("StageExtend.") + operation +
                                            ": no descendant named " + resName);
        return found->Owner().template Get<T>();
    }
    /// Every timer shortcut gets a timer of its own.
    static STimer* NewTimer(Stage::SceneObject* o, const char* operation);
    template <class T>
    static T* Checked(T* object, const char* operation) {
        if (!object)
            throw Stage::NullReferenceError(std::string("StageExtend.") + operation + ": the object is null");
        return object;
    }
};

}  // namespace TrellEngine

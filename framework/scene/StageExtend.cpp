#include "framework/scene/StageExtend.h"

#include "engine/assets/Instantiate.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/WhileLive.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Layers.h"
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
#include "framework/scene/EventTriggerListener.h"

namespace TrellEngine {
namespace {

// The cast here and in IsSpace is needed because the character tests are undefined for negative
// char values.
bool IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}
bool IsSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Hexadecimal text to its 32-bit value: digits only, no prefix, white space around allowed.
std::uint32_t ParseHex32(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    // Empty or blank text is an error and does not count as zero.
    if (begin == end) throw Stage::FormatError("Input string was not in a correct format: \"" + text + "\"");
    // Every character is checked up front because std::stoul alone would accept a sign or a "0x"
    // prefix and would stop quietly at the first bad character, reading "12G4" as 0x12.
    for (std::size_t i = begin; i < end; ++i)
        if (!IsHexDigit(text[i]))
            throw Stage::FormatError("Input string was not in a correct format: \"" + text + "\"");
    while (begin + 1 < end && text[begin] == '0') ++begin;  // leading zeros do not count towards the width
    // Eight hex digits fill 32 bits exactly. The count comes after leading zeros are gone, so
    // "0000FF8000" passes with the six digits "FF8000", and "000" is left with one zero to
    // convert.
    if (end - begin > 8)
        throw Stage::OverflowError("Value was too large for a 32-bit number: \"" + text + "\"");
    return static_cast<std::uint32_t>(std::stoul(text.substr(begin, end - begin), nullptr, 16));
}

// Screens are authored without layers: what is placed into the UI joins the UI's layer.
void JoinLayer(Stage::SceneObject& object, int layer) {
    // An object already moved off the default layer keeps its own layer, but its children are
    // still visited and judged one by one.
    if (object.Layer() == Stage::Layers::Default) object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) JoinLayer(*object.Child(i), layer);
}

// Visits all descendants of `o` but not `o` itself, and hands the action the object whose button
// was clicked.
void AddClickListeners(Stage::SceneObject& o, const std::function<void(Stage::SceneObject*)>& action) {
    for (std::size_t i = 0; i < o.ChildCount(); ++i) {
        Stage::SceneObject* child = o.Child(i);
        if (auto* button = child->Get<Stage::Button>()) {
            // The inner lambda captures only the action and receives the object from WhileLive, so
            // it holds no raw pointer of its own to a child that may be destroyed before the
            // click.
            button->OnClick().AddListener(
                Stage::WhileLive(child, [action](Stage::SceneObject& live) { action(&live); }));
        }
        // Recursion does not depend on the child having a button, so buttons inside plain
        // containers, or inside other buttons, are wired too.
        AddClickListeners(*child, action);
    }
}

// Cuts out the eight bits that start at `shift` and scales 0..255 to 0..1. For 0xFF8000 and shift
// 8 the bits are 0x80, which is 128 / 255, about 0.502.
float Channel(std::uint32_t value, int shift) {
    return static_cast<float>((value >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

Stage::SceneObject* StageExtend::CreateLocalEmptyChild(Stage::SceneObject* o, const std::string& name) {
    // The parent is given at creation because TransformAdapter reads it to choose between UI and
    // plain placement.
    Stage::SceneObject* child = Stage::SceneObject::Create(name, Checked(o, "CreateLocalEmptyChild"));
    TransformAdapter(child);
    return child;
}

Stage::SceneObject* StageExtend::CreateLocalChildByPrefab(Stage::SceneObject* o,
                                                          const std::shared_ptr<Stage::Template>& prefab) {
    // A null template returns before `o` is looked at, so the object is checked only when there is
    // something to create.
    if (!prefab) return nullptr;
    Stage::SceneObject* child = Stage::Instantiate(*prefab, Checked(o, "CreateLocalChildByPrefab"));
    TransformAdapter(child);
    return child;
}

// Puts an object at its parent's origin with unit scale. The object must already have a parent,
// and the parent's kind decides the treatment: under a UI rectangle the child becomes one as well,
// while under a plain transform only position and rotation are reset. The UI branch leaves the
// rotation as it was.
void StageExtend::TransformAdapter(Stage::SceneObject* obj) {
    Checked(obj, "TransformAdapter");
    Stage::Transform* parent = Checked(obj->GetTransform().Parent(), "TransformAdapter (parent)");
    if (dynamic_cast<Stage::UiRect*>(parent) != nullptr) {
        auto* rect = dynamic_cast<Stage::UiRect*>(&obj->GetTransform());
        // The object's transform is exchanged here, so a pointer to it taken earlier must not be
        // used afterwards. The scale line at the end calls GetTransform() again and therefore
        // reaches the new one.
        if (!rect) rect = &obj->ReplaceTransform<Stage::UiRect>();
        rect->SetAnchoredPosition3D({0, 0, 0});
        rect->SetSizeDelta({0, 0});
        // Covers the whole subtree, so the children of an instantiated template join the layer
        // too.
        JoinLayer(*obj, obj->Parent()->Layer());
    } else {
        obj->GetTransform().SetLocalPosition({0, 0, 0});
        obj->GetTransform().SetRotation(Stage::Quat::Identity());
    }
    obj->GetTransform().SetLocalScale(Stage::Vec3::One());
}

void StageExtend::SetOverIndex(Stage::SceneObject* o) {
    SetOverIndex(&Checked(o, "SetOverIndex")->GetTransform());
}

void StageExtend::SetOverIndex(Stage::Transform* tr) {
    auto* rect = dynamic_cast<Stage::UiRect*>(Checked(tr, "SetOverIndex"));
    // A plain transform is refused with an exception, unlike in GetRectTransform, which returns
    // null for it.
    if (!rect) throw Stage::NullReferenceError("StageExtend.SetOverIndex: the object has no UI rectangle");
    Stage::Transform* parent = Checked(rect->Parent(), "SetOverIndex (parent)");
    // The count includes this object, so the last place is one less: index 3 among four siblings.
    // It cannot wrap below zero, because the parent has at least this child.
    rect->SetSiblingIndex(parent->ChildCount() - 1);
}

Stage::UiRect* StageExtend::GetRectTransform(Stage::SceneObject* obj) {
    return GetRectTransform(&Checked(obj, "GetRectTransform")->GetTransform());
}

Stage::UiRect* StageExtend::GetRectTransform(Stage::Transform* tr) {
    // The cast gives null when the transform is not a UI rectangle, so callers have to test the
    // result.
    return dynamic_cast<Stage::UiRect*>(Checked(tr, "GetRectTransform"));
}

// Looks below `transform` for the first object of exactly this name; the starting object itself is
// not compared. Direct children are tried before anything deeper, and among duplicates only the
// first one found is returned.
Stage::Transform* StageExtend::GetChildByName(Stage::Transform* transform, const std::string& resName) {
    Checked(transform, "GetChildByName");
    const std::size_t count = transform->ChildCount();
    for (std::size_t i = 0; i < count; ++i)
        if (transform->Child(i)->Owner().Name() == resName) return transform->Child(i);
    // Each child's subtree is searched to its full depth before the next child's. If A holds A1,
    // which holds X, and its sibling B holds another X directly, the deeper one under A is
    // returned.
    for (std::size_t i = 0; i < count; ++i)
        if (Stage::Transform* found = GetChildByName(transform->Child(i), resName)) return found;
    return nullptr;
}

Stage::SceneObject* StageExtend::GetChildByName(Stage::SceneObject* obj, const std::string& resName) {
    Stage::Transform* found = GetChildByName(&Checked(obj, "GetChildByName")->GetTransform(), resName);
    // The transform overload reports a miss as null; this one throws, so its result needs no null
    // test.
    if (!found) throw Stage::NullReferenceError("StageExtend.GetChildByName: no descendant named " + resName);
    return &found->Owner();
}

Stage::BoxCollider* StageExtend::GetBoxColliderByName(Stage::Transform* tr, const std::string& resName) {
    // The typed getters from here down differ only in the component kind they ask ElementByName
    // for; the last argument carries the public method's name.
    return ElementByName<Stage::BoxCollider>(tr, resName, "GetBoxColliderByName");
}

Stage::BoxCollider* StageExtend::GetBoxCollider(Stage::Transform* tr) {
    // Looks only at the transform's own object, with no search among its descendants.
    return Checked(tr, "GetBoxCollider")->Owner().Get<Stage::BoxCollider>();
}

Stage::Text* StageExtend::GetTextByName(Stage::SceneObject* o, const std::string& resName) {
    // The object is checked here because its transform is needed before ElementByName is even
    // called; the other scene-object overloads do the same.
    return ElementByName<Stage::Text>(&Checked(o, "GetTextByName")->GetTransform(), resName, "GetTextByName");
}
Stage::Text* StageExtend::GetTextByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::Text>(tr, resName, "GetTextByName");
}

Stage::Image* StageExtend::GetImageByName(Stage::SceneObject* o, const std::string& resName) {
    return ElementByName<Stage::Image>(&Checked(o, "GetImageByName")->GetTransform(), resName,
                                       "GetImageByName");
}
Stage::Image* StageExtend::GetImageByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::Image>(tr, resName, "GetImageByName");
}

Stage::RawImage* StageExtend::GetRawImageByName(Stage::SceneObject* o, const std::string& resName) {
    return ElementByName<Stage::RawImage>(&Checked(o, "GetRawImageByName")->GetTransform(), resName,
                                          "GetRawImageByName");
}
Stage::RawImage* StageExtend::GetRawImageByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::RawImage>(tr, resName, "GetRawImageByName");
}

Stage::Button* StageExtend::GetButtonByName(Stage::SceneObject* o, const std::string& resName) {
    return ElementByName<Stage::Button>(&Checked(o, "GetButtonByName")->GetTransform(), resName,
                                        "GetButtonByName");
}
Stage::Button* StageExtend::GetButtonByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::Button>(tr, resName, "GetButtonByName");
}

Stage::Toggle* StageExtend::GetToggleByName(Stage::SceneObject* o, const std::string& resName) {
    return ElementByName<Stage::Toggle>(&Checked(o, "GetToggleByName")->GetTransform(), resName,
                                        "GetToggleByName");
}
Stage::Toggle* StageExtend::GetToggleByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::Toggle>(tr, resName, "GetToggleByName");
}

Stage::Slider* StageExtend::GetSliderByName(Stage::SceneObject* o, const std::string& resName) {
    return ElementByName<Stage::Slider>(&Checked(o, "GetSliderByName")->GetTransform(), resName,
                                        "GetSliderByName");
}
Stage::Slider* StageExtend::GetSliderByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::Slider>(tr, resName, "GetSliderByName");
}

Stage::Scrollbar* StageExtend::GetScrollbarByName(Stage::SceneObject* o, const std::string& resName) {
    return ElementByName<Stage::Scrollbar>(&Checked(o, "GetScrollbarByName")->GetTransform(), resName,
                                           "GetScrollbarByName");
}
Stage::Scrollbar* StageExtend::GetScrollbarByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::Scrollbar>(tr, resName, "GetScrollbarByName");
}

Stage::InputField* StageExtend::GetInputFieldByName(Stage::SceneObject* o, const std::string& resName) {
    return ElementByName<Stage::InputField>(&Checked(o, "GetInputFieldByName")->GetTransform(), resName,
                                            "GetInputFieldByName");
}
Stage::InputField* StageExtend::GetInputFieldByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::InputField>(tr, resName, "GetInputFieldByName");
}

Stage::ScrollRect* StageExtend::GetScrollRectByName(Stage::SceneObject* o, const std::string& resName) {
    return ElementByName<Stage::ScrollRect>(&Checked(o, "GetScrollRectByName")->GetTransform(), resName,
                                            "GetScrollRectByName");
}
Stage::ScrollRect* StageExtend::GetScrollRectByName(Stage::Transform* tr, const std::string& resName) {
    return ElementByName<Stage::ScrollRect>(tr, resName, "GetScrollRectByName");
}

void StageExtend::OnClick(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action) {
    // An empty action changes nothing: no relay is added and a handler set earlier stays, so these
    // setters cannot be used to clear a slot. A non-empty action replaces the previous one.
    // OnDown, OnUp, OnEnter, OnExit and OnDrag follow the same rule.
    if (action) EventTriggerListener::Get(Checked(o, "OnClick"))->onClick = std::move(action);
}
void StageExtend::OnDown(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action) {
    if (action) EventTriggerListener::Get(Checked(o, "OnDown"))->onDown = std::move(action);
}
void StageExtend::OnUp(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action) {
    if (action) EventTriggerListener::Get(Checked(o, "OnUp"))->onUp = std::move(action);
}
void StageExtend::OnEnter(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action) {
    if (action) EventTriggerListener::Get(Checked(o, "OnEnter"))->onEnter = std::move(action);
}
void StageExtend::OnExit(Stage::SceneObject* o, std::function<void(Stage::SceneObject*)> action) {
    if (action) EventTriggerListener::Get(Checked(o, "OnExit"))->onExit = std::move(action);
}
void StageExtend::OnDrag(Stage::SceneObject* o, std::function<void(Stage::Vec2)> action) {
    if (!action) return;
    // The slot's signature includes the scene object, which this action does not take, so a small
    // wrapper drops it and passes on the movement alone. The action is moved into the wrapper
    // because it must outlive this call.
    EventTriggerListener::Get(Checked(o, "OnDrag"))->onDrag =
        [action = std::move(action)](Stage::SceneObject*, Stage::Vec2 delta) { action(delta); };
}

void StageExtend::SetBtnOnClickListener(Stage::SceneObject* o,
                                        std::function<void(Stage::SceneObject*)> action) {
    // A null object is quietly ignored here, whereas OnClick sends it through Checked. The
    // listeners also go on the Button components below `o`, not on a relay at `o` itself.
    if (!o || !action) return;
    AddClickListeners(*o, action);
}

void StageExtend::HideAllChild(Stage::SceneObject* o) {
    Checked(o, "HideAllChild");
    // Only direct children are switched off; the active flags of deeper objects are not touched.
    for (std::size_t i = 0; i < o->ChildCount(); ++i) o->Child(i)->SetActive(false);
}

void StageExtend::HideAllChild(Stage::Transform* tr) {
    HideAllChild(&Checked(tr, "HideAllChild")->Owner());
}

void StageExtend::ClearAllChild(Stage::SceneObject* o) {
    Checked(o, "ClearAllChild");
    // Destruction waits for the end of the frame, so the child list stays put during the loop.
    for (std::size_t i = 0; i < o->ChildCount(); ++i) {
        Stage::SceneObject* child = o->Child(i);
        // Switched off first because the child exists until the frame ends and would otherwise
        // stay active until then. Code running later in the same frame still finds it in the child
        // list.
        child->SetActive(false);
        Stage::Destroy(child);
    }
}

void StageExtend::ClearAllChild(Stage::Transform* tr) {
    ClearAllChild(&Checked(tr, "ClearAllChild")->Owner());
}

STimer* StageExtend::NewTimer(Stage::SceneObject* o, const char* operation) {
    // Adds a fresh timer component on every call instead of looking for an existing one, so
    // several timers can run side by side on one object.
    return Checked(o, operation)->AddComponent<STimer>();
}

STimer* StageExtend::StartTimer(Stage::SceneObject* o, float endTime, Stage::Delegate<float> callBack) {
    STimer* timer = NewTimer(o, "StartTimer");
    timer->StartTimer(endTime, std::move(callBack));
    return timer;
}

STimer* StageExtend::StartTimer(Stage::SceneObject* o, float endTime, float jiangeTime,
                                Stage::Delegate<float> callBack) {
    STimer* timer = NewTimer(o, "StartTimer");
    timer->StartTimer(endTime, jiangeTime, std::move(callBack));
    return timer;
}

STimer* StageExtend::InvokeRepeating(Stage::SceneObject* o, float delayTime, float jiangeTime,
                                     Stage::Delegate<> callBack) {
    STimer* timer = NewTimer(o, "InvokeRepeating");
    timer->InvokeRepeating(delayTime, jiangeTime, std::move(callBack));
    return timer;
}

STimer* StageExtend::Invoke(Stage::SceneObject* o, float delayTime, Stage::Delegate<> callBack) {
    STimer* timer = NewTimer(o, "Invoke");
    timer->Invoke(delayTime, std::move(callBack));
    return timer;
}

bool StageExtend::IsExistComponent(const Stage::SceneObject* obj, const std::string& typeName) {
    for (const auto& component : Checked(obj, "IsExistComponent")->Components())
        if (component->KindName() == typeName) return true;
    return false;
}

bool StageExtend::IsExistComponent(const Stage::Transform* tr, const std::string& typeName) {
    return IsExistComponent(&Checked(tr, "IsExistComponent")->Owner(), typeName);
}

Stage::Color StageExtend::ConvertToColor(const std::string& colorString) {
    const std::uint32_t value = ParseHex32(colorString);
    // Reads the value as RRGGBB with alpha fixed at 1: "FF8000" gives red 1, green about 0.502 and
    // blue 0. Shorter text fills from the right, so "FF" is pure blue. Eight digits are accepted
    // as well, but the top byte has no effect: "80FF8000" gives the same colour as "FF8000".
    return {Channel(value, 16), Channel(value, 8), Channel(value, 0), 1.0f};
}

float StageExtend::Angle360(Stage::Vec3 /*v*/, float a, float b) {
    // std::atan2 takes the sine side first, so the angle is measured from the `b` axis towards
    // `a`: a = 1, b = 0 gives 90, and a = -1, b = 0 gives -90, which the next step turns into 270.
    // Two zeros give 0.
    float angle = std::atan2(a, b) * Stage::RadToDeg;
    if (angle < 0) angle += 360.0f;
    // A tiny negative angle rounds up to 360 in float; that is the same direction as 0.
    return angle >= 360.0f ? 0.0f : angle;
}

Stage::Transform* StageExtend::GetNearest(const Stage::Transform* tr,
                                          const std::vector<Stage::Ref<Stage::Transform>>& list,
                                          float limitDis) {
    const Stage::Vec3 from = Checked(tr, "GetNearest")->Position();
    // The starting value is also a ceiling: a candidate this far away or farther is not chosen,
    // whatever limitDis says.
    float bestDistance = 1000000000.0f;
    Stage::Transform* best = nullptr;
    for (const auto& entry : list) {
        Stage::Transform* candidate = entry.Get();
        // Entries that give no transform are skipped, and so is `tr` itself, which would otherwise
        // win with distance 0 whenever the list contains it.
        if (!candidate || candidate == tr) continue;
        const float distance = Stage::Vec3::Distance(from, candidate->Position());
        // The strict comparison keeps the earlier entry when two are equally near.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    // The limit is applied once, to the winner, and is inclusive: with candidates at 5 and 7, a
    // limit of 5 returns the nearer one and a limit of 4 returns null. With no candidate, best is
    // already null and both branches agree.
    return limitDis < bestDistance ? nullptr : best;
}

}  // namespace TrellEngine

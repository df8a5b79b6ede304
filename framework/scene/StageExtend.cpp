#include "framework/scene/StageExtend.h"

#include "engine/assets/Instantiate.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "engine/core/Engine.h"

namespace TrellEngine {
namespace {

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
    if (begin == end) throw Stage::FormatError("Input string was not in a correct format: \"" + text + "\"");
    for (std::size_t i = begin; i < end; ++i)
        if (!IsHexDigit(text[i]))
            throw Stage::FormatError("Input string was not in a correct format: \"" + text + "\"");
    while (begin + 1 < end && text[begin] == '0') ++begin;  // leading zeros do not count towards the width
    if (end - begin > 8)
        throw Stage::OverflowError("Value was too large for a 32-bit number: \"" + text + "\"");
    return static_cast<std::uint32_t>(std::stoul(text.substr(begin, end - begin), nullptr, 16));
}

float Channel(std::uint32_t value, int shift) {
    return static_cast<float>((value >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

Stage::SceneObject* StageExtend::CreateLocalEmptyChild(Stage::SceneObject* o, const std::string& name) {
    Stage::SceneObject* child = Stage::SceneObject::Create(name, Checked(o, "CreateLocalEmptyChild"));
    TransformAdapter(child);
    return child;
}

Stage::SceneObject* StageExtend::CreateLocalChildByPrefab(Stage::SceneObject* o,
                                                          const std::shared_ptr<Stage::Template>& prefab) {
    if (!prefab) return nullptr;
    Stage::SceneObject* child = Stage::Instantiate(*prefab, Checked(o, "CreateLocalChildByPrefab"));
    TransformAdapter(child);
    return child;
}

void StageExtend::TransformAdapter(Stage::SceneObject* obj) {
    Stage::Transform& tr = Checked(obj, "TransformAdapter")->GetTransform();
    Checked(tr.Parent(), "TransformAdapter (parent)");
    // A parent with a UI rectangle gets the child's rectangle reset instead (anchored position and
    // size offset zero) once the UI toolkit provides rectangles; plain parents reset as below.
    tr.SetLocalPosition({0, 0, 0});
    tr.SetRotation(Stage::Quat::Identity());
    tr.SetLocalScale(Stage::Vec3::One());
}

Stage::Transform* StageExtend::GetChildByName(Stage::Transform* transform, const std::string& resName) {
    Checked(transform, "GetChildByName");
    const std::size_t count = transform->ChildCount();
    for (std::size_t i = 0; i < count; ++i)
        if (transform->Child(i)->Owner().Name() == resName) return transform->Child(i);
    for (std::size_t i = 0; i < count; ++i)
        if (Stage::Transform* found = GetChildByName(transform->Child(i), resName)) return found;
    return nullptr;
}

Stage::SceneObject* StageExtend::GetChildByName(Stage::SceneObject* obj, const std::string& resName) {
    Stage::Transform* found = GetChildByName(&Checked(obj, "GetChildByName")->GetTransform(), resName);
    if (!found) throw Stage::NullReferenceError("StageExtend.GetChildByName: no descendant named " + resName);
    return &found->Owner();
}

void StageExtend::HideAllChild(Stage::SceneObject* o) {
    Checked(o, "HideAllChild");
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
        child->SetActive(false);
        Stage::Destroy(child);
    }
}

void StageExtend::ClearAllChild(Stage::Transform* tr) {
    ClearAllChild(&Checked(tr, "ClearAllChild")->Owner());
}

STimer* StageExtend::NewTimer(Stage::SceneObject* o, const char* operation) {
    return Checked(o, operation)->AddComponent<STimer>();
}

STimer* StageExtend::StartTimer(Stage::SceneObject* o, float endTime, std::function<void(float)> callBack) {
    STimer* timer = NewTimer(o, "StartTimer");
    timer->StartTimer(endTime, std::move(callBack));
    return timer;
}

STimer* StageExtend::StartTimer(Stage::SceneObject* o, float endTime, float jiangeTime,
                                std::function<void(float)> callBack) {
    STimer* timer = NewTimer(o, "StartTimer");
    timer->StartTimer(endTime, jiangeTime, std::move(callBack));
    return timer;
}

STimer* StageExtend::InvokeRepeating(Stage::SceneObject* o, float delayTime, float jiangeTime,
                                     std::function<void()> callBack) {
    STimer* timer = NewTimer(o, "InvokeRepeating");
    timer->InvokeRepeating(delayTime, jiangeTime, std::move(callBack));
    return timer;
}

STimer* StageExtend::Invoke(Stage::SceneObject* o, float delayTime, std::function<void()> callBack) {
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
    return {Channel(value, 16), Channel(value, 8), Channel(value, 0), 1.0f};
}

float StageExtend::Angle360(Stage::Vec3 /*v*/, float a, float b) {
    float angle = std::atan2(a, b) * Stage::RadToDeg;
    if (angle < 0) angle += 360.0f;
    // A tiny negative angle rounds up to 360 in float; that is the same direction as 0.
    return angle >= 360.0f ? 0.0f : angle;
}

Stage::Transform* StageExtend::GetNearest(const Stage::Transform* tr,
                                          const std::vector<Stage::Ref<Stage::Transform>>& list,
                                          float limitDis) {
    const Stage::Vec3 from = Checked(tr, "GetNearest")->Position();
    float bestDistance = 1000000000.0f;
    Stage::Transform* best = nullptr;
    for (const auto& entry : list) {
        Stage::Transform* candidate = entry.Get();
        if (!candidate || candidate == tr) continue;
        const float distance = Stage::Vec3::Distance(from, candidate->Position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return limitDis < bestDistance ? nullptr : best;
}

}  // namespace TrellEngine

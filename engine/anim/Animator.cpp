/*
 * Turns the current state's clip into writes on the animator's object and its descendants. Play
 * picks the clip, resets the time and binds each curve's path to an object; Advance then moves the
 * time and has Apply write the curve values. When a clip that does not loop has shown its final
 * pose, _holding is set and the animation system drops the animator, until Resume clears the flag
 * and adds it again. Setting an active flag can call back into Play, so Advance and Apply check
 * that the clip is still the one they began with.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/internal/AnimationSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Picture.h"
#include "engine/render/Tintable.h"

namespace Stage {
namespace {

PictureHolder* FindPictureHolder(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (auto* holder = dynamic_cast<PictureHolder*>(component.get())) return holder;
    return nullptr;
}

void SetAxis(Vec3& v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
}

// Position, scale, rotation and colour are read, changed in one component and written back, which
// leaves the other components as they were. The component index is the distance from the group's
// first enumerator: LocalPositionZ is 2 after LocalPositionX and selects z. The enumerators of a
// group must therefore stay adjacent and in this order.
void ApplyValue(SceneObject& target, AnimatedProperty property, float value) {
    Transform& transform = target.GetTransform();
    switch (property) {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            Vec3 p = transform.LocalPosition();
            SetAxis(p, static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalPositionX),
                    value);
            transform.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            Vec3 s = transform.LocalScale();
            SetAxis(s, static_cast<int>(property) - static_cast<int>(AnimatedProperty::LocalScaleX), value);
            transform.SetAnimatedLocalScale(s);
            break;
        }
        case AnimatedProperty::RotationZ: {
            Vec3 e = transform.LocalEuler();
            e.z = value;
            transform.SetLocalEuler(e);
            break;
        }
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA: {
            Tintable* tint = target.Get<Tintable>();
            // A colour curve on an object without a Tintable has no effect and logs nothing.
            if (!tint) break;
            Color c = tint->GetColor();
            const int channel = static_cast<int>(property) - static_cast<int>(AnimatedProperty::ColorR);
            (channel == 0 ? c.r : channel == 1 ? c.g : channel == 2 ? c.b : c.a) = value;
            tint->SetColor(c);
            break;
        }
        case AnimatedProperty::Active:
            target.SetActive(value != 0);
            break;
        case AnimatedProperty::Picture:
            break;  // needs the clip's pictures: see Apply
    }
}

}  // namespace

// Belongs to the curve with the same index in the current clip. An empty target is looked up again
// at each pose, so an object that appears later is still picked up.
struct Animator::Binding {
    Ref<SceneObject> target;
    bool reported = false;  // a missing target is logged once per state start
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::AddState(const std::string& name, std::shared_ptr<AnimationClip> clip) {
    if (!clip) {
        Console::Error("Animator on '" + Owner().Name() + "': state '" + name + "' has no clip");
        return;
    }
    for (auto& [stateName, stateClip] : _states)
        if (stateName == name) {
            // A state that is playing goes on with its old clip, which _clip shares, until the
            // next Play.
            stateClip = std::move(clip);
            return;
        }
    _states.emplace_back(name, std::move(clip));
}

bool Animator::HasState(const std::string& name) const {
    return ClipOf(name) != nullptr;
}

std::shared_ptr<AnimationClip> Animator::ClipOf(const std::string& name) const {
    for (const auto& [stateName, clip] : _states)
        if (stateName == name) return clip;
    return nullptr;
}

void Animator::Play(const std::string& stateName) {
    std::shared_ptr<AnimationClip> clip = ClipOf(stateName);
    if (!clip) {
        Console::Warning("Animator on '" + Owner().Name() + "' has no state '" + stateName + "'");
        return;
    }
    _state = stateName;
    _clip = std::move(clip);
    _time = 0;
    _freshStart = true;
    _everStarted = true;
    _restartOnEnable = false;
    // Bind reads _clip, so the new clip has to be in place first. It also builds fresh bindings,
    // which lets a missing object be reported again.
    Bind();
    Resume();
}

void Animator::SetSpeed(float speed) {
    if (speed == _speed) return;
    _speed = speed;
    Resume();
}

void Animator::Resume() {
    // An animator that is not holding is either still in the system's list or gets there through
    // OnEnable. On a disabled one only the flag is cleared, and OnEnable does the adding.
    if (!_holding) return;
    _holding = false;
    if (IsActiveAndEnabled()) Engine::Current().Module<AnimationSystem>().Add(*this);
}

float Animator::StateTime() const {
    if (!_clip) return 0;
    const float length = _clip->Length();
    if (!_clip->Loop()) return std::clamp(_time, 0.0f, length);
    if (length <= 0) return 0;
    const float wrapped = std::fmod(_time, length);
    // std::fmod keeps the sign of the time, so backwards play needs the shift: at -0.3 seconds in
    // a clip of 1.2 the result is 0.9.
    return wrapped < 0 ? wrapped + length : wrapped;
}

float Animator::NormalizedTime() const {
    if (!_clip) return 0;
    const float length = _clip->Length();
    // Avoids dividing by zero; a clip without length that plays once counts as complete.
    if (length <= 0) return _clip->Loop() ? 0 : 1;
    return _clip->Loop() ? _time / length : std::clamp(_time / length, 0.0f, 1.0f);
}

bool Animator::Finished() const {
    if (!_clip || _clip->Loop()) return false;
    // Running backwards, the end is time 0. Speed 0 is judged like forward play.
    return _speed < 0 ? _time <= 0 : _time >= _clip->Length();
}

bool Animator::IsPlaying() const {
    return _clip && IsActiveAndEnabled() && !Finished();
}

void Animator::Advance(float delta) {
    if (_holding || !_clip || !IsActiveAndEnabled()) return;
    if (_freshStart) {
        _freshStart = false;
    } else {
        _time += delta * _speed;
        // Without the clamp the time would run on past the end, and a switch to negative speed
        // would first have to work off the excess before the pose moved.
        if (!_clip->Loop()) _time = std::clamp(_time, 0.0f, _clip->Length());
    }
    // Holding a share keeps this clip alive during Apply, so the comparison below cannot match
    // another clip at a reused address. A restart of the same clip is recognised by _freshStart
    // instead.
    const std::shared_ptr<AnimationClip> applied = _clip;
    Apply();
    // Only when the pose just set was the end of the clip still playing (a call-in during the
    // pose may have started another state).
    _holding = _clip == applied && !_freshStart && Finished();
}

void Animator::Bind() {
    _bindings.assign(_clip ? _clip->Curves().size() : 0, Binding{});
    for (std::size_t i = 0; i < _bindings.size(); ++i) _bindings[i].target = Resolve(_clip->Curves()[i].path);
}

// Walks down one name at a time: "Body/Head" looks for a child Body, then for Head below it. Empty
// segments are skipped, so "" gives the owner itself. Among children of equal name the first wins,
// and a missing name ends the walk with null.
SceneObject* Animator::Resolve(const std::string& path) const {
    SceneObject* at = &Owner();
    std::size_t start = 0;
    while (at && start < path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name(path.data() + start, slash - start);
        SceneObject* found = nullptr;
        if (!name.empty())
            for (std::size_t i = 0; i < at->ChildCount() && !found; ++i)
                if (at->Child(i)->Name() == name) found = at->Child(i);
        if (!name.empty()) at = found;
        start = slash + 1;
    }
    return at;
}

void Animator::Apply() {
    // The local share keeps the curves referenced below valid when a call-in replaces _clip in the
    // middle of the loop.
    const std::shared_ptr<AnimationClip> clip = _clip;
    const float time = StateTime();
    const auto& curves = clip->Curves();
    for (std::size_t i = 0; i < curves.size(); ++i) {
        // Setting an active flag runs call-ins, which may start another state.
        if (_clip != clip || i >= _bindings.size()) return;
        Binding& binding = _bindings[i];
        if (!binding.target) binding.target = Resolve(curves[i].path);
        if (!binding.target) {
            if (!binding.reported)
                Console::Warning("Animator on '" + Owner().Name() + "', clip " + clip->ResourcePath() +
                                 ": no object '" + curves[i].path + "'");
            binding.reported = true;
            continue;
        }
        SceneObject& target = *binding.target;
        if (curves[i].property != AnimatedProperty::Picture) {
            ApplyValue(target, curves[i].property, curves[i].curve.Evaluate(time));
            continue;
        }
        PictureHolder* holder = FindPictureHolder(target);
        std::shared_ptr<Picture> picture = holder ? clip->PictureAt(i, time) : nullptr;
        // A null picture leaves the holder's present one in place, and an unchanged picture is not
        // set again.
        if (picture && holder->GetPicture() != picture) holder->SetPicture(std::move(picture));
    }
}

void Animator::OnEnable() {
    // A Play made before the first enable sets _everStarted, so the default state does not replace
    // it.
    if ((!_everStarted || _restartOnEnable) && !_defaultState.empty()) Play(_defaultState);
    _restartOnEnable = false;
    // An animator still holding its final pose stays out of the list, as there is nothing to
    // advance.
    if (!_holding) Engine::Current().Module<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    // Only a deactivated object starts over; a disabled component keeps its pose and time.
    if (!Owner().ActiveInHierarchy()) _restartOnEnable = true;
}

void Animator::OnTearDown() {
    if (AnimationSystem* system = Engine::Current().FindModule<AnimationSystem>()) system->Remove(*this);
}

}  // namespace Stage

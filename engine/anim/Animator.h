#pragma once
// Animator: plays animation clips on its object and the objects below it. It has named states
// (a state name and its clip), a default state that starts when the animator is first enabled
// and again whenever its object is re-activated, and a speed multiplier. Disabling the component
// freezes the pose where it is; enabling it again goes on from there. Each frame it writes only
// the properties its current clip has curves for, so code and tweens may move the others.
// Animators are advanced by the AnimationSystem in the frame's animation phase with the scaled
// frame time; the frame a state starts shows its first pose.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {

class AnimationClip;
class SceneObject;
class Tintable;

class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// Adds or replaces a state. A null clip is refused (logged).
    void AddState(const std::string& name, std::shared_ptr<AnimationClip> clip);
    bool HasState(const std::string& name) const;
    std::shared_ptr<AnimationClip> ClipOf(const std::string& name) const;
    /// The state that starts on enable ("" for none).
    void SetDefaultState(std::string name) { _defaultState = std::move(name); }
    const std::string& DefaultState() const { return _defaultState; }

    /// Starts `stateName` from its beginning, also when it is already playing. An unknown state is
    /// logged as a warning and the current state goes on. On a disabled animator the state is
    /// set and plays once the animator is enabled.
    void Play(const std::string& stateName);

    /// Multiplies the frame time; 0 holds the pose, negative plays backwards.
    float Speed() const { return _speed; }
    void SetSpeed(float speed);

    /// The current state's name ("" before any state started).
    const std::string& CurrentState() const { return _state; }
    /// Seconds into the current state's clip (within one loop for looping clips).
    float StateTime() const;
    /// Progress through the clip: 0 at its start, 1 at its end; a looping clip keeps counting
    /// (1.5 is halfway through the second pass).
    float NormalizedTime() const;
    /// A state is set, the animator is active and enabled, and its clip has not finished.
    bool IsPlaying() const;
    /// A played-once clip reached its end and holds its last frame.
    bool Finished() const;
    /// A clip that does not loop has finished and its last pose was set: the animator holds that
    /// pose and writes nothing more until it plays again or its speed changes.
    bool Holding() const { return _holding; }

    /// Moves time on by `delta` seconds (times the speed) and applies the pose. Called by the
    /// AnimationSystem; does nothing unless active and enabled.
    void Advance(float delta);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTearDown() override;

private:
    struct Binding;
    void Bind();
    void Apply();
    SceneObject* Resolve(const std::string& path) const;
    /// Holding no more: back in the animation system's list if it was dropped from it.
    void Resume();

    std::vector<std::pair<std::string, std::shared_ptr<AnimationClip>>> _states;
    std::string _defaultState;
    float _speed = 1;

    std::string _state;
    std::shared_ptr<AnimationClip> _clip;
    float _time = 0;           // unwrapped seconds since the state started
    bool _freshStart = false;  // the next advance shows time 0 instead of moving on
    bool _everStarted = false;
    bool _restartOnEnable = false;  // the object was deactivated: start over with the default state
    bool _holding = false;
    std::vector<Binding> _bindings;  // per curve of the current clip
};

}  // namespace Stage

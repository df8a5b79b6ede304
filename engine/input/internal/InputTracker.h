#pragma once
// InputTracker: the engine module behind the Input facade. In the input dispatch phase it folds
// the frame's raw events into per-frame state: what is held, what went down or up this frame,
// the pointer position and the touches.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace Stage {

class InputTracker : public EngineModule {
public:
    explicit InputTracker(Engine& engine);
    ~InputTracker() override;

    /// Folds one frame's events in (the module's system does this each frame).
    void Update(const std::vector<InputEvent>& events);

    bool MouseHeld(int button) const { return _mouseHeld.count(button) > 0; }
    bool MouseDown(int button) const { return _mouseDown.count(button) > 0; }
    bool MouseUp(int button) const { return _mouseUp.count(button) > 0; }
    Vec2 MousePosition() const { return _mousePosition; }
    Vec2 ScrollDelta() const { return _scroll; }
    const std::vector<Touch>& Touches() const { return _touchList; }

    bool KeyHeld(const std::string& id) const { return _keysHeld.count(id) > 0; }
    bool KeyDown(const std::string& id) const { return _keysDown.count(id) > 0; }
    bool KeyUp(const std::string& id) const { return _keysUp.count(id) > 0; }
    bool AnyDown() const { return !_keysDown.empty() || !_mouseDown.empty(); }
    bool AnyHeld() const { return !_keysHeld.empty() || !_mouseHeld.empty(); }
    const std::string& TypedText() const { return _typed; }

    /// The id keys are tracked under: the name for Key::Other, else a fixed name of the key.
    static std::string KeyId(Key key, const std::string& name = {});

private:
    void TouchEvent(const InputEvent& event);

    Engine& _engine;
    Engine::SystemId _system = 0;
    std::set<int> _mouseHeld, _mouseDown, _mouseUp;
    Vec2 _mousePosition;
    Vec2 _scroll;
    std::set<std::string> _keysHeld, _keysDown, _keysUp;
    std::string _typed;
    std::map<int, Touch> _touches;  // by finger id; ended ones leave at the next frame
    std::vector<Touch> _touchList;
};

}  // namespace Stage

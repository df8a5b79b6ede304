#pragma once
// DesktopKeys: the keyboard of the desktop build. Space or Enter press the play area when it is
// the topmost element at its centre; Escape presses the way out of the topmost screen (its close
// button, the result screen's menu button, the unlock screen's use button) once that button is
// showing, does nothing during play, and quits from the bare menu. Presses go through the
// pointer path, so they do exactly what a tap there does.

#include "app/PointerTap.h"
#include "engine/core/Engine.h"

namespace Lumbra {

class DesktopKeys {
public:
    static constexpr const char* kPlayArea = "Obj_Operate";
    /// Buttons Escape may press, and the menu button whose being uncovered means the bare menu.
    static constexpr const char* kWayOut[] = {"Btn_Use", "Btn_Menu", "Btn_Close"};
    static constexpr const char* kMenuButton = "Btn_Guanka";

    /// Installs an Input-phase system on `engine`, which must outlive this.
    explicit DesktopKeys(Stage::Engine& engine);
    ~DesktopKeys();
    DesktopKeys(const DesktopKeys&) = delete;
    DesktopKeys& operator=(const DesktopKeys&) = delete;

private:
    void Step();
    /// Presses the element named `name` when it is active and topmost at its centre.
    bool PressIfTopmost(const char* name);
    void Escape();

    Stage::Engine& _engine;
    PointerTap _tap;
    Stage::Engine::SystemId _system = 0;
};

}  // namespace Lumbra

#pragma once
// DesktopKeys: the keyboard of the desktop build. Space or Enter press the play area when it is
// the topmost element at its centre; Escape presses the way out of the topmost screen (its close
// button, the result screen's menu button, the unlock screen's use button) once that button is
// showing and does nothing during play. On the bare menu the first Escape shows a hint and a
// second one within two seconds quits, so leaving a screen in a hurry never ends the game.
// Presses go through the pointer path, so they do exactly what a tap there does.

#include "engine/app/PointerTap.h"
#include "engine/core/Engine.h"

namespace Lumbra {

class DesktopKeys {
public:
    static constexpr const char* kPlayArea = "Obj_Operate";
    /// Buttons Escape may press, and the menu button whose being uncovered means the bare menu.
    static constexpr const char* kWayOut[] = {"Btn_Use", "Btn_Menu", "Btn_Close"};
    static constexpr const char* kMenuButton = "Btn_Guanka";
    /// Seconds within which a second Escape on the bare menu quits; the hint shows that long.
    static constexpr double kQuitWindow = 2.0;
    static constexpr const char* kQuitHint = "UI/UITips/QuitHint";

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
    /// Shows the quit hint on the tips layer for the quit window.
    void ShowQuitHint();

    Stage::Engine& _engine;
    Stage::PointerTap _tap;
    Stage::Engine::SystemId _system = 0;
    /// Until when (unscaled time) a second Escape quits; negative when none is awaited.
    double _quitArmedUntil = -1;
};

}  // namespace Lumbra

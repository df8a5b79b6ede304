/*
 * Turns key presses into taps on named interface elements, once a frame in the Input phase. Step
 * lifts the previous tap, then sends Space and Enter to the play area and Escape to the topmost
 * way out. When no way out can be pressed and the menu button is uncovered, Escape arms a short
 * quit window, and a second one inside it quits.
 */
#include "app/DesktopKeys.h"

#include "engine/assets/Template.h"
#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/ElementProbe.h"
#include "framework/resources/SResources.h"
#include "framework/scene/StageExtend.h"
#include "framework/ui/PanelRoot.h"

namespace Lumbra {

DesktopKeys::DesktopKeys(Stage::Engine& engine) : _engine(engine), _tap(engine) {
    Stage::Input::Install(engine);
    _system = _engine.AddSystem(Stage::FramePhase::Input, [this] { Step(); });
}

DesktopKeys::~DesktopKeys() {
    _engine.RemoveSystem(_system);
}

void DesktopKeys::Step() {
    // A frame that lifts a tap ignores its keys, which keeps the up and the next down in separate
    // frames.
    if (_tap.Release()) return;
    // This runs before the frame's input is dispatched: the keys read are last frame's, and the
    // press lands in this one.
    if (Stage::Input::GetKeyDown(Stage::Key::Space) || Stage::Input::GetKeyDown(Stage::Key::Enter)) {
        PressIfTopmost(kPlayArea);
    } else if (Stage::Input::GetKeyDown(Stage::Key::Escape)) {
        Escape();
    }
}

bool DesktopKeys::PressIfTopmost(const char* name) {
    const Stage::ElementLook look = Stage::ElementProbe::Look(name);
    // The result tells Escape whether to go on to the next name, so a covered button must count as
    // not pressed.
    if (!look.element || look.covered) return false;
    _tap.Press(look.centre);
    return true;
}

void DesktopKeys::Escape() {
    // A screen covers the ones below it, so only the topmost screen's way out is uncovered.
    for (const char* name : kWayOut)
        if (PressIfTopmost(name)) return;
    const Stage::ElementLook menu = Stage::ElementProbe::Look(kMenuButton);
    if (!menu.element || menu.covered) return;
    const double now = _engine.UnscaledTime();
    // An Escape at 10.0 s arms until 12.0: another at 11.5 quits, while one at 12.5 arms again
    // until 14.5. The initial -1 keeps the first from quitting.
    if (now <= _quitArmedUntil) {
        Stage::Console::Normal("Escape on the menu: quitting");
        _engine.Quit();
        return;
    }
    _quitArmedUntil = now + kQuitWindow;
    ShowQuitHint();
}

void DesktopKeys::ShowQuitHint() {
    using TrellEngine::StageExtend;
    TrellEngine::UI::UiPanel* tips = TrellEngine::UI::PanelRoot::TipsPanel.Get();
    // Without a tips panel no hint appears, but the quit window is already armed.
    if (!tips) return;
    Stage::SceneObject* hint = StageExtend::CreateLocalChildByPrefab(
        &tips->Owner(), TrellEngine::SResources::Load<Stage::Template>(kQuitHint));
    if (!hint) {
        Stage::Console::Error(std::string("cannot load the template ") + kQuitHint);
        return;
    }
    // The hint may be destroyed before the timer fires, so the callback holds a Ref and looks it
    // up again instead of keeping the raw pointer.
    const Stage::Ref<Stage::SceneObject> handle(hint);
    StageExtend::Invoke(hint, static_cast<float>(kQuitWindow), [handle] {
        if (Stage::SceneObject* live = handle.Get()) Stage::Destroy(live);
    });
}

}  // namespace Lumbra

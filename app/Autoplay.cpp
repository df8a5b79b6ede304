/*
 * Plays the game from an Input-phase system that acts once a frame. Step lifts the last press,
 * then asks the screen handlers from the topmost down until one reports that its screen is up. The
 * handlers look their panel up in the engine and tap its buttons through Press, moving their turn
 * counters only when a tap was made. The result handler builds the summary, the menu handler
 * starts the next game or ends the run, and the play handler leaves the timing to AutoPlayer.
 */
#include "app/Autoplay.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Console.h"
#include "engine/ui/ElementProbe.h"
#include "engine/ui/UiRect.h"
#include "framework/scene/StageExtend.h"
#include "game/CommonDate.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"
#include "game/screens/UiChoosePanel.h"
#include "game/screens/UiFuhuoPanel.h"
#include "game/screens/UiMenuPanel.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiResultPanel.h"
#include "game/screens/UiUnLockPanel.h"

namespace Lumbra {

std::string Autoplay::Summary::Line() const {
    return fmt::format("autoplay: {} games ({} level, {} won), floors {}, coins {} (results paid {}){}",
                       games, levelGames, wins,
                       floors.empty() ? "-" : fmt::format("{}", fmt::join(floors, " ")), coins, paid,
                       gaveUp ? ", gave up" : "");
}

Autoplay::Autoplay(Stage::Engine& engine, std::optional<int> games, std::uint64_t seed)
    : _engine(engine), _games(games), _random(seed), _tap(engine) {
    _system = _engine.AddSystem(Stage::FramePhase::Input, [this] { Step(); });
}

Autoplay::~Autoplay() {
    _engine.RemoveSystem(_system);
}

void Autoplay::Step() {
    // A frame that lifts a press makes no new one, so the game sees the up before the next down.
    if (_tap.Release() || _finished) return;
    // The topmost screen first: each handler answers whether its screen is up.
    for (const auto handler : {&Autoplay::OnUnlock, &Autoplay::OnChoose, &Autoplay::OnRevive,
                               &Autoplay::OnResult, &Autoplay::OnMenu, &Autoplay::OnPlay})
        if ((this->*handler)()) break;
    // Only a successful Press moves _lastPress, so a screen that is up but whose button stays
    // covered runs into this limit too.
    if (!_finished && _engine.GameTime() - _lastPress > kGiveUpAfter) {
        Stage::Console::Error(fmt::format("autoplay: nothing to press for {} s; giving up", kGiveUpAfter));
        Finish(true);
    }
}

// False means nothing was pressed: the child is absent, inactive, without a UiRect, or covered at
// its centre. The handlers simply try again next frame.
bool Autoplay::Press(TrellEngine::UI::UiPanel& panel, const char* name) {
    Stage::SceneObject* child = TrellEngine::StageExtend::GetChildByName(&panel.Owner(), name);
    auto* rect =
        child && child->ActiveInHierarchy() ? dynamic_cast<Stage::UiRect*>(&child->GetTransform()) : nullptr;
    if (!rect) return false;
    const Stage::ElementLook look = Stage::ElementProbe::Look(*rect);
    if (look.covered) return false;
    _tap.Press(look.centre);
    _lastPress = _engine.GameTime();
    return true;
}

bool Autoplay::OnUnlock() {
    auto* unlock = _engine.FindFirst<Mirel::UiUnLockPanel>();
    if (unlock) Press(*unlock, "Btn_Use");
    // True even when the button could not be pressed yet, so that no handler for a lower screen
    // acts underneath this one.
    return unlock != nullptr;
}

bool Autoplay::OnChoose() {
    auto* choose = _engine.FindFirst<Mirel::UiChoosePanel>();
    if (choose && Press(*choose, "Btn_Close")) Stage::Console::Normal("autoplay: choose offer declined");
    return choose != nullptr;
}

bool Autoplay::OnRevive() {
    auto* revive = _engine.FindFirst<Mirel::UiFuhuoPanel>();
    if (!revive) return false;
    // Offers 0, 2, 4 are taken and 1, 3, 5 declined. The count moves only after a press, so a
    // covered button keeps the same choice for the next try.
    const bool take = _revives % 2 == 0;
    if (Press(*revive, take ? "Btn_Ad" : "Btn_Close")) {
        ++_revives;
        Stage::Console::Normal(take ? "autoplay: revive taken" : "autoplay: revive declined");
    }
    return true;
}

bool Autoplay::OnResult() {
    auto* result = _engine.FindFirst<Mirel::UiResultPanel>();
    if (!result) return false;
    // The same panel is found again on every frame it stays up; remembering it counts the game
    // once.
    if (_counted.Get() != result) {
        _counted = Stage::Ref<TrellEngine::UI::UiPanel>(result);
        ++_summary.games;
        if (!_endless) {
            ++_summary.levelGames;
            if (Mirel::CommonDate::IsWin) ++_summary.wins;
        }
        const auto* director = _engine.FindFirst<Mirel::SceneMgr>();
        const Mirel::Girl* girl = director ? director->GirlScript.Get() : nullptr;
        // A game without a Girl still adds a 0, which keeps floors at one entry per counted game.
        _summary.floors.push_back(girl ? girl->Level : 0);
    }
    // Within each mode the menu button and the video take turns, so every payout happens.
    int& turn = _results[_endless ? 1 : 0];
    const bool byMenu = turn % 2 == 0;
    if (Press(*result, byMenu ? "Btn_Menu" : "Btn_Ad")) {
        ++turn;
        const std::int64_t coin = result->Coin;
        // With 50 coins, a level result pays 50 by the menu button and 100 by the video; an
        // endless one pays 0 and 50.
        const std::int64_t pays = byMenu ? (_endless ? 0 : coin) : (_endless ? coin : 2 * coin);
        _summary.paid += pays;
        Stage::Console::Normal(fmt::format("autoplay: game {} left by {}, paying {}", _summary.games,
                                           byMenu ? "Btn_Menu" : "Btn_Ad", pays));
    }
    return true;
}

bool Autoplay::OnMenu() {
    auto* menu = _engine.FindFirst<Mirel::UiMenuPanel>();
    if (!menu) {
        // Leaving the menu clears the clock, so each return to it waits the full kMenuWait again.
        _onMenuSince.reset();
        return false;
    }
    const double now = _engine.GameTime();
    if (!_onMenuSince) _onMenuSince = now;
    if (now - *_onMenuSince < kMenuWait) return true;
    // Checked only after the wait, so the coins of the last game are in the profile when Finish
    // reads them. Without a game count this never ends the run.
    if (_games && _summary.games >= *_games) {
        Finish(false);
        return true;
    }
    // _started is 0 for the first game, giving level mode, then 1 for endless, and so on; a floor
    // set by PlayEndlessUpTo overrides the turns.
    const bool endless = _endlessUpTo || _started % 2 == 1;
    if (!Press(*menu, endless ? "Btn_Wujin" : "Btn_Guanka")) return true;
    ++_started;
    _endless = endless;
    _player = Mirel::AutoPlayer{};
    // The remainder runs from 0 to 20, so a draw of 45 gives 3 and floor 13. Level games and a
    // fixed floor draw nothing from _random.
    _floor = !endless ? 0
             : _endlessUpTo
                 ? *_endlessUpTo
                 : static_cast<std::int32_t>(kLowestFloor + _random() % (kHighestFloor - kLowestFloor + 1));
    Stage::Console::Normal(
        endless ? fmt::format("autoplay: game {}, endless mode up to floor {}", _started, _floor)
                : fmt::format("autoplay: game {}, level mode", _started));
    return true;
}

bool Autoplay::OnPlay() {
    auto* play = _engine.FindFirst<Mirel::UiPlayPanel>();
    auto* director = _engine.FindFirst<Mirel::SceneMgr>();  // looked up, never made
    if (!play || !director) return false;
    const std::optional<Mirel::AutoPlayer::Reading> reading = Mirel::AutoPlayer::Read(*director);
    if (!reading) return true;
    const auto dt = static_cast<float>(_engine.DeltaTime());
    // A click jumps at its release, one frame after the press.
    const bool tap = _player.Decide(*reading, dt, dt);
    const Mirel::Girl* girl = director->GirlScript.Get();
    // From the target floor on, the taps AutoPlayer asks for are dropped, which lets an endless
    // game come to its end.
    const bool highEnough = _endless && girl && girl->Level >= _floor;
    if (tap && !highEnough) Press(*play, "Obj_Operate");
    return true;
}

Autoplay::Summary Autoplay::Interim() const {
    // Works on a copy, so asking midway leaves the running summary as it was.
    Summary summary = _summary;
    summary.coins = Mirel::CommonDate::UserData.Coin;
    return summary;
}

void Autoplay::Finish(bool gaveUp) {
    _finished = true;
    _summary.gaveUp = gaveUp;
    _summary.coins = Mirel::CommonDate::UserData.Coin;
    Stage::Console::Normal(_summary.Line());
    _engine.Quit();
}

}  // namespace Lumbra

#pragma once
// Autoplay: a bot that plays whole games through the real input path, for demos and for the
// tests of the whole game. It alternates level and endless mode, starting with level; in level
// mode it plays to win, in endless mode it stops tapping at a floor drawn between 10 and 30, so
// every game ends. It answers every screen that comes up: revive offers taken and declined in
// turn; result screens left by the menu button and by the video in turn within each mode, so
// every payout happens; choose offers declined. After each game it waits on the menu until the
// coins are credited and a choose offer had its chance, and after the last game it quits.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/app/PointerTap.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/AutoPlayer.h"

namespace TrellEngine::UI {
class UiPanel;
}

namespace Lumbra {

class Autoplay {
public:
    /// Seconds on the menu after a game: the coins arrive after 1.5 s, a choose offer too.
    static constexpr double kMenuWait = 2.0;
    /// Seconds without anything to press after which the bot gives up.
    static constexpr double kGiveUpAfter = 120.0;
    static constexpr int kLowestFloor = 10;
    static constexpr int kHighestFloor = 30;

    /// What the games came to.
    struct Summary {
        int games = 0;
        int levelGames = 0;
        int wins = 0;
        /// The floors of each game, in order.
        std::vector<std::int32_t> floors;
        /// What the result screens paid, and the profile's coins at the end.
        std::int64_t paid = 0;
        std::int64_t coins = 0;
        bool gaveUp = false;

        std::string Line() const;
    };

    /// Installs an Input-phase system on `engine`, which must outlive this. Plays `games` games,
    /// or on until the run ends when none is given; `seed` draws the endless floors.
    Autoplay(Stage::Engine& engine, std::optional<int> games, std::uint64_t seed);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// From the next game on, endless games only, each played up to `floor` (benchmarks of tall
    /// stacks).
    void PlayEndlessUpTo(std::int32_t floor) { _endlessUpTo = floor; }

    const Summary& Result() const { return _summary; }
    /// The bot quit the run itself, after its last game or giving up.
    bool Finished() const { return _finished; }
    /// The summary so far, for a run that ended before the bot did.
    Summary Interim() const;

private:
    void Step();
    bool OnUnlock();
    bool OnChoose();
    bool OnRevive();
    bool OnResult();
    bool OnMenu();
    bool OnPlay();
    /// Presses `panel`'s child `name` when it is active and topmost at its centre.
    bool Press(TrellEngine::UI::UiPanel& panel, const char* name);
    void Finish(bool gaveUp);

    Stage::Engine& _engine;
    std::optional<int> _games;
    std::mt19937_64 _random;
    Stage::PointerTap _tap;
    Stage::Engine::SystemId _system = 0;
    Summary _summary;

    int _started = 0;
    std::optional<std::int32_t> _endlessUpTo;
    bool _endless = false;
    std::int32_t _floor = 0;
    Mirel::AutoPlayer _player;
    int _revives = 0;
    /// Results left so far in level mode [0] and endless mode [1].
    int _results[2] = {0, 0};
    /// The result screen already counted.
    Stage::Ref<TrellEngine::UI::UiPanel> _counted;
    std::optional<double> _onMenuSince;
    double _lastPress = 0;
    bool _finished = false;
};

}  // namespace Lumbra

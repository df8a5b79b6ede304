// lumbra: the game. Stage::RunApp reads the command line and runs the frame loop, in a window or
// headless; the game adds its own flags (the bot, the house-ad host), its components, the desktop
// keys and its start scene, and says after the run whether the start scene came and the bot
// finished.

#include <memory>
#include <random>

#include "app/Autoplay.h"
#include "app/DesktopKeys.h"
#include "app/LumbraFlags.h"
#include "app/PromoFlags.h"
#include "app/StartScene.h"
#include "engine/app/RunApp.h"
#include "engine/core/Console.h"
#include "framework/log/TerminalColours.h"
#include "game/GameComponents.h"

namespace {

/// The game's run: the keys, the bot when asked, and the start scene's watch.
class LumbraSession : public Stage::AppSession {
public:
    LumbraSession(Stage::Engine& engine, const Lumbra::LumbraFlags& flags, const Stage::LaunchOptions& launch)
        : _bot(flags.autoplay ? std::make_unique<Lumbra::Autoplay>(
                                    engine, flags.autoplayGames, launch.seed.value_or(std::random_device{}()))
                              : nullptr),
          _keys(engine),
          _start(engine) {}

    int ExitCode() override {
        if (_start.Failed()) return 1;
        // A run ended before the bot was done still says what it played.
        if (_bot && !_bot->Finished()) Stage::Console::Normal(_bot->Interim().Line());
        return _bot && _bot->Result().gaveUp ? 1 : 0;
    }

private:
    std::unique_ptr<Lumbra::Autoplay> _bot;
    Lumbra::DesktopKeys _keys;
    Lumbra::StartScene _start;
};

}  // namespace

int main(int argc, char** argv) {
    Lumbra::LumbraFlags flags;
    Stage::App app;
    // Existing players' profiles live in this folder: never rename it.
    app.identity = {"Lumbra", "Lumbra", "Lumbra"};
    app.installName = "lumbra";
    app.sourceAssets = LUMBRA_ASSET_DIR;
    app.flags = Lumbra::LumbraFlagsInto(flags);
    app.checkOptions = [&flags](const Stage::LaunchOptions& launch) {
        return Lumbra::CheckLumbraOptions(flags, launch);
    };
    app.playArea = Lumbra::DesktopKeys::kPlayArea;
    app.setup = [&flags](Stage::Engine& engine, const Stage::LaunchOptions& launch) {
        Lumbra::ApplyPromoSettings(flags);
        TrellEngine::ShowLogColoursOnTerminal();
        Mirel::RegisterGameComponents();
        return std::make_unique<LumbraSession>(engine, flags, launch);
    };
    return Stage::RunApp(argc, argv, app);
}

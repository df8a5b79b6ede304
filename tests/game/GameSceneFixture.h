#pragma once
// A headless world with the real game scene loaded, driven the way the play screen drives it:
// GameStart, then JumpHandler at chosen frames. Helpers place the sliding block where a case
// needs it and collect what the girl sends on the event bus.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestWorld.h"
#include "framework/events/EventControl.h"
#include "framework/scene/StageExtend.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"
#include "game/CreateProps.h"
#include "game/GameComponents.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"

namespace Mirel::Testing {

/// Outcome of one jump.
enum class Outcome { Landed, Hit, None };

class GameScene {
public:
    explicit GameScene(Stage::TestWorld::Options options = {}) : _world(options) {
        RegisterGameComponents();
        ClipsManager::Init();
        EXPECT_TRUE(_world.GetEngine().LoadScene("game"));
        _world.Step();
        TrellEngine::EventControl::AddListener(this, "AddScore", Stage::Delegate<int>([this](int p) {
                                                   Scores.push_back(p);
                                                   VibrationsAtScore.push_back(Vibrations());
                                               }));
        TrellEngine::EventControl::AddListener(this, "Fuhuo",
                                               Stage::Delegate<>([this] { FuhuoTimes.push_back(Now()); }));
    }
    ~GameScene() { TrellEngine::EventControl::RemvoeListener(this); }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    Stage::TestWorld& World() { return _world; }
    SceneMgr& Director() { return *SceneMgr::Instance(); }
    Girl& TheGirl() { return *Director().GirlScript; }
    CreateProps& Spawner() { return *Director().CreateProps; }
    double Now() { return _world.GetEngine().GameTime(); }

    /// Starts a game and waits for its first block.
    void Start(bool wujin, int mapId = 1) {
        CommonDate::IsWujin = wujin;
        CommonDate::UserData.MapId = mapId;
        Director().GameStart();
        ASSERT_TRUE(WaitForBlock());
    }

    /// Runs `call` inside the next frame (with the scheduled calls, as the game's own timers do),
    /// so that what it destroys is gone before the frame after.
    void CallInFrame(std::function<void()> call) {
        TrellEngine::StageExtend::Invoke(&Director().Owner(), 0.0f, std::move(call));
        _world.Step();
    }

    /// Steps until a sliding block exists (at once when one does); false after `seconds`.
    bool WaitForBlock(double seconds = 3.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (BlockId() != 0) return true;
            _world.Step();
        }
        return BlockId() != 0;
    }
    std::uint64_t BlockId() {
        Stage::SceneObject* block = Spawner().PropObj.Get();
        return block && !block->IsMarkedForDestruction() ? block->InstanceId() : 0;
    }
    Stage::SceneObject& Block() { return *Spawner().PropObj; }
    Stage::Animator& BlockAnimator() { return *Block().Get<Stage::Animator>(); }
    /// Stops the slide and puts the block's centre `px` design pixels from the girl (in x).
    void HoldBlockAt(float px) {
        BlockAnimator().SetEnabled(false);
        Block().GetTransform().SetLocalPosition({px, -208, 0});
    }

    /// Jumps and, while she is above the block's top, puts the block's centre `px` from her, so
    /// she comes down on it. Returns what happened.
    Outcome LandAt(float px) {
        HoldBlockAt(-900);
        Director().JumpHandler();
        _world.Step(20);  // well above the top by now
        HoldBlockAt(px);
        return StepUntilOutcome();
    }

    /// Steps until the girl lands (Level grows) or is hit (GameOver), at most `seconds`.
    Outcome StepUntilOutcome(double seconds = 4.0) {
        const int level = TheGirl().Level;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            _world.Step();
            if (TheGirl().Level != level) return Outcome::Landed;
            if (CommonDate::GameOver) return Outcome::Hit;
        }
        return Outcome::None;
    }

    /// The last "DisX: " value logged.
    std::optional<float> LastDisX() {
        auto lines = _world.LinesContaining("DisX: ");
        if (lines.empty()) return std::nullopt;
        const std::string& line = lines.back();
        return std::stof(line.substr(line.find("DisX: ") + 6));
    }

    /// Vibrations the device bridge was asked for so far.
    int Vibrations() const { return static_cast<int>(_world.LinesContaining("Vibrate:20").size()); }

    std::vector<int> Scores;
    std::vector<int> VibrationsAtScore;
    std::vector<double> FuhuoTimes;

private:
    Stage::TestWorld _world;
};

}  // namespace Mirel::Testing

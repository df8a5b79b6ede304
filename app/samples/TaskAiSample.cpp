// sample_task_ai: the behaviour-tree library's worked example. A character (Player, steered by
// AiController) takes one of two tasks, walks to its giver, waits a second, hunts the three
// enemies nearest first, walks back, waits a second to hand the task in and takes the next one,
// for ever. A pet walks after it (CharacterMove), a tag follows it (FollowCamera) and a trail
// floats behind it (FloatLineRender). The AI logs each step; the tag and the bottom line show
// what it is doing.
//
// Headless, the run ends by itself once two tasks have been handed in, and logs an error (so
// exits with 1) when --frames ends it before that.
//
//   sample_task_ai                                   (a window)
//   sample_task_ai --headless --fixed-dt 0.0333 --seed 1 --screenshot task_ai.png

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "app/samples/FrameworkSample.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "framework/ai/AiController.h"
#include "framework/ai/Player.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"

namespace {

using TrellEngine::StageExtend;
using TrellEngine::AI::AiController;
using TrellEngine::AI::Player;

/// Tasks a headless run hands in before it quits.
constexpr int kHeadlessTasks = 2;

/// Counts handed-in tasks (each new tree after the first) and shows the character's step.
class TaskWatch : public Stage::Component {
public:
    TaskWatch(AiController* ai, Stage::TextMesh* tag, Stage::TextMesh* status)
        : _ai(ai), _tag(tag), _status(status) {}

protected:
    void OnFrame() override {
        AiController* ai = _ai.Get();
        Player* player = ai ? ai->Player.Get() : nullptr;
        if (!player) return;
        const auto* root = ai->TreeBuilder().Root().get();
        if (root != _root) {
            if (_root) ++_handedIn;
            _root = root;
            if (_handedIn > 0)
                TrellEngine::Log::Info(fmt::format("task AI sample: {} task(s) handed in", _handedIn));
            if (_handedIn >= kHeadlessTasks && Stage::Engine::Current().Headless())
                Stage::Engine::Current().Quit();
        }
        Show(*player);
    }

    void OnApplicationQuit() override {
        if (Stage::Engine::Current().Headless() && _handedIn < kHeadlessTasks)
            TrellEngine::Log::Error(
                fmt::format("task AI sample: only {} of {} tasks handed in", _handedIn, kHeadlessTasks));
    }

private:
    void Show(const Player& player) {
        const std::string giver = player.TrCurTaskNpc ? player.TrCurTaskNpc->Owner().Name() : "nobody";
        const std::string target = player.TrTarget ? player.TrTarget->Owner().Name() : "nothing";
        const bool there = player.IsInAttackRange();
        const bool atGiver = player.TrTarget && player.TrTarget == player.TrCurTaskNpc;
        std::string doing = there ? (atGiver ? "talking to " : "fighting ") : "walking to ";
        if (Stage::TextMesh* tag = _tag.Get()) tag->SetText(doing + target);
        Flash(there && !atGiver ? player.TrTarget.Get() : nullptr);
        if (Stage::TextMesh* status = _status.Get())
            status->SetText(fmt::format("task from {} · tasks handed in: {}", giver, _handedIn));
    }

    /// The enemy under attack throbs; the one before goes back to its size.
    void Flash(Stage::Transform* enemy) {
        if (Stage::Transform* previous = _flashed.Get(); previous && previous != enemy)
            previous->SetLocalScale(Stage::Vec3::One());
        _flashed = enemy;
        if (!enemy) return;
        const float throb = 1.2f + 0.2f * std::sin(Stage::Time::Now() * 10.0f);
        enemy->SetLocalScale({throb, throb, 1});
    }

    Stage::Ref<AiController> _ai;
    Stage::Ref<Stage::Transform> _flashed;
    Stage::Ref<Stage::TextMesh> _tag, _status;
    const TrellEngine::AI::Behavior* _root = nullptr;
    int _handedIn = 0;
};

void Build(Stage::Engine&) {
    Stage::SceneObject* root = Lumbra::Samples::SpawnTemplate("Samples/TaskAi");
    Stage::SceneObject* hero = StageExtend::GetChildByName(root, "Hero");
    auto* tag = StageExtend::GetChildByName(StageExtend::GetChildByName(root, "HeroTag"), "Label")
                    ->Get<Stage::TextMesh>();
    auto* status = StageExtend::GetChildByName(root, "Status")->Get<Stage::TextMesh>();
    root->AddComponent<TaskWatch>(hero->Get<AiController>(), tag, status);
}

}  // namespace

int main(int argc, char** argv) {
    return Lumbra::Samples::RunFrameworkSample(argc, argv, "sample_task_ai", Build);
}

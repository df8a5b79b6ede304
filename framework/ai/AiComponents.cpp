#include "framework/ai/AiComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/ai/AiController.h"
#include "framework/ai/CharacterMove.h"
#include "framework/ai/FollowCamera.h"
#include "framework/ai/Player.h"

namespace TrellEngine::AI {

void RegisterAiComponents() {
    Stage::ComponentRegistry& registry = Stage::ComponentRegistry::Global();
    registry.Register<Player>("Player", [](Player& p, Stage::FieldReader& f) {
        f.Ref("TrEnemys", p.TrEnemys);
        f.Ref("TrNpc1", p.TrNpc1);
        f.Ref("TrNpc2", p.TrNpc2);
        f.Ref("TrTarget", p.TrTarget);
        p.LimitDistance = f.Float("LimitDistance", p.LimitDistance);
    });
    registry.Register<AiController>("AiController");
    registry.Register<Character::CharacterMove>("CharacterMove", [](Character::CharacterMove& m, Stage::FieldReader& f) {
        f.Ref("TrTarget", m.TrTarget);
        m.Speed = f.Float("Speed", m.Speed);
    });
    registry.Register<Character::FollowCamera>("FollowCamera", [](Character::FollowCamera& c, Stage::FieldReader& f) {
        f.Ref("TrTarget", c.TrTarget);
    });
}

}  // namespace TrellEngine::AI

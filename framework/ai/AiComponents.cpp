/*
 * Registers five component types by name, four of them with a function that copies template fields
 * into the component. References go through Ref, plain values through typed reads that are handed
 * the field's present value, and the one array field is checked by hand.
 */
#include "framework/ai/AiComponents.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "framework/ai/AiController.h"
#include "framework/ai/CharacterMove.h"
#include "framework/ai/FollowCamera.h"
#include "framework/ai/Joystick.h"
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
    // No reader function here: the controller takes no fields from a template and looks up its
    // Player itself on the first frame.
    registry.Register<AiController>("AiController");
    registry.Register<Character::CharacterMove>("CharacterMove",
                                                [](Character::CharacterMove& m, Stage::FieldReader& f) {
                                                    f.Ref("TrTarget", m.TrTarget);
                                                    m.Speed = f.Float("Speed", m.Speed);
                                                });
    registry.Register<Joystick>("Joystick", [](Joystick& j, Stage::FieldReader& f) {
        f.Ref("joystick", j.joystick);
        j.joystickRadius = f.Float("joystickRadius", j.joystickRadius);
        j.locked = f.Bool("locked", j.locked);
        if (const Stage::FieldReader::Json* area = f.Raw("touchArea")) {
            // Exactly four numbers are accepted: [0, 0, 0.5, 1] gives x 0, y 0, width 0.5 and
            // height 1. Three numbers, or a string among the four, go to Fail and leave the area
            // as it was. The number check comes first because get<float> throws on a string.
            if (area->is_array() && area->size() == 4 &&
                std::all_of(area->begin(), area->end(), [](const auto& v) { return v.is_number(); }))
                j.touchArea = {(*area)[0].get<float>(), (*area)[1].get<float>(), (*area)[2].get<float>(),
                               (*area)[3].get<float>()};
            else
                f.Fail("touchArea", "must be [x, y, width, height]");
        }
    });
    registry.Register<Character::FollowCamera>(
        "FollowCamera",
        [](Character::FollowCamera& c, Stage::FieldReader& f) { f.Ref("TrTarget", c.TrTarget); });
}

}  // namespace TrellEngine::AI

#include "game/RightHitTrigger.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "framework/log/Log.h"
#include "game/ContactTriggers.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"

namespace Mirel {

void RightHitTrigger::OnSetUp() {
    Rigidbody = TakeWeightlessBody(Owner());
}

void RightHitTrigger::OnTriggerEnter2D(Stage::Collider2D& /*other*/) {
    TrellEngine::Log::Info("RightHitTrigger...");
    if (Girl* girl = SceneMgr::Instance()->GirlScript.Get()) girl->TriggerList.push_back(1);
}

}  // namespace Mirel

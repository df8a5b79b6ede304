/*
 * Queues 1 in the girl's contact list when something enters, whatever it is; without a girl the
 * contact is dropped.
 */
#include "game/RightHitTrigger.h"

#include "framework/log/Log.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"

namespace Mirel {

void RightHitTrigger::OnTriggerEnter2D(Stage::Collider2D& /*other*/) {
    TrellEngine::Log::Info("RightHitTrigger...");
    if (Girl* girl = SceneMgr::Instance()->GirlScript.Get()) girl->TriggerList.push_back(1);
}

}  // namespace Mirel

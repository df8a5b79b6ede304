/*
 * Queues -1 in the girl's contact list when something enters, whatever it is; without a girl the
 * contact is dropped.
 */
#include "game/LeftHitTrigger.h"

#include "framework/log/Log.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"

namespace Mirel {

void LeftHitTrigger::OnTriggerEnter2D(Stage::Collider2D& /*other*/) {
    TrellEngine::Log::Info("LeftHitTrigger...");
    if (Girl* girl = SceneMgr::Instance()->GirlScript.Get()) girl->TriggerList.push_back(-1);
}

}  // namespace Mirel

/*
 * Queues code 0 in the girl, which Girl::OnFrame takes as a landing.
 */
#include "game/DropTrigger.h"

#include "framework/log/Log.h"
#include "game/Girl.h"
#include "game/SceneMgr.h"

namespace Mirel {

void DropTrigger::OnTriggerEnter2D(Stage::Collider2D& /*other*/) {
    TrellEngine::Log::Info("DropTrigger...");
    Girl* girl = SceneMgr::Instance()->GirlScript.Get();
    if (!girl) return;
    // DropHandler later measures how far off centre she landed from this transform.
    girl->TrTrigger = &GetTransform();
    girl->TriggerList.push_back(0);
}

}  // namespace Mirel

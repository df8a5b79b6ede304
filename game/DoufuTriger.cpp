/*
 * Takes the girl from the director once, so the director must already hold her.
 */
#include "game/DoufuTriger.h"

#include "game/Girl.h"
#include "game/SceneMgr.h"

namespace Mirel {

void DoufuTriger::OnSetUp() {
    girl = SceneMgr::Instance()->GirlScript;
}

}  // namespace Mirel

/*
 * Loads every sound clip by its resource path into static fields that other classes read directly.
 * Init has to run before the first sound is wanted, because until then the fields hold no clip;
 * GameStart calls it ahead of the first panel.
 */
#include "game/ClipsManager.h"

#include "engine/audio/AudioClip.h"
#include "framework/resources/SResources.h"

namespace Mirel {

namespace {

ClipsManager::Clip LoadClip(const char* path) {
    return TrellEngine::SResources::Load<Stage::AudioClip>(path);
}

}  // namespace

void ClipsManager::Init() {
    GameStartClip = LoadClip("AudioClip/11_GameStart");
    BtnClip = LoadClip("AudioClip/10_ButtonTap");
    JumpClip = LoadClip("AudioClip/1_GirlJump");
    Doufu1Clip = LoadClip("AudioClip/2_TofuBound2");
    Doufu2Clip = LoadClip("AudioClip/2_TofuBound");
    HitClip = LoadClip("AudioClip/4_GirlHit");
    LandClip = LoadClip("AudioClip/5_GirlLand");
    WinClip = LoadClip("AudioClip/9_Celebrate");
    CoinClip = LoadClip("AudioClip/coin");
    PanicClip = LoadClip("AudioClip/GirlPanic");
}

}  // namespace Mirel

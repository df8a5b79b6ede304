#pragma once
// The house-ad flags into the framework's settings; the game's set-up applies them.

#include "app/LumbraFlags.h"
#include "framework/resources/PromoSettings.h"

namespace Lumbra {

/// Puts --promo-url and --promo-game-id, where given, into the house-ad settings.
inline void ApplyPromoSettings(const LumbraFlags& flags) {
    if (flags.promoUrl) TrellEngine::PromoSettings::HostUrl = *flags.promoUrl;
    if (flags.promoGameId) TrellEngine::PromoSettings::GameId = *flags.promoGameId;
}

}  // namespace Lumbra

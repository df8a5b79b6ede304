#pragma once
// The house-ad flags into the framework's settings. Kept apart from the command line, which needs
// the engine only (the samples share it); the game's main applies them.

#include "app/LaunchOptions.h"
#include "framework/resources/PromoSettings.h"

namespace Lumbra {

/// Puts --promo-url and --promo-game-id, where given, into the house-ad settings.
inline void ApplyPromoSettings(const LaunchOptions& launch) {
    if (launch.promoUrl) TrellEngine::PromoSettings::HostUrl = *launch.promoUrl;
    if (launch.promoGameId) TrellEngine::PromoSettings::GameId = *launch.promoGameId;
}

}  // namespace Lumbra

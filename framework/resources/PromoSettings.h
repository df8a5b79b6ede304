#pragma once
// The house ads' settings: the file host's base URL and this app's own seven-digit id on it.
// Their defaults are build settings (CMake cache variables LUMBRA_PROMO_URL and
// LUMBRA_PROMO_GAME_ID); the launch options may override them before the game starts. An empty
// URL turns the house ads off. The id is also the "folder" of the upload form.

#include <string>

#include "engine/core/EngineScoped.h"

namespace TrellEngine {

/// Both belong to the running engine: set them after it starts (the game does in its set-up).
class PromoSettings {
public:
    static inline Stage::EngineScoped<std::string> HostUrl{std::string(LUMBRA_PROMO_URL)};
    static inline Stage::EngineScoped<std::string> GameId{std::string(LUMBRA_PROMO_GAME_ID)};
};

}  // namespace TrellEngine

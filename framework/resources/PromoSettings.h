#pragma once
// The house ads' settings: the file host's base URL and this app's own seven-digit id on it.
// Their defaults are build settings (CMake cache variables LUMBRA_PROMO_URL and
// LUMBRA_PROMO_GAME_ID); the launch options may override them as the game sets up. An empty
// URL turns the house ads off. The id is also the "folder" of the upload form.
//
// The host is outside input: the limits bound what each kind of file may take (bytes, redirects,
// time), how many slots are promoted and how much of the data folder their videos may fill.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/EngineScoped.h"
#include "engine/web/WebLimits.h"

namespace TrellEngine {

/// All belong to the running engine: set them after it starts (the game does in its set-up).
class PromoSettings {
public:
    static inline Stage::EngineScoped<std::string> HostUrl{std::string(LUMBRA_PROMO_URL)};
    static inline Stage::EngineScoped<std::string> GameId{std::string(LUMBRA_PROMO_GAME_ID)};

    /// "AdSlots.txt": one short line a slot (thousands fit; MaxSlots of them are promoted).
    static inline Stage::EngineScoped<Stage::WebLimits> ListLimits{Stage::WebLimits{.maxBytes = 64u << 10}};
    /// A slot's "config.json": one small object.
    static inline Stage::EngineScoped<Stage::WebLimits> ConfigLimits{Stage::WebLimits{.maxBytes = 16u << 10}};
    /// A slot's "video.mp4": a short promotional clip.
    static inline Stage::EngineScoped<Stage::WebLimits> VideoLimits{Stage::WebLimits{.maxBytes = 24u << 20}};
    /// Slots promoted at most; later lines of the list are left out.
    static inline Stage::EngineScoped<std::size_t> MaxSlots{std::size_t{12}};
    /// Bytes all stored house-ad videos may take together in the data folder.
    static inline Stage::EngineScoped<std::uint64_t> FolderMaxBytes{std::uint64_t{96u << 20}};
};

}  // namespace TrellEngine

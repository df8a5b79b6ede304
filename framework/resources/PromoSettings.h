#pragma once
// The house ads' settings: the file host's base URL and this app's own seven-digit id on it.
// Their defaults are build settings (CMake cache variables LUMBRA_PROMO_URL and
// LUMBRA_PROMO_GAME_ID); the launch options may override them before the game starts. An empty
// URL turns the house ads off. The id is also the "folder" of the upload form.
//
// The host is outside input: the limits bound what each kind of file may take (bytes, redirects,
// time), how many slots are promoted and how much of the data folder their videos may fill.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/web/WebLimits.h"

namespace TrellEngine {

class PromoSettings {
public:
    static inline std::string HostUrl = LUMBRA_PROMO_URL;
    static inline std::string GameId = LUMBRA_PROMO_GAME_ID;

    /// "AdSlots.txt": one short line a slot (thousands fit; MaxSlots of them are promoted).
    static inline Stage::WebLimits ListLimits{.maxBytes = 64u << 10};
    /// A slot's "config.json": one small object.
    static inline Stage::WebLimits ConfigLimits{.maxBytes = 16u << 10};
    /// A slot's "video.mp4": a short promotional clip.
    static inline Stage::WebLimits VideoLimits{.maxBytes = 24u << 20};
    /// Slots promoted at most; later lines of the list are left out.
    static inline std::size_t MaxSlots = 12;
    /// Bytes all stored house-ad videos may take together in the data folder.
    static inline std::uint64_t FolderMaxBytes = 96u << 20;
};

}  // namespace TrellEngine

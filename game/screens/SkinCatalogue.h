#pragma once
// SkinCatalogue: the rules of the skin catalogue shared by the shop and the choose screen: which
// ids exist, which are owned, which are left to draw for coins, and what the next purchase costs.

#include <cstdint>
#include <vector>

namespace Mirel {

class SkinCatalogue {
public:
    /// The first id of the random pool; id 0 is owned from the start and id 1 is the video gift.
    static constexpr std::int32_t FirstPoolId = 2;
    static constexpr std::int32_t PriceStep = 150;
    static constexpr std::int32_t PriceBase = 100;

    /// The price of the next purchase with `ownedCount` items owned.
    static std::int32_t Price(std::size_t ownedCount);
    static bool IsOwned(const std::vector<std::int32_t>& owned, std::int32_t id);
    /// The ids of the pool [FirstPoolId, count) not owned yet, in ascending order.
    static std::vector<std::int32_t> LockedInPool(const std::vector<std::int32_t>& owned, std::int32_t count);
};

}  // namespace Mirel

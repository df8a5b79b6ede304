/*
 * Works from the list of owned ids: its length sets the price, and its contents decide which pool
 * ids are still locked.
 */
#include "game/screens/SkinCatalogue.h"

#include <algorithm>

namespace Mirel {

std::int32_t SkinCatalogue::Price(std::size_t ownedCount) {
    return PriceStep * static_cast<std::int32_t>(ownedCount) + PriceBase;
}

bool SkinCatalogue::IsOwned(const std::vector<std::int32_t>& owned, std::int32_t id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

std::vector<std::int32_t> SkinCatalogue::LockedInPool(const std::vector<std::int32_t>& owned,
                                                      std::int32_t count) {
    std::vector<std::int32_t> locked;
    // Ids below FirstPoolId are left out even when not owned; a count at or below it gives an
    // empty list.
    for (std::int32_t id = FirstPoolId; id < count; ++id)
        if (!IsOwned(owned, id)) locked.push_back(id);
    return locked;
}

}  // namespace Mirel

#pragma once
// CoinCredits: coins promised to the player (a result payout, a video reward) that a screen pays
// into the profile once its coin animation has played. A normal quit pays whatever is still
// promised before the profile store's last write, so nothing earned is lost to an early quit.

#include <cstdint>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/EngineScoped.h"
#include "engine/core/Object.h"

namespace Mirel {

class CoinCredits : public Stage::Component {
public:
    /// One promise; `ticket` 0 means no ledger was running and the coins are paid on `Pay` alone.
    struct Credit {
        std::uint64_t ticket = 0;
        std::int32_t coins = 0;
    };

    /// Makes the run's ledger on an object that survives scene loads. Made before the profile
    /// store, its quit call-in comes before the store's final write.
    static void Install();
    /// Records `coins` as owed.
    static Credit Promise(std::int32_t coins);
    /// Adds a promise to the profile's coins, once: false when it was already paid.
    static bool Pay(const Credit& credit);
    /// Pays every open promise; the quit does this.
    static void PayAll();
    /// Coins promised and not yet paid.
    static std::int64_t Owed();

protected:
    void OnApplicationQuit() override { PayAll(); }

private:
    static inline Stage::EngineScoped<Stage::Ref<CoinCredits>> _live;
    std::map<std::uint64_t, std::int32_t> _open;
    std::uint64_t _next = 1;
};

}  // namespace Mirel

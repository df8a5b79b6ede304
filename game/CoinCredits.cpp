/*
 * Keeps promised coins in a ledger on an object of its own. Promise files an amount under a new
 * ticket; Pay and PayAll take tickets out as they add the coins to the profile.
 */
#include "game/CoinCredits.h"

#include "engine/core/SceneObject.h"
#include "game/CommonDate.h"

namespace Mirel {

void CoinCredits::Install() {
    if (_live) return;
    Stage::SceneObject* host = Stage::SceneObject::Create("[CoinCredits]");
    host->KeepAcrossSceneLoads();
    _live = host->AddComponent<CoinCredits>();
}

CoinCredits::Credit CoinCredits::Promise(std::int32_t coins) {
    CoinCredits* ledger = _live.Get();
    if (!ledger) return {0, coins};
    const std::uint64_t ticket = ledger->_next++;
    ledger->_open.emplace(ticket, coins);
    return {ticket, coins};
}

bool CoinCredits::Pay(const Credit& credit) {
    if (credit.ticket != 0) {
        CoinCredits* ledger = _live.Get();
        // Erasing finds nothing when the ticket was already settled, by Pay or by PayAll, so a
        // repeated call adds no coins.
        if (!ledger || ledger->_open.erase(credit.ticket) == 0) return false;
    }
    AddSaturating(CommonDate::UserData.Coin, credit.coins);
    return true;
}

void CoinCredits::PayAll() {
    CoinCredits* ledger = _live.Get();
    if (!ledger) return;
    for (const auto& [ticket, coins] : ledger->_open) AddSaturating(CommonDate::UserData.Coin, coins);
    ledger->_open.clear();
}

std::int64_t CoinCredits::Owed() {
    // Summed in 64 bits, as several 32-bit promises together may exceed 32 bits.
    std::int64_t owed = 0;
    if (const CoinCredits* ledger = _live.Get())
        for (const auto& [ticket, coins] : ledger->_open) owed += coins;
    return owed;
}

}  // namespace Mirel

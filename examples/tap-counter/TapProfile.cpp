/*
 * Keeps the tap count in memory and converts it to and from the profile store's JSON text.
 */
#include "TapProfile.h"

#include <nlohmann/json.hpp>

#include "engine/core/EngineScoped.h"
#include "framework/storage/LocalDataMgr.h"

namespace TapCounter {
namespace {

Stage::EngineScoped<std::int32_t> g_taps{0};

void Store() {
    TrellEngine::LocalDataMgr::JsonData = nlohmann::json{{"Taps", static_cast<std::int32_t>(g_taps)}}.dump();
}

}  // namespace

std::int32_t TapProfile::Taps() {
    return g_taps;
}

std::int32_t TapProfile::AddTap() {
    g_taps = g_taps + 1;
    return g_taps;
}

void TapProfile::Load() {
    TrellEngine::LocalDataMgr::Instance()->Init();
    // With exceptions off, malformed text yields a discarded value, which fails is_object and so
    // gives 0 taps.
    const auto json = nlohmann::json::parse(TrellEngine::LocalDataMgr::JsonData.Value(), nullptr, false);
    const bool good = json.is_object() && json.contains("Taps") && json["Taps"].is_number_integer();
    g_taps = good ? json["Taps"].get<std::int32_t>() : 0;
    // Set last, so Store is not installed until g_taps holds the kept count.
    TrellEngine::LocalDataMgr::UpdateAction = &Store;
}

}  // namespace TapCounter

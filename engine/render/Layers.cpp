/*
 * Translates between layer numbers and names by scanning one fixed table, so a pair added there
 * works in both directions.
 */
#include "engine/render/Layers.h"

#include <array>

namespace Stage::Layers {
namespace {

struct Named {
    int layer;
    const char* name;
};
constexpr std::array<Named, 5> kNames{{
    {Default, "Default"},
    {TransparentFX, "TransparentFX"},
    {IgnoreRaycast, "Ignore Raycast"},
    {Water, "Water"},
    {UI, "UI"},
}};

}  // namespace

// The match is exact, case and spaces included: "Ignore Raycast" gives 2, "IgnoreRaycast" gives
// -1.
int NameToLayer(const std::string& name) {
    for (const Named& n : kNames)
        if (name == n.name) return n.layer;
    return -1;
}

std::string LayerToName(int layer) {
    for (const Named& n : kNames)
        if (layer == n.layer) return n.name;
    return "";
}

}  // namespace Stage::Layers

#pragma once
// Layers: the scene object layers cameras cull by. Layer 5 is the UI.

#include <cstdint>
#include <string>

namespace Stage::Layers {

constexpr int Default = 0;
constexpr int TransparentFX = 1;
constexpr int IgnoreRaycast = 2;
constexpr int Water = 4;
constexpr int UI = 5;
constexpr int Count = 32;

constexpr std::uint32_t Mask(int layer) {
    return layer >= 0 && layer < Count ? 1u << layer : 0u;
}
constexpr std::uint32_t Everything = 0xffffffffu;

/// The layer named `name` ("Default", "UI", ...), or -1.
int NameToLayer(const std::string& name);
/// The name of `layer`, or "" for an unnamed one.
std::string LayerToName(int layer);

}  // namespace Stage::Layers

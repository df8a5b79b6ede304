/*
 * Recolours a text mesh by height, from bottomColor at its lowest vertex to topColor at its
 * highest. The range spans the whole mesh, so several lines share one gradient.
 */
#include "framework/ui/STextGradient.h"

#include <cmath>
#include <cstdint>

namespace TrellEngine::UI {
namespace {

std::uint8_t ToByte(float channel) {
    const float clamped = channel < 0 ? 0 : (channel > 1 ? 1 : channel);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

// Interpolation on 8-bit channels, cut towards zero as 8-bit colours are.
float Lerp8(float from, float to, float t) {
    const float a = ToByte(from), b = ToByte(to);
    // From 0 to 1 at t = 0.5 gives 127.5, cut to 127, so the result is about 0.498.
    return static_cast<float>(static_cast<std::uint8_t>(a + (b - a) * t)) / 255.0f;
}

}  // namespace

void STextGradient::ModifyMesh(Stage::DrawMesh& mesh) {
    // The scan below starts from vertex 0, which an empty mesh lacks.
    if (mesh.vertices.empty()) return;
    float bottom = mesh.vertices[0].position.y;
    float top = bottom;
    for (std::size_t i = 1; i < mesh.vertices.size(); ++i) {
        const float y = mesh.vertices[i].position.y;
        if (y > top)
            top = y;
        else if (y < bottom)
            bottom = y;
    }
    const float height = top - bottom;
    for (Stage::DrawVertex& v : mesh.vertices) {
        // A mesh without height would divide by zero; it gets topColor throughout.
        const float t = height > 0 ? (v.position.y - bottom) / height : 1.0f;
        v.color = {Lerp8(bottomColor.r, topColor.r, t), Lerp8(bottomColor.g, topColor.g, t),
                   Lerp8(bottomColor.b, topColor.b, t), Lerp8(bottomColor.a, topColor.a, t)};
    }
}

}  // namespace TrellEngine::UI

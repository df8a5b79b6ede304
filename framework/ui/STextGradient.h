#pragma once
// STextGradient: a mesh modifier that colours a text (or any graphic) from bottomColor at its
// lowest vertex to topColor at its highest, per 8-bit channel.

#include "engine/core/Math.h"
#include "engine/ui/MeshModifier.h"

namespace TrellEngine::UI {

class STextGradient : public Stage::MeshModifier {
public:
    Stage::Color topColor = Stage::Color::White();
    Stage::Color bottomColor = Stage::Color::Black();

    /// An empty mesh stays as it is; a flat one (all vertices at one height) takes topColor.
    void ModifyMesh(Stage::DrawMesh& mesh) override;
};

}  // namespace TrellEngine::UI

#pragma once
// Shadow: a mesh modifier that draws a copy of the graphic's mesh, offset and in one colour,
// beneath it.

#include "engine/core/Math.h"
#include "engine/ui/MeshModifier.h"

namespace Stage {

class Shadow : public MeshModifier {
public:
    Color EffectColor() const { return _color; }
    void SetEffectColor(Color color) { _color = color; }
    /// Offset of the copy in local units; (1, -1) is down and right.
    Vec2 EffectDistance() const { return _distance; }
    void SetEffectDistance(Vec2 distance) { _distance = distance; }
    /// Multiply the copy's alpha by each vertex's own alpha (fading text fades its shadow).
    bool UseGraphicAlpha() const { return _useGraphicAlpha; }
    void SetUseGraphicAlpha(bool use) { _useGraphicAlpha = use; }

    void ModifyMesh(DrawMesh& mesh) override;

protected:
    /// Prepends one offset copy of `original`'s triangles to `mesh`.
    void AddCopy(DrawMesh& mesh, const DrawMesh& original, Vec2 offset) const;

private:
    Color _color{0, 0, 0, 0.5f};
    Vec2 _distance{1, -1};
    bool _useGraphicAlpha = true;
};

}  // namespace Stage

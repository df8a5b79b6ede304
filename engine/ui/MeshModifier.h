#pragma once
// MeshModifier: a component beside a graphic that changes the graphic's mesh before it is drawn
// (shadows, outlines, gradients). Modifiers run in component order, each on the result of the one
// before, every time the mesh is built (once per frame and camera).

#include "engine/core/Component.h"
#include "engine/render/DrawMesh.h"

namespace Stage {

class MeshModifier : public Component {
public:
    /// `mesh` is in the graphic's local units; vertices, colours and triangles may all change.
    /// Must not change the scene graph. Disabled modifiers are skipped.
    virtual void ModifyMesh(DrawMesh& mesh) = 0;
};

}  // namespace Stage

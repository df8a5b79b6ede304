/*
 * Turns a template into live objects: Build makes the tree under the parent, then Finish completes
 * it.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/internal/TreeBuilder.h"

namespace Stage {

SceneObject* Instantiate(const Template& source, SceneObject* parent) {
    TreeBuilder builder("Template " + source.ResourcePath());
    SceneObject* root = builder.Build(source.Root(), parent);
    builder.Finish();
    return root;
}

}  // namespace Stage

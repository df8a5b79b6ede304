#pragma once
// Instantiate: makes a template's object tree in the running engine.

#include "engine/assets/Template.h"

namespace Stage {

class SceneObject;

/// Builds the template's tree under `parent` (null: a root of the active scene) with the
/// template's transform as the root's local placement, and gives the root exactly the template's
/// name. Nothing sets up while the tree is being built: object references are bound first, then
/// the root takes the template's active flag, which delivers set-up and enable in hierarchy
/// order. The parent (or the scene) owns the result.
SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

}  // namespace Stage

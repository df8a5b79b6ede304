/*
 * Hands out a scene's roots as a copied list of non-owning pointers; the destructor is defaulted
 * here, where SceneObject is complete.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace Stage {

Scene::Scene(std::string name, bool persistent) : _persistent(persistent) {
    SetName(std::move(name));
}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots) roots.push_back(root.get());
    return roots;
}

}  // namespace Stage

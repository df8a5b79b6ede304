#pragma once
// Type look-ups over the loaded scenes (kept out of Engine.h's body for readability).

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Stage {

template <class T>
std::vector<T*> Engine::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    for (Scene* scene : Scenes())
        for (SceneObject* root : scene->Roots())
            for (T* t : root->GetAllInDescendants<T>(includeInactive))
                if (IsLive(t)) out.push_back(t);
    return out;
}

template <class T>
T* Engine::FindFirst(bool includeInactive) const {
    for (Scene* scene : Scenes())
        for (SceneObject* root : scene->Roots())
            if (T* t = root->GetInDescendants<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace Stage

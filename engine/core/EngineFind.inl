#pragma once
// Type look-ups over the loaded scenes (kept out of Engine.h's body for readability), answered by
// the engine's type registry.

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace Stage {

template <class T>
std::vector<T*> Engine::FindAll(bool includeInactive) const {
    return _types->All<T>(*this, includeInactive);
}

template <class T>
T* Engine::FindFirst(bool includeInactive) const {
    return _types->First<T>(*this, includeInactive);
}

}  // namespace Stage

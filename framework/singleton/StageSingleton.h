#pragma once
// StageSingleton<T>: the base of every manager component. `T::Instance()` finds the live instance,
// adopts an active one placed in a scene, or creates one on a new object named "[T]" that
// survives scene loads. A second instance that wakes while one is live removes its object.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineScoped.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "framework/log/Log.h"
#include "framework/singleton/StageSingleBuffer.h"

namespace TrellEngine {

template <class T>
class StageSingleton : public Stage::Component {
public:
    /// Never null.
    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        if (T* found = Stage::Engine::Current().FindFirst<T>()) {
            _instance = found;
            return found;
        }
        std::string name = "[";
        name += Stage::SimpleTypeName<T>();
        name += "]";
        auto* object = Stage::SceneObject::Create(name);
        T* created = object->AddComponent<T>();
        _instance = created;
        return created;
    }

protected:
    /// The base set-up; subclasses that override OnSetUp call it first (or, like a scene-bound
    /// director, deliberately not).
    void OnSetUp() override {
        Log::Critical(std::string(Stage::SimpleTypeName<T>()) + " Awake...");
        Owner().KeepAcrossSceneLoads();
        if (!_instance)
            _instance = static_cast<T*>(this);
        else if (_instance.Get() != this)
            Stage::Destroy(&Owner());
        StageSingleBuffer::AddSingle(this);
    }

    static inline Stage::EngineScoped<Stage::Ref<T>> _instance;
};

/// The persistent host object of the static utilities (their waiting routines, attached objects).
class CommonSingleton : public StageSingleton<CommonSingleton> {};

/// A lazily made plain object, one per running engine (gone with it).
template <class T>
class CSharperSingleton {
public:
    static T* Instance() { return &Stage::Engine::Current().Module<Held>().value; }

private:
    struct Held : Stage::EngineModule {
        explicit Held(Stage::Engine& /*engine*/) {}
        T value{};
    };
};

}  // namespace TrellEngine

#pragma once
// Object: the base of everything that lives in a scene (scene objects, components) and of loaded
// assets. Ref<T>: a non-owning handle that reads as empty once its object is gone.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/TypeName.h"

namespace Stage {

class Object;

/// Shared between an object and every Ref to it; outlives the object.
struct Liveness {
    Object* object = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::uint64_t InstanceId() const { return _instanceId; }

    /// True between Destroy() and the end of the frame that removes the object.
    bool IsMarkedForDestruction() const { return _marked; }

    /// "Name (Kind)", the text form used in logs.
    virtual std::string ToString() const;
    /// The simple class name of the most derived type.
    virtual std::string KindName() const;

    const std::shared_ptr<Liveness>& LivenessToken() const { return _life; }

protected:
    /// Handles go empty from here on; the object itself is deleted by its owner.
    void MarkDead() { _life->object = nullptr; }
    void MarkForDestruction() { _marked = true; }

private:
    friend class Engine;
    std::shared_ptr<Liveness> _life;
    std::string _name;
    std::uint64_t _instanceId;
    bool _marked = false;
};

namespace detail {
[[noreturn]] void ThrowEmptyRef(std::string_view typeName);
}

/// Non-owning handle. Empty when default-made, made from null, or once the object was destroyed
/// (at the end of the frame of its Destroy). Cheap to copy. Reaching through an empty handle
/// (-> or *) raises NullReferenceError naming T; Get() answers null instead.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object) {
        if (object) _life = static_cast<const Object*>(object)->LivenessToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life && _life->object ? _ptr : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsLive() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    /// The object; raises NullReferenceError when the handle is empty.
    T& Checked() const {
        T* object = Get();
        if (object == nullptr) detail::ThrowEmptyRef(SimpleTypeName<T>());
        return *object;
    }

private:
    std::shared_ptr<Liveness> _life;
    T* _ptr = nullptr;
};

/// Whether the object exists and was not yet removed.
inline bool IsLive(const Object* object) {
    return object && object->LivenessToken()->object;
}

}  // namespace Stage

#pragma once
// IFsm<T>: a state machine owned by an object of type T, as its states and its users see it.
//
// Lifecycle: made by FsmManager::CreateFsm with its states (each state's OnInit runs there); idle
// until Start enters a first state; ChangeState leaves the current state and enters another, the
// state's time starting again at 0; Update adds the elapsed game time to the state's time and
// updates the current state; FireEvent hands an event to the current state's handlers (ignored
// while not running); Shutdown (by the registry) leaves the current state, destroys every state
// and drops the data, after which the machine is destroyed and refuses Start and ChangeState.
// Misuse (unknown state, starting twice, changing before starting, a bad data name) raises
// Stage::InvalidOperationError or Stage::ArgumentError.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/velt/Type.h"
#include "framework/velt/Variable.h"

namespace VeltEngine::Fsm {

template <class T>
class FsmState;

template <class T>
class IFsm {
public:
    virtual ~IFsm() = default;

    virtual const std::string& Name() const = 0;
    /// The owner; not owned. Null once the machine is destroyed.
    virtual T* Owner() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    /// Null while not running.
    virtual FsmState<T>* CurrentState() const = 0;
    virtual float CurrentStateTime() const = 0;

    virtual void ChangeState(const Type* stateType) = 0;
    virtual void Start(const Type* stateType) = 0;
    virtual bool HasState(const Type* stateType) const = 0;
    virtual FsmState<T>* GetState(const Type* stateType) const = 0;
    virtual std::vector<FsmState<T>*> GetAllStates() const = 0;

    virtual void FireEvent(const std::any& sender, int eventId) = 0;
    virtual void FireEvent(const std::any& sender, int eventId, const std::any& userData) = 0;

    virtual bool HasData(const std::string& name) const = 0;
    /// The data under `name`, or null.
    virtual std::shared_ptr<Variable<>> GetData(const std::string& name) const = 0;
    /// Stores (or replaces) the data under `name`; null data removes it.
    virtual void SetData(const std::string& name, std::shared_ptr<Variable<>> data) = 0;
    virtual bool RemoveData(const std::string& name) = 0;

    template <class TState>
    void ChangeState() {
        ChangeState(&TypeOf<TState>());
    }
    template <class TState>
    void Start() {
        Start(&TypeOf<TState>());
    }
    template <class TState>
    bool HasState() const {
        return HasState(&TypeOf<TState>());
    }
    /// The state of kind TState, or null.
    template <class TState>
    TState* GetState() const {
        return dynamic_cast<TState*>(GetState(&TypeOf<TState>()));
    }
    /// The data under `name` when it is a TData, else null.
    template <class TData>
    std::shared_ptr<TData> GetData(const std::string& name) const {
        return std::dynamic_pointer_cast<TData>(GetData(name));
    }
    template <class TData>
    void SetData(const std::string& name, std::shared_ptr<TData> data) {
        SetData(name, std::shared_ptr<Variable<>>(std::move(data)));
    }

protected:
    IFsm() = default;
};

}  // namespace VeltEngine::Fsm

/*
 * Holds one state object per class and tracks which of them is current. Two unrelated bases give
 * two views of the same machine: FsmBase lets the registry keep machines of any owner type
 * together, while IFsm<T> is what states and typed callers receive. States are looked up by a Type
 * pointer, and a non-null current state doubles as the running flag. Named data belongs to the
 * machine rather than to a state, so its states can share values through it.
 */
#pragma once
// Fsm<T>: the state machine of an owner of type T; see IFsm.h for its lifecycle. The registry
// (FsmManager) makes, updates and shuts machines down.

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Errors.h"
#include "framework/velt/FsmBase.h"
#include "framework/velt/FsmState.h"

namespace VeltEngine::Fsm {

template <class T>
class Fsm final : public FsmBase, public IFsm<T> {
public:
    using StateList = std::vector<std::shared_ptr<FsmState<T>>>;

    /// Raises Stage::ArgumentError for a null owner, no states, a null state or two states of
    /// one kind. Each state's OnInit runs here.
    static std::shared_ptr<Fsm> Create(std::string name, T* owner, StateList states);

    // FsmBase::Name is not virtual, so this override satisfies IFsm<T> by forwarding; without the
    // qualifier it would call itself forever.
    const std::string& Name() const override { return FsmBase::Name(); }
    T* Owner() const override { return m_Owner; }
    const Type& OwnerType() const override { return TypeOf<T>(); }
    int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
    bool IsRunning() const override { return m_CurrentState != nullptr; }
    bool IsDestroyed() const override { return m_IsDestroyed; }
    FsmState<T>* CurrentState() const override { return m_CurrentState.get(); }
    std::string CurrentStateName() const override {
        // FsmState is polymorphic, so typeid on the dereferenced pointer yields the concrete
        // subclass; the null test must come before that dereference.
        return m_CurrentState ? ReadableTypeName(typeid(*m_CurrentState)) : std::string();
    }
    float CurrentStateTime() const override { return m_CurrentStateTime; }

    void Start(const Type* stateType) override;
    void ChangeState(const Type* stateType) override;
    bool HasState(const Type* stateType) const override { return Find(stateType) != nullptr; }
    // The raw pointer is borrowed: ownership stays with the shared_ptr, so callers must not delete
    // it.
    FsmState<T>* GetState(const Type* stateType) const override { return Find(stateType).get(); }
    std::vector<FsmState<T>*> GetAllStates() const override;
    using IFsm<T>::ChangeState;
    using IFsm<T>::Start;
    using IFsm<T>::HasState;
    using IFsm<T>::GetState;

    // Handlers receive an empty std::any as user data here, so one that casts it must allow for no
    // value.
    void FireEvent(const std::any& sender, int eventId) override { FireEvent(sender, eventId, {}); }
    void FireEvent(const std::any& sender, int eventId, const std::any& userData) override;

    bool HasData(const std::string& name) const override;
    std::shared_ptr<Variable<>> GetData(const std::string& name) const override;
    void SetData(const std::string& name, std::shared_ptr<Variable<>> data) override;
    bool RemoveData(const std::string& name) override;
    using IFsm<T>::GetData;
    using IFsm<T>::SetData;

    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

private:
    Fsm(std::string name, T* owner) : FsmBase(std::move(name)), m_Owner(owner) {}
    std::shared_ptr<FsmState<T>> Find(const Type* stateType) const;
    std::shared_ptr<FsmState<T>> Require(const Type* stateType) const;
    void Enter(std::shared_ptr<FsmState<T>> state);
    static void CheckName(const std::string& name) {
        if (name.empty()) throw Stage::ArgumentError("Data name is invalid.");
    }

    T* m_Owner;
    // Iteration follows type_index order, which is unrelated to the order the states were given
    // in.
    std::map<std::type_index, std::shared_ptr<FsmState<T>>> m_States;
    std::vector<std::shared_ptr<FsmState<T>>> m_StateOrder;  // as given, for GetAllStates
    std::map<std::string, std::shared_ptr<Variable<>>> m_Datas;
    std::shared_ptr<FsmState<T>> m_CurrentState;
    float m_CurrentStateTime = 0;
    bool m_IsDestroyed = false;
};

}  // namespace VeltEngine::Fsm

#include "framework/velt/Fsm.inl"

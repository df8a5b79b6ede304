// Fsm<T>'s operations (included by Fsm.h).

namespace VeltEngine::Fsm {

template <class T>
std::shared_ptr<Fsm<T>> Fsm<T>::Create(std::string name, T* owner, StateList states) {
    if (!owner) throw Stage::ArgumentError("FSM owner is invalid.");
    if (states.empty()) throw Stage::ArgumentError("FSM states is invalid.");
    std::shared_ptr<Fsm> fsm(new Fsm(std::move(name), owner));
    for (auto& state : states) {
        if (!state) throw Stage::ArgumentError("FSM states is invalid.");
        const std::type_index kind(typeid(*state));
        if (!fsm->m_States.emplace(kind, state).second)
            throw Stage::ArgumentError("FSM '" + fsm->Name() + "' state '" +
                                       ReadableTypeName(typeid(*state)) + "' is already exist.");
        fsm->m_StateOrder.push_back(state);
    }
    for (auto& state : fsm->m_StateOrder) state->OnInit(*fsm);
    return fsm;
}

template <class T>
std::shared_ptr<FsmState<T>> Fsm<T>::Find(const Type* stateType) const {
    if (!stateType) throw Stage::ArgumentError("State type is invalid.");
    auto found = m_States.find(stateType->Index());
    return found == m_States.end() ? nullptr : found->second;
}

template <class T>
std::shared_ptr<FsmState<T>> Fsm<T>::Require(const Type* stateType) const {
    if (m_IsDestroyed) throw Stage::InvalidOperationError("FSM '" + Name() + "' is destroyed.");
    std::shared_ptr<FsmState<T>> state = Find(stateType);
    if (!state)
        throw Stage::InvalidOperationError("FSM '" + Name() + "' can not find state '" +
                                           stateType->FullName() + "'.");
    return state;
}

template <class T>
void Fsm<T>::Enter(std::shared_ptr<FsmState<T>> state) {
    m_CurrentState = std::move(state);
    m_CurrentStateTime = 0;
    // Held while it runs: the hook may change the state again or shut the machine down.
    std::shared_ptr<FsmState<T>> entered = m_CurrentState;
    entered->OnEnter(*this);
}

template <class T>
void Fsm<T>::Start(const Type* stateType) {
    if (IsRunning())
        throw Stage::InvalidOperationError("FSM '" + Name() + "' is running, can not start again.");
    Enter(Require(stateType));
}

template <class T>
void Fsm<T>::ChangeState(const Type* stateType) {
    std::shared_ptr<FsmState<T>> next = Require(stateType);
    if (!m_CurrentState)
        throw Stage::InvalidOperationError("FSM '" + Name() + "' is not running, can not change state.");
    std::shared_ptr<FsmState<T>> leaving = m_CurrentState;
    leaving->OnLeave(*this, false);
    if (m_IsDestroyed) return;  // the leave hook shut the machine down
    Enter(std::move(next));
}

template <class T>
std::vector<FsmState<T>*> Fsm<T>::GetAllStates() const {
    std::vector<FsmState<T>*> all;
    for (const auto& state : m_StateOrder) all.push_back(state.get());
    return all;
}

template <class T>
void Fsm<T>::FireEvent(const std::any& sender, int eventId, const std::any& userData) {
    if (!m_CurrentState) return;
    std::shared_ptr<FsmState<T>> current = m_CurrentState;
    current->OnEvent(*this, sender, eventId, userData);
}

template <class T>
bool Fsm<T>::HasData(const std::string& name) const {
    CheckName(name);
    return m_Datas.contains(name);
}

template <class T>
std::shared_ptr<Variable<>> Fsm<T>::GetData(const std::string& name) const {
    CheckName(name);
    auto found = m_Datas.find(name);
    return found == m_Datas.end() ? nullptr : found->second;
}

template <class T>
void Fsm<T>::SetData(const std::string& name, std::shared_ptr<Variable<>> data) {
    CheckName(name);
    if (!data) {
        m_Datas.erase(name);
        return;
    }
    m_Datas[name] = std::move(data);
}

template <class T>
bool Fsm<T>::RemoveData(const std::string& name) {
    CheckName(name);
    return m_Datas.erase(name) > 0;
}

template <class T>
void Fsm<T>::Update(float elapseSeconds, float realElapseSeconds) {
    if (!m_CurrentState) return;
    // Both held while the hook runs: it may change the state or destroy the machine.
    std::shared_ptr<FsmBase> self = shared_from_this();
    std::shared_ptr<FsmState<T>> current = m_CurrentState;
    m_CurrentStateTime += elapseSeconds;
    current->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

template <class T>
void Fsm<T>::Shutdown() {
    if (m_IsDestroyed) return;
    std::shared_ptr<FsmBase> self = shared_from_this();
    m_IsDestroyed = true;
    if (std::shared_ptr<FsmState<T>> current = std::move(m_CurrentState)) current->OnLeave(*this, true);
    const StateList states = std::move(m_StateOrder);
    m_States.clear();
    for (const auto& state : states) state->OnDestroy(*this);
    m_Datas.clear();
    m_CurrentStateTime = 0;
    m_Owner = nullptr;
}

}  // namespace VeltEngine::Fsm

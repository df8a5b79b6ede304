#pragma once
// FsmState<T>: one state of a machine owned by a T. Subclasses override the hooks and may subscribe
// handlers to numbered events; the machine calls the hooks on its owner's thread.

#include <any>
#include <map>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Errors.h"
#include "framework/velt/IFsm.h"

namespace VeltEngine::Fsm {

template <class T>
class Fsm;

/// A handler of a numbered event: the machine, the sender and the user data.
template <class T>
using FsmEventHandler = Stage::Delegate<IFsm<T>&, const std::any&, const std::any&>;

template <class T>
class FsmState {
public:
    virtual ~FsmState() = default;
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;

    /// Delivers an event to this state's handlers for `eventId`, in the order they subscribed.
    void OnEvent(IFsm<T>& fsm, const std::any& sender, int eventId, const std::any& userData) {
        auto found = m_EventHandlers.find(eventId);
        if (found == m_EventHandlers.end()) return;
        // A copy: a handler may subscribe or unsubscribe while the others are called.
        const std::vector<FsmEventHandler<T>> handlers = found->second;
        for (const auto& handler : handlers) handler(fsm, sender, userData);
    }

protected:
    FsmState() = default;

    virtual void OnInit(IFsm<T>& fsm) { (void)fsm; }
    virtual void OnEnter(IFsm<T>& fsm) { (void)fsm; }
    virtual void OnUpdate(IFsm<T>& fsm, float elapseSeconds, float realElapseSeconds) {
        (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
    }
    virtual void OnLeave(IFsm<T>& fsm, bool isShutdown) { (void)fsm, (void)isShutdown; }
    /// Drops the event handlers; an override calls it.
    virtual void OnDestroy(IFsm<T>& fsm) {
        (void)fsm;
        m_EventHandlers.clear();
    }

    /// Raises Stage::ArgumentError for a null handler.
    void SubscribeEvent(int eventId, FsmEventHandler<T> handler) {
        if (!handler) throw Stage::ArgumentError("Event handler is invalid.");
        m_EventHandlers[eventId].push_back(std::move(handler));
    }
    /// Removes the first handler equal to `handler`.
    void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
        if (!handler) throw Stage::ArgumentError("Event handler is invalid.");
        auto found = m_EventHandlers.find(eventId);
        if (found == m_EventHandlers.end()) return;
        auto& list = found->second;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == handler) {
                list.erase(it);
                break;
            }
        if (list.empty()) m_EventHandlers.erase(found);
    }
    template <class TState>
    void ChangeState(IFsm<T>& fsm) {
        fsm.template ChangeState<TState>();
    }
    void ChangeState(IFsm<T>& fsm, const Type* stateType) { fsm.ChangeState(stateType); }

private:
    friend class Fsm<T>;
    std::map<int, std::vector<FsmEventHandler<T>>> m_EventHandlers;
};

}  // namespace VeltEngine::Fsm

#pragma once
// FsmBase: what the registry knows of every state machine, whatever its owner's type. Machines are
// shared: the registry holds them, callers may keep them; a machine shut down reports IsDestroyed
// and refuses further use.

#include <memory>
#include <string>

#include "framework/velt/Type.h"

namespace VeltEngine::Fsm {

class FsmBase : public std::enable_shared_from_this<FsmBase> {
public:
    explicit FsmBase(std::string name) : m_Name(std::move(name)) {}
    virtual ~FsmBase() = default;
    FsmBase(const FsmBase&) = delete;
    FsmBase& operator=(const FsmBase&) = delete;

    const std::string& Name() const { return m_Name; }
    virtual const Type& OwnerType() const = 0;
    virtual int FsmStateCount() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsDestroyed() const = 0;
    /// The current state's type name, or "" while not running.
    virtual std::string CurrentStateName() const = 0;
    virtual float CurrentStateTime() const = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;

private:
    const std::string m_Name;
};

}  // namespace VeltEngine::Fsm

#pragma once
// IFsmManager: the state-machine registry's untyped face; FsmManager adds the typed operations.
// Look-ups by owner type raise Stage::ArgumentError "Owner type is invalid." for an absent type;
// destroying an absent machine raises "FSM is invalid.".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/velt/FsmBase.h"

namespace VeltEngine::Fsm {

class IFsmManager {
public:
    virtual ~IFsmManager() = default;

    virtual int Count() const = 0;
    virtual bool HasFsm(const Type* ownerType) const = 0;
    virtual bool HasFsm(const Type* ownerType, std::string_view name) const = 0;
    /// The machine, or null.
    virtual std::shared_ptr<FsmBase> GetFsm(const Type* ownerType) const = 0;
    virtual std::shared_ptr<FsmBase> GetFsm(const Type* ownerType, std::string_view name) const = 0;
    /// Every registered machine, by full name.
    virtual std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const = 0;
    /// Shuts the machine down and unregisters it; false when none is registered under the name.
    virtual bool DestroyFsm(const Type* ownerType) = 0;
    virtual bool DestroyFsm(const Type* ownerType, std::string_view name) = 0;
    virtual bool DestroyFsm(const FsmBase* fsm) = 0;
    /// Updates every machine registered when the pass starts and not destroyed when reached.
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    /// Shuts every machine down and empties the registry.
    virtual void Shutdown() = 0;

protected:
    IFsmManager() = default;
};

}  // namespace VeltEngine::Fsm

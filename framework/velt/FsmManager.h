#pragma once
// FsmManager: keeps every state machine under a unique full name (the owner type's full name, or
// "{type}.{name}"), updates them once per tick over a snapshot, and shuts them down. Everything
// runs on one thread; machines created or destroyed during an update do not disturb the pass.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/velt/Fsm.h"
#include "framework/velt/IFsmManager.h"
#include "framework/velt/Utility.h"

namespace VeltEngine::Fsm {

class FsmManager : public IFsmManager {
public:
    FsmManager() = default;
    ~FsmManager() override { Shutdown(); }
    FsmManager(const FsmManager&) = delete;
    FsmManager& operator=(const FsmManager&) = delete;

    int Count() const override { return static_cast<int>(m_Fsms.size()); }
    bool HasFsm(const Type* ownerType) const override { return HasFsm(ownerType, ""); }
    bool HasFsm(const Type* ownerType, std::string_view name) const override;
    std::shared_ptr<FsmBase> GetFsm(const Type* ownerType) const override { return GetFsm(ownerType, ""); }
    std::shared_ptr<FsmBase> GetFsm(const Type* ownerType, std::string_view name) const override;
    std::vector<std::shared_ptr<FsmBase>> GetAllFsms() const override;
    bool DestroyFsm(const Type* ownerType) override { return DestroyFsm(ownerType, ""); }
    bool DestroyFsm(const Type* ownerType, std::string_view name) override;
    bool DestroyFsm(const FsmBase* fsm) override;
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    template <class T>
    bool HasFsm(std::string_view name = "") const {
        return HasFsm(&TypeOf<T>(), name);
    }
    /// The machine of owner type T under `name`, or null.
    template <class T>
    std::shared_ptr<IFsm<T>> GetFsm(std::string_view name = "") const {
        return std::dynamic_pointer_cast<Fsm<T>>(GetFsm(&TypeOf<T>(), name));
    }
    /// Makes and registers a machine. Raises Stage::InvalidOperationError when one is already
    /// registered under the same full name, and Stage::ArgumentError for a null owner or bad
    /// states (see Fsm::Create); the registry is unchanged then.
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(T* owner, typename Fsm<T>::StateList states) {
        return CreateFsm<T>("", owner, std::move(states));
    }
    template <class T>
    std::shared_ptr<IFsm<T>> CreateFsm(const std::string& name, T* owner, typename Fsm<T>::StateList states) {
        std::string fullName = Utility::Text::GetFullName(&TypeOf<T>(), name);
        if (m_Fsms.contains(fullName))
            throw Stage::InvalidOperationError("Already exist FSM '" + fullName + "'.");
        std::shared_ptr<Fsm<T>> fsm = Fsm<T>::Create(name, owner, std::move(states));
        m_Fsms.emplace(std::move(fullName), fsm);
        return fsm;
    }
    template <class T>
    bool DestroyFsm(std::string_view name = "") {
        return DestroyFsm(&TypeOf<T>(), name);
    }
    template <class T>
    bool DestroyFsm(const std::shared_ptr<IFsm<T>>& fsm) {
        return DestroyFsm(dynamic_cast<const FsmBase*>(fsm.get()));
    }

private:
    static const Type* CheckOwner(const Type* ownerType);
    bool DestroyByFullName(const std::string& fullName);

    std::map<std::string, std::shared_ptr<FsmBase>, std::less<>> m_Fsms;
    std::vector<std::shared_ptr<FsmBase>> m_TempFsms;
};

}  // namespace VeltEngine::Fsm

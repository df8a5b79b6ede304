#include "framework/velt/FsmManager.h"

#include "engine/core/Errors.h"

namespace VeltEngine::Fsm {

const Type* FsmManager::CheckOwner(const Type* ownerType) {
    if (!ownerType) throw Stage::ArgumentError("Owner type is invalid.");
    return ownerType;
}

bool FsmManager::HasFsm(const Type* ownerType, std::string_view name) const {
    return m_Fsms.contains(Utility::Text::GetFullName(CheckOwner(ownerType), name));
}

std::shared_ptr<FsmBase> FsmManager::GetFsm(const Type* ownerType, std::string_view name) const {
    auto found = m_Fsms.find(Utility::Text::GetFullName(CheckOwner(ownerType), name));
    return found == m_Fsms.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<FsmBase>> FsmManager::GetAllFsms() const {
    std::vector<std::shared_ptr<FsmBase>> all;
    all.reserve(m_Fsms.size());
    for (const auto& [name, fsm] : m_Fsms) all.push_back(fsm);
    return all;
}

bool FsmManager::DestroyFsm(const Type* ownerType, std::string_view name) {
    return DestroyByFullName(Utility::Text::GetFullName(CheckOwner(ownerType), name));
}

bool FsmManager::DestroyFsm(const FsmBase* fsm) {
    if (!fsm) throw Stage::ArgumentError("FSM is invalid.");
    return DestroyByFullName(Utility::Text::GetFullName(&fsm->OwnerType(), fsm->Name()));
}

bool FsmManager::DestroyByFullName(const std::string& fullName) {
    auto found = m_Fsms.find(fullName);
    if (found == m_Fsms.end()) return false;
    // Unregistered first and held here: its shutdown hooks may reach the registry again.
    std::shared_ptr<FsmBase> fsm = found->second;
    m_Fsms.erase(found);
    fsm->Shutdown();
    return true;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    m_TempFsms.clear();
    if (m_Fsms.empty()) return;
    for (const auto& [name, fsm] : m_Fsms) m_TempFsms.push_back(fsm);
    // Indexed with a held copy: an update may destroy machines, shut the registry down (which
    // empties the snapshot) or even start a nested pass.
    for (std::size_t i = 0; i < m_TempFsms.size(); ++i) {
        std::shared_ptr<FsmBase> fsm = m_TempFsms[i];
        if (fsm->IsDestroyed()) continue;
        fsm->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmManager::Shutdown() {
    // Moved out first: a machine's shutdown hooks may reach the registry.
    std::map<std::string, std::shared_ptr<FsmBase>, std::less<>> fsms = std::move(m_Fsms);
    m_Fsms.clear();
    m_TempFsms.clear();
    for (const auto& [name, fsm] : fsms) fsm->Shutdown();
}

}  // namespace VeltEngine::Fsm

#pragma once
// STabButtonGroup: every tab button made so far; pressing one resets the pictures of its group.
// The list only grows until Clear.

#include <cstdint>
#include <vector>

#include "engine/core/EngineScoped.h"
#include "engine/core/Object.h"

namespace TrellEngine::UI {

class STabButton;

class STabButtonGroup {
public:
    static inline Stage::EngineScoped<std::vector<Stage::Ref<STabButton>>> _tabButtonBuffer;

    /// A button already in the list is not added twice.
    static void AddTabButton(STabButton* btn);
    /// Every live tab button of that group shows its normal picture; destroyed ones are skipped.
    static void SetGroupToNormal(std::int32_t groupId);
    static void Clear();
};

}  // namespace TrellEngine::UI

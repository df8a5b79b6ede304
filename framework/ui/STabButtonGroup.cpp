/*
 * Holds a shared list of references to tab buttons, which tabs join at set-up. Groups exist only
 * as equal GroupId values, compared at each reset.
 */
#include "framework/ui/STabButtonGroup.h"

#include <algorithm>

#include "framework/ui/STabButton.h"

namespace TrellEngine::UI {

void STabButtonGroup::AddTabButton(STabButton* btn) {
    if (!btn) return;
    // `btn` is not null here, so entries whose button is gone cannot match it.
    const bool known = std::any_of(_tabButtonBuffer.begin(), _tabButtonBuffer.end(),
                                   [btn](const Stage::Ref<STabButton>& entry) { return entry.Get() == btn; });
    if (!known) _tabButtonBuffer.emplace_back(btn);
}

void STabButtonGroup::SetGroupToNormal(std::int32_t groupId) {
    for (const Stage::Ref<STabButton>& entry : _tabButtonBuffer)
        if (STabButton* tab = entry.Get(); tab && tab->GroupId == groupId) tab->ShowNormal();
}

void STabButtonGroup::Clear() {
    _tabButtonBuffer.clear();
}

}  // namespace TrellEngine::UI

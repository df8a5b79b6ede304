/*
 * Throttles a per-frame hook by game time; time lost to late frames isn't made up.
 */
#include "framework/velt/VeltBehaviourBase.h"

#include "engine/core/Time.h"

namespace VeltEngine {

void VeltBehaviourBase::OnFrame() {
    const float now = Stage::Time::Now();
    if (now - m_refreshTimer < m_refreshTime) return;
    UpdatePerSecond();
    m_refreshTimer = now;
}

}  // namespace VeltEngine

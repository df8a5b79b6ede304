#pragma once
// VeltBehaviourBase: a component base that calls UpdatePerSecond() at most once per frame, no
// sooner than the interval after the previous call (engine game time). An interval of 0 calls it
// every frame.

#include "engine/core/Component.h"

namespace VeltEngine {

class VeltBehaviourBase : public Stage::Component {
public:
    float updatePerSecondFrequency() const { return m_refreshTime; }
    /// 0 or below stores 0.
    void updatePerSecondFrequency(float seconds) { m_refreshTime = seconds > 0 ? seconds : 0; }

protected:
    VeltBehaviourBase() = default;
    /// Subclasses that override it call it (or the hook stops).
    void OnFrame() override;
    /// The hook; empty here.
    virtual void UpdatePerSecond() {}

private:
    float m_refreshTime = 1.0f;
    float m_refreshTimer = 0.0f;
};

}  // namespace VeltEngine

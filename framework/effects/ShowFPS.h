#pragma once
// ShowFPS: measures the frame rate over half-second spans and draws it in red in the screen's
// top right corner from the immediate-mode GUI pass.

#include <string>

#include "engine/core/Component.h"

namespace TrellEngine {

class ShowFPS : public Stage::Component {
public:
    float fpsMeasuringDelta = 0.5f;
    float timePassed = 0;
    int m_FrameCount = 0;
    float m_FPS = 0;

    /// Adds a ShowFPS to the CommonSingleton object.
    static ShowFPS* Init();
    /// What the label reads: "FPS: " and the last measured rate.
    std::string Text() const;

protected:
    void OnFirstFrame() override { timePassed = 0; }
    void OnFrame() override;
    void OnGui() override;
};

}  // namespace TrellEngine

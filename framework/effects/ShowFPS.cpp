/*
 * Counts frames and their time in OnFrame, turns them into a rate whenever a span ends, and draws
 * the latest rate in OnGui, which reads 0 until the first span is over.
 */
#include "framework/effects/ShowFPS.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Gui.h"
#include "framework/singleton/StageSingleton.h"

namespace TrellEngine {

ShowFPS* ShowFPS::Init() {
    return CommonSingleton::Instance()->Owner().AddComponent<ShowFPS>();
}

std::string ShowFPS::Text() const {
    return fmt::format("FPS: {}", m_FPS);
}

void ShowFPS::OnFrame() {
    ++m_FrameCount;
    timePassed += static_cast<float>(Stage::Engine::Current().DeltaTime());
    // Frames of 0.2 s pass the default 0.5 s at the third one, giving 3 / 0.6 = 5.
    if (timePassed > fpsMeasuringDelta) {
        m_FPS = static_cast<float>(m_FrameCount) / timePassed;
        timePassed = 0;
        m_FrameCount = 0;
    }
}

void ShowFPS::OnGui() {
    const float width = static_cast<float>(Stage::Engine::Current().ScreenWidth());
    Stage::GuiStyle style;
    style.fontSize = 16;
    style.textColor = {1, 0, 0, 1};
    Stage::Gui::Label({width - 100, 10, 200, 60}, Text(), style);
}

}  // namespace TrellEngine

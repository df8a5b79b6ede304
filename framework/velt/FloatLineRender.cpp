/*
 * Draws a trailing line whose first point sits on the object while the others follow their
 * predecessor. The first frame lays the points out in a row; OnFrame then moves them and sends the
 * list to the renderer again.
 */
#include "framework/velt/FloatLineRender.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace VeltEngine {

void FloatLineRender::OnSetUp() {
    lr = Owner().Get<Stage::LineRenderer>();
    if (!lr) lr = Owner().AddComponent<Stage::LineRenderer>();
}

void FloatLineRender::OnFirstFrame() {
    if (!lr) return;
    const Stage::Vec3 origin = GetTransform().Position();
    m_pointList.clear();
    // A negative count becomes 0, which leaves the list empty and makes OnFrame return early.
    const int count = std::max(pointCount, 0);
    for (int i = 0; i < count; ++i)
        m_pointList.emplace_back(origin.x + pointDistance * static_cast<float>(i), origin.y, 0.0f);
    lr->SetPoints(m_pointList);
}

void FloatLineRender::OnFrame() {
    Stage::LineRenderer* line = lr.Get();
    if (!line || m_pointList.empty()) return;
    m_pointList[0] = GetTransform().Position();
    for (std::size_t i = 1; i < m_pointList.size(); ++i) {
        const Stage::Vec3 goal = m_pointList[i - 1] + Stage::Vec3(pointDistance, 0, 0);
        // Closes 70% of the gap per frame: from 10 units to 3, then to 0.9 if the goal stands
        // still. The goal uses the predecessor's position from this same frame.
        m_pointList[i] += (goal - m_pointList[i]) * 0.7f;
    }
    line->SetPoints(m_pointList);
}

}  // namespace VeltEngine

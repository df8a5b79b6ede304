#pragma once
// FloatLineRender: a line that trails behind its moving object to the right. Point 0 sits on the
// object; every other point closes 70 % of the gap to its goal (the previous point moved
// pointDistance along x) each frame, so the pull depends on the frame rate. It draws through the
// LineRenderer of its object, adding one at set-up when there is none.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"

namespace VeltEngine {

class FloatLineRender : public Stage::Component {
public:
    int pointCount = 20;
    float pointDistance = 0.3f;

    const std::vector<Stage::Vec3>& Points() const { return m_pointList; }

protected:
    void OnSetUp() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::vector<Stage::Vec3> m_pointList;
    Stage::Ref<Stage::LineRenderer> lr;
};

}  // namespace VeltEngine

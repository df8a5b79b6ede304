/*
 * Ties the name "FloatLineRender" to a reader that sets the component's point count and spacing.
 */
#include "framework/velt/VeltComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/velt/FloatLineRender.h"

namespace VeltEngine {

void RegisterVeltComponents() {
    Stage::ComponentRegistry::Global().Register<FloatLineRender>(
        "FloatLineRender", [](FloatLineRender& line, Stage::FieldReader& f) {
            // The component's current value goes in as the fallback for the read.
            line.pointCount = f.Int("pointCount", line.pointCount);
            line.pointDistance = f.Float("pointDistance", line.pointDistance);
        });
}

}  // namespace VeltEngine

#pragma once
// The call-ins around drawing, delivered through the render system's camera hooks: before and
// after a camera renders (to the components on the camera's object), after the scene rendered
// (to every active component, once per camera), the camera's picture for post-processing (to the
// components on its object that ask for it, chained in component order, the result put back in
// the viewport), and the immediate-mode GUI pass after every camera.

namespace Stage {

class Engine;
class RenderSystem;

/// Adds the hooks to `render`; the render system calls it once when made.
void InstallCameraCallIns(RenderSystem& render, Engine& engine);

}  // namespace Stage

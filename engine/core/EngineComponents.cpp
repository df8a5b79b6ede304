/*
 * Runs the component registration of each engine subsystem in turn, from rendering to 3D physics,
 * so that a single call covers them all; a further subsystem needs its include and its call here.
 */
#include "engine/core/EngineComponents.h"

#include "engine/anim/AnimComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/mesh/MeshComponents.h"
#include "engine/physics2d/Physics2DComponents.h"
#include "engine/physics3d/Physics3DComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace Stage {

void RegisterEngineComponents() {
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    RegisterPhysics2DComponents();
    RegisterAudioComponents();
    RegisterMeshComponents();
    RegisterPhysics3DComponents();
}

}  // namespace Stage

/*
 * Connects the standard modules to an engine in two steps: asset loaders go into that engine's
 * resource store, then the component types are registered by name.
 */
#include "engine/modules/DefaultModules.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/internal/AnimComponents.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/ShaderRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/internal/MeshComponents.h"
#include "engine/physics2d/internal/Physics2DComponents.h"
#include "engine/physics3d/internal/Physics3DComponents.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/internal/RenderComponents.h"
#include "engine/ui/internal/UiComponents.h"
#include "engine/video/internal/VideoComponents.h"

namespace Stage {

void InstallDefaultModules(Engine& engine) {
    ResourceStore& store = engine.Resources();
    Picture::InstallLoader(store);
    Font::InstallLoader(store);
    AnimationClip::InstallLoader(store);
    AudioClip::InstallLoader(store);
    ShaderRegistry::InstallLoader(store);
    Mesh::InstallLoader(store);
    // Templates depend on this loader: the "materials" field of a MeshRenderer loads each path as
    // a Material from the current engine's store.
    Material::InstallLoader(store);

    // These calls take no engine. RegisterMeshComponents, for one, writes to
    // ComponentRegistry::Global(), whereas the loaders above belong to the store of the engine
    // passed in.
    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    RegisterPhysics2DComponents();
    RegisterAudioComponents();
    RegisterVideoComponents();
    RegisterMeshComponents();
    RegisterPhysics3DComponents();
}

}  // namespace Stage

#include "engine/modules/DefaultModules.h"

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/ShaderRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2DComponents.h"
#include "engine/render/Font.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderComponents.h"
#include "engine/ui/UiComponents.h"

namespace Stage {

void InstallDefaultModules(Engine& engine) {
    ResourceStore& store = engine.Resources();
    Picture::InstallLoader(store);
    Font::InstallLoader(store);
    AnimationClip::InstallLoader(store);
    AudioClip::InstallLoader(store);
    ShaderRegistry::InstallLoader(store);

    RegisterRenderComponents();
    RegisterUiComponents();
    RegisterAnimComponents();
    RegisterPhysics2DComponents();
    RegisterAudioComponents();
}

}  // namespace Stage

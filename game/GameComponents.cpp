/*
 * Fills the global registry that ties component names to classes. The framework, screen and bridge
 * kinds come from their own functions, then the game's own kinds are added one by one. It has to
 * run before a scene or template that uses these names is loaded.
 */
#include "game/GameComponents.h"

#include "bridges/BridgeComponents.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/FrameworkComponents.h"
#include "game/BackgroundFit.h"
#include "game/CameraFit.h"
#include "game/CreateProps.h"
#include "game/Doufu.h"
#include "game/DoufuTriger.h"
#include "game/DropTrigger.h"
#include "game/GameStart.h"
#include "game/Girl.h"
#include "game/LeftHitTrigger.h"
#include "game/Prop.h"
#include "game/RightHitTrigger.h"
#include "game/SceneMgr.h"
#include "game/screens/ScreenComponents.h"

namespace Mirel {

void RegisterGameComponents() {
    TrellEngine::RegisterFrameworkComponents();
    RegisterScreenComponents();
    TrellEngine::RegisterBridgeComponents();

    auto& registry = Stage::ComponentRegistry::Global();
    // The strings are what scenes and templates refer to, so a renamed class must keep its old
    // string, odd spellings included.
    registry.Register<GameStart>("GameStart");
    registry.Register<SceneMgr>("SceneMgr");
    registry.Register<CreateProps>("CreateProps");
    registry.Register<Girl>("Girl");
    registry.Register<DropTrigger>("DropTrigger");
    registry.Register<LeftHitTrigger>("LeftHitTrigger");
    registry.Register<RightHitTrigger>("RightHitTrigger");
    registry.Register<DoufuTriger>("DoufuTriger");
    registry.Register<Prop>("Prop");
    registry.Register<Doufu>("Doufu");
    registry.Register<CameraFit>("CameraFit");
    registry.Register<BackgroundFit>("BackgroundFit");
}

}  // namespace Mirel

/*
 * Loads a template and logs a failure, but still returns the empty pointer, so callers must cope
 * with null.
 */
#include "game/GameTemplates.h"

#include "engine/assets/Template.h"
#include "framework/log/Log.h"
#include "framework/resources/SResources.h"

namespace Mirel {

std::shared_ptr<Stage::Template> LoadTemplate(const std::string& path) {
    auto loaded = TrellEngine::SResources::Load<Stage::Template>(path);
    if (!loaded) TrellEngine::Log::Error("cannot load the template " + path);
    return loaded;
}

}  // namespace Mirel

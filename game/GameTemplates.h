#pragma once
// LoadTemplate: the game's way to load a template by resource path. A template that cannot be
// loaded is an error line naming the path, so a missing skin or block never fails in silence.

#include <memory>
#include <string>

namespace Stage {
class Template;
}

namespace Mirel {

std::shared_ptr<Stage::Template> LoadTemplate(const std::string& path);

}  // namespace Mirel

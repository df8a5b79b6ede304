/*
 * Registers CoinScreenAnim under its own name, with a reader that fills TrTarget from the template
 * field of that name.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/screens/CoinScreenAnim.h"

namespace Mirel {

void RegisterScreenComponents() {
    auto& registry = Stage::ComponentRegistry::Global();
    registry.Register<CoinScreenAnim>(
        "CoinScreenAnim", [](CoinScreenAnim& c, Stage::FieldReader& f) { f.Ref("TrTarget", c.TrTarget); });
}

}  // namespace Mirel

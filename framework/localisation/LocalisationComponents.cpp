/*
 * Registers the two translating label components by name; only MulLanguage has template fields to
 * read.
 */
#include "framework/localisation/LocalisationComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/localisation/MulLanguage.h"
#include "framework/localisation/UiLanguage.h"

namespace TrellEngine {

void RegisterLocalisationComponents() {
    auto& registry = Stage::ComponentRegistry::Global();
    registry.Register<MulLanguage>("MulLanguage", [](MulLanguage& c, Stage::FieldReader& fields) {
        // The texts must be in place before OnFirstFrame, which copies one of them into the label.
        c.ChText = fields.String("ChText");
        c.EnText = fields.String("EnText");
        c.JapanText = fields.String("JapanText");
    });
    registry.Register<UiLanguage>("UiLanguage");
}

}  // namespace TrellEngine

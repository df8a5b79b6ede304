/*
 * Replaces a label's text once with its translation; a key LanguageMgr cannot translate stays as
 * it is.
 */
#include "framework/localisation/UiLanguage.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LanguageMgr.h"

namespace TrellEngine {

void UiLanguage::OnFirstFrame() {
    lab = Owner().Get<Stage::Text>();
    if (lab) lab->SetText(LanguageMgr::GetText(lab->GetText()));
}

}  // namespace TrellEngine

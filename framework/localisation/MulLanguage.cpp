/*
 * Chooses between three texts by asking the application's system language, both for callers of
 * GetStr and for the component's own label.
 */
#include "framework/localisation/MulLanguage.h"

#include "engine/core/Application.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace TrellEngine {

bool MulLanguage::IsChinese() {
    const Stage::SystemLanguage language = Stage::Application::Language();
    return language == Stage::SystemLanguage::Chinese ||
           language == Stage::SystemLanguage::ChineseSimplified ||
           language == Stage::SystemLanguage::ChineseTraditional;
}

bool MulLanguage::IsJapan() {
    return Stage::Application::Language() == Stage::SystemLanguage::Japanese;
}

std::string MulLanguage::GetStr(const std::vector<std::string>& arr) {
    // Checked before the language is asked, so a short list fails on every system and not just on
    // a Japanese one, where arr[2] is read.
    if (arr.size() < 3)
        throw Stage::ArgumentError("MulLanguage.GetStr needs three texts (Chinese, English, Japanese), got " +
                                   std::to_string(arr.size()));
    if (IsChinese()) return arr[0];
    if (IsJapan()) return arr[2];
    return arr[1];
}

void MulLanguage::OnFirstFrame() {
    Lab = Owner().Get<Stage::Text>();
    // Without a Text on the object the component does nothing.
    if (!Lab) return;
    if (IsChinese())
        Lab->SetText(ChText);
    else
        Lab->SetText(IsJapan() ? JapanText : EnText);
}

}  // namespace TrellEngine

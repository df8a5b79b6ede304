#pragma once
// MulLanguage: picks one text of a triple (Chinese, English, Japanese) by the system language,
// asked afresh on every pick. As a component it gives its label one of three template texts.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class Text;
}

namespace TrellEngine {

class MulLanguage : public Stage::Component {
public:
    /// Chinese, Chinese Simplified or Chinese Traditional.
    static bool IsChinese();
    static bool IsJapan();
    /// arr[0] on a Chinese system, arr[2] on a Japanese one, arr[1] on every other. Throws
    /// Stage::ArgumentError when `arr` has fewer than three texts.
    static std::string GetStr(const std::vector<std::string>& arr);

    /// The label of this object, found before the first frame.
    Stage::Ref<Stage::Text> Lab;
    std::string ChText;
    std::string EnText;
    std::string JapanText;

protected:
    void OnFirstFrame() override;
};

}  // namespace TrellEngine

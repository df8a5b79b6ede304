// libFuzzer target: any bytes as a JSON file. A file is refused with a reason or parsed into a
// value no deeper than the limit, which writes out and reads back as the same value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/assets/JsonText.h"
#include "fuzz/FuzzSupport.h"

using Fuzz::Check;

namespace {

int Depth(const nlohmann::ordered_json& value) {
    int deepest = 0;
    if (value.is_structured())
        for (const auto& child : value) deepest = std::max(deepest, Depth(child));
    return value.is_structured() ? deepest + 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    std::string error;
    const auto value = Stage::ParseJsonText(text, error);
    if (!value) {
        Check(!error.empty());
        return 0;
    }
    Check(Depth(*value) <= Stage::kMaxJsonDepth);
    // Invalid UTF-8 in strings is refused by the parser, so the dump cannot throw.
    const std::string written = value->dump();
    std::string again;
    const auto reread = Stage::ParseJsonText(written, again);
    Check(reread && *reread == *value);
    return 0;
}

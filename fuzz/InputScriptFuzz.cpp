// libFuzzer target: any bytes as a --script file. Every line is a command or an error naming its
// line; the commands keep file order and their times never go down.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/app/Script.h"
#include "fuzz/FuzzSupport.h"

using Fuzz::Check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    const Stage::ScriptParse parse = Stage::ParseScript(text, "fuzz.script");
    int line = 0;
    double time = 0;
    for (const Stage::ScriptCommand& command : parse.commands) {
        Check(command.line > line && std::isfinite(command.time) && command.time >= time);
        Check(command.action != Stage::ScriptAction::Screenshot || !command.argument.empty());
        line = command.line;
        time = command.time;
    }
    for (const std::string& error : parse.errors) Check(error.starts_with("fuzz.script:"));
    return 0;
}

#pragma once
// A --script file: timed input for lumbra. One command a line, times in game-time seconds:
//
//   1.5 tap Btn_Guanka     press the centre of the active element of that name
//   4.0 tap                press the play area
//   9.0 screenshot out.png save that frame as a PNG
//   12 quit                end the run normally
//
// Blank lines and comments (from a '#' that starts a word to the end of the line) are allowed.
// A time is a plain decimal number of seconds (digits, at most one point). Times must not go
// down from one command to the next, so a mistyped time cannot silently reorder the script;
// commands with the same time run in file order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Stage {

enum class ScriptAction { Tap, Screenshot, Quit };

struct ScriptCommand {
    double time = 0;
    ScriptAction action = ScriptAction::Quit;
    /// Tap: the element's name (empty: the play area); Screenshot: the file.
    std::string argument;
    /// 1-based line in the file, for messages.
    int line = 0;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    /// Every unreadable line as "SOURCE:LINE: reason", in file order; empty when all were good.
    std::vector<std::string> errors;
};

/// Reads a script's text; `source` names it in the error messages.
ScriptParse ParseScript(std::string_view text, const std::string& source);
/// The largest script file read (far above any list of timed commands).
inline constexpr std::uintmax_t MaxScriptBytes = 1024 * 1024;

/// Reads a script file; a file that cannot be read, or is larger than MaxScriptBytes, is one error
/// naming it.
ScriptParse LoadScript(const std::string& path);

}  // namespace Stage

#pragma once
// Terminal colours for the log. The log marks its lines up as <color=#RRGGBB>...</color>; a
// terminal shows that mark-up as colours, while a pipe or a file gets the lines exactly as the log
// wrote them.

#include <string>
#include <string_view>

namespace TrellEngine {

/// `line` with each <color=#RRGGBB> turned into the terminal's 24-bit colour sequence and each
/// </color> into a reset. Anything else, malformed tags included, stays as it is.
std::string ColourMarkupToAnsi(std::string_view line);

/// When standard output or standard error is a terminal, the console prints its lines through
/// ColourMarkupToAnsi on that stream (the other stream keeps the plain lines). Takes the
/// console's capture slot, so it is for the program's main only, never for tests.
void ShowLogColoursOnTerminal();

}  // namespace TrellEngine

/*
 * Rewrites colour mark-up by scanning a line from left to right, replacing each well-formed tag
 * and copying other bytes one at a time. The console hook is installed only if at least one output
 * stream is a terminal. It then prints each line itself, picking the stream by channel and
 * converting only where that stream is a terminal.
 */
#include "framework/log/TerminalColours.h"

#include <unistd.h>

#include <cstdio>
#include <optional>

#include "engine/core/Console.h"

namespace TrellEngine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";
constexpr std::string_view kReset = "\x1b[0m";

// Folds the digits in base 16, so "1f" gives 1 * 16 + 15 = 31. One bad digit rejects the whole
// tag.
std::optional<int> HexByte(std::string_view two) {
    int value = 0;
    for (const char c : two) {
        value *= 16;
        if (c >= '0' && c <= '9')
            value += c - '0';
        else if (c >= 'a' && c <= 'f')
            value += c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value += c - 'A' + 10;
        else
            return std::nullopt;
    }
    return value;
}

/// The colour sequence for the tag at the start of `rest` ("<color=#RRGGBB>"), and its length.
std::optional<std::pair<std::string, std::size_t>> OpenTag(std::string_view rest) {
    // 8 characters of prefix, six digits and the '>' make 15. The size check comes first, so the
    // reads up to index 14 stay inside `rest`.
    const std::size_t length = kOpen.size() + 7;
    if (rest.size() < length || rest.substr(0, kOpen.size()) != kOpen || rest[length - 1] != '>')
        return std::nullopt;
    const auto r = HexByte(rest.substr(kOpen.size(), 2)), g = HexByte(rest.substr(kOpen.size() + 2, 2)),
               b = HexByte(rest.substr(kOpen.size() + 4, 2));
    if (!r || !g || !b) return std::nullopt;
    return std::pair{
        "\x1b[38;2;" + std::to_string(*r) + ";" + std::to_string(*g) + ";" + std::to_string(*b) + "m",
        length};
}

void WriteLine(std::FILE* out, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    // Flushing per line makes it appear at once even when the stream is a fully buffered pipe or
    // file.
    std::fflush(out);
}

}  // namespace

std::string ColourMarkupToAnsi(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 16);
    for (std::size_t i = 0; i < line.size();) {
        const std::string_view rest = line.substr(i);
        if (rest.substr(0, kClose.size()) == kClose) {
            out += kReset;
            i += kClose.size();
        } else if (auto tag = OpenTag(rest)) {
            out += tag->first;
            i += tag->second;
        } else {
            // A malformed tag gives up just its first byte here, so a valid tag starting further
            // along is still found.
            out += line[i++];
        }
    }
    return out;
}

void ShowLogColoursOnTerminal() {
    const bool outTty = ::isatty(STDOUT_FILENO) == 1, errTty = ::isatty(STDERR_FILENO) == 1;
    if (!outTty && !errTty) return;  // piped or redirected: the console's own plain echo
    Stage::Console::SetEcho(false);
    Stage::Console::SetCapture([outTty, errTty](Stage::ConsoleChannel channel, std::string_view line) {
        const bool normal = channel == Stage::ConsoleChannel::Normal;
        std::FILE* out = normal ? stdout : stderr;
        if (normal ? outTty : errTty)
            WriteLine(out, ColourMarkupToAnsi(line));
        else
            WriteLine(out, line);
    });
}

}  // namespace TrellEngine

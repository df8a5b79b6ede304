/*
 * Reads script text into a list of timed commands and a list of error messages. LoadScript turns
 * away folders, special files and oversized files, then hands the text to ParseScript, which cuts
 * it into lines, splits each into words and has ParseLine fill in a command. A bad line adds an
 * error and parsing goes on, so one pass reports all bad lines. The good commands are still
 * returned beside the errors, so a caller has to look at the errors before playing anything.
 */
#include "engine/app/Script.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/NumberText.h"

namespace Stage {
namespace {

constexpr const char* kCommands = "tap [NAME], screenshot FILE or quit";
constexpr std::size_t kQuotedBytes = 32;  // of a bad word, shown in the error

/// A word from the file as an error quotes it: in single quotes, at most kQuotedBytes bytes
/// (then "..."), bytes that would not print (controls, a terminal's escapes) as \xNN.
std::string Quoted(std::string_view word) {
    std::string out = "'";
    // The limit counts bytes read, not characters written: an escaped byte grows to four
    // characters, so 32 control bytes fill 128 characters between the quotes.
    for (std::size_t i = 0; i < word.size() && i < kQuotedBytes; ++i) {
        const auto byte = static_cast<unsigned char>(word[i]);
        // The backslash is escaped too (as \x5c), so a literal "\x1b" typed in the file cannot be
        // mistaken for an escaped control byte. Bytes from 0x80 up pass unchanged.
        if (byte < 0x20 || byte == 0x7f || byte == '\\') {
            static constexpr char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        } else {
            out += static_cast<char>(byte);
        }
    }
    if (word.size() > kQuotedBytes) out += "...";
    return out + "'";
}

std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // A '#' is tested only where a word begins: "tap #x" gives just "tap", while "shot#1.png"
        // stays one word.
        if (i >= line.size() || line[i] == '#') break;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<double> ParseTime(const std::string& word) {
    std::size_t digits = 0, points = 0;
    for (char c : word) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    // Signs, exponents, "inf" and "nan" have already failed in the loop. This turns away "." (no
    // digit) and "1.2.3" (two points) before the number is converted.
    if (digits == 0 || points > 1) return std::nullopt;
    double value = 0;
    if (!Stage::NumberText::ReadAll(word, value)) return std::nullopt;
    return value;
}

/// One command line; returns the reason when it cannot be read.
std::string ParseLine(const std::vector<std::string>& words, ScriptCommand& command) {
    // Needs at least one word; ParseScript skips blank lines before calling.
    const std::optional<double> time = ParseTime(words[0]);
    if (!time) return Quoted(words[0]) + " is not a time in seconds (such as 1.5)";
    command.time = *time;
    if (words.size() < 2) return "the time needs a command after it: " + std::string(kCommands);
    const std::string& verb = words[1];
    const std::size_t extra = words.size() - 2;
    if (verb == "tap") {
        if (extra > 1) return "tap takes at most one element name, not " + std::to_string(extra) + " words";
        command.action = ScriptAction::Tap;
        if (extra == 1) command.argument = words[2];
    } else if (verb == "screenshot") {
        if (extra != 1) return "screenshot takes one file name, such as shot.png";
        command.action = ScriptAction::Screenshot;
        command.argument = words[2];
    } else if (verb == "quit") {
        if (extra != 0) return "quit takes nothing after it";
        command.action = ScriptAction::Quit;
    } else {
        return "unknown command " + Quoted(verb) + " (" + kCommands + ")";
    }
    return "";
}

std::string FormatTime(double t) {
    std::ostringstream s;
    // The stream's default format keeps messages short: 1.5 prints as "1.5", where std::to_string
    // would give "1.500000".
    s << t;
    return s.str();
}

}  // namespace

ScriptParse ParseScript(std::string_view text, const std::string& source) {
    ScriptParse parse;
    std::optional<double> previous;
    int lineNumber = 0;
    // A byte-order mark, as some editors write, is no part of the first line.
    std::size_t pos = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // The last line needs no newline: its end becomes the text's size, and pos then moves one past
    // that, which ends the loop. Text ending in a newline gives one more, empty line, which is
    // skipped.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::vector<std::string> words = Words(text.substr(pos, end - pos));
        // Counted before blank lines are skipped, so the number in a message matches the file.
        ++lineNumber;
        pos = end + 1;
        if (words.empty()) continue;
        ScriptCommand command;
        command.line = lineNumber;
        std::string error = ParseLine(words, command);
        if (error.empty() && previous && command.time < *previous)
            error = "time " + words[0] + " is earlier than the command before it (" + FormatTime(*previous) +
                    "): times must not go down";
        if (!error.empty()) {
            parse.errors.push_back(source + ":" + std::to_string(lineNumber) + ": " + error);
            continue;
        }
        // Only accepted commands move the lower bound. With times 5, 2, 3, both the 2 and the 3
        // are reported against 5.
        previous = command.time;
        parse.commands.push_back(std::move(command));
    }
    return parse;
}

ScriptParse LoadScript(const std::string& path) {
    std::error_code ec;
    // A failed status call is not reported here: a missing path passes the checks below and gets
    // its reason from the failed open.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(status))
        return {{}, {"cannot read the script '" + path + "': it is a folder"}};
    // A pipe would wait for a writer and a device may never end: only plain files are scripts.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return {{}, {"cannot read the script '" + path + "': it is not a regular file"}};
    const std::string tooLarge = "cannot read the script '" + path + "': it is larger than " +
                                 std::to_string(MaxScriptBytes) + " bytes";
    // On failure file_size returns the largest value of its type, which would look too large;
    // testing ec after the call keeps that case out.
    if (std::filesystem::exists(status) && std::filesystem::file_size(path, ec) > MaxScriptBytes && !ec)
        return {{}, {tooLarge}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {{}, {"cannot read the script '" + path + "': " + std::strerror(errno)}};
    // Read one byte past the limit, so a file that grew meanwhile is still refused.
    std::string text(MaxScriptBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer ends the read with eof and fail set, which is the normal
    // case. Only bad means a real read error, and gcount gives the true length.
    if (in.bad()) return {{}, {"cannot read the script '" + path + "': reading failed"}};
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > MaxScriptBytes) return {{}, {tooLarge}};
    return ParseScript(text, path);
}

}  // namespace Stage

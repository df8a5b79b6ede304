/*
 * Prints each logged line and hands it to an optional hook, both under one lock, so lines from
 * different threads never mix and neither setting can change halfway through a write.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <mutex>

namespace Stage {
namespace {

struct ConsoleState {
    std::mutex lock;
    Console::Capture capture;
    bool echo = true;
};

ConsoleState& State() {
    // Built on first use, so static initialisers in other files can log too.
    static ConsoleState state;
    return state;
}

}  // namespace

void Console::Write(ConsoleChannel channel, std::string_view line) {
    ConsoleState& s = State();
    std::lock_guard guard(s.lock);
    if (s.echo) {
        std::FILE* out = channel == ConsoleChannel::Normal ? stdout : stderr;
        std::fwrite(line.data(), 1, line.size(), out);
        std::fputc('\n', out);
        std::fflush(out);
    }
    if (s.capture) s.capture(channel, line);
}

void Console::SetCapture(Capture capture) {
    std::lock_guard guard(State().lock);
    State().capture = std::move(capture);
}

void Console::SetEcho(bool echo) {
    std::lock_guard guard(State().lock);
    State().echo = echo;
}

}  // namespace Stage

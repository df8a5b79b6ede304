#include "engine/core/Console.h"

#include <cstdio>
#include <mutex>

#include "engine/core/EngineScoped.h"

namespace Stage {
namespace {

struct ConsoleState {
    std::mutex lock;
    Console::Capture capture;
    bool echo = true;
};

// The capture belongs to the running engine: it is dropped when an engine starts and when it
// ends, so a capture that reached into a finished test or run is never called.
ConsoleState& State() {
    static ConsoleState state;
    static const bool scoped = (detail::AddEngineScopedReset([] {
                                    std::lock_guard guard(state.lock);
                                    state.capture = {};
                                }),
                                true);
    (void)scoped;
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

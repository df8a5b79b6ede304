#include "framework/velt/WaitForThreadedTask.h"

#include <thread>

#include "framework/log/Log.h"

namespace VeltEngine {

WaitForThreadedTask::WaitForThreadedTask(std::function<void()> task, ThreadPriority priority)
    : _state(std::make_shared<State>()), _priority(priority) {
    if (!task) {
        _state->isRunning.store(false, std::memory_order_release);
        return;
    }
    // Detached: nothing waits to join it, and it holds only the shared state and the task.
    std::thread([state = _state, task = std::move(task)] {
        try {
            task();
        } catch (const std::exception& e) {
            state->error = std::current_exception();
            TrellEngine::Log::Except(std::string("WaitForThreadedTask: the task failed: ") + e.what());
        } catch (...) {
            state->error = std::current_exception();
            TrellEngine::Log::Except("WaitForThreadedTask: the task failed");
        }
        state->isRunning.store(false, std::memory_order_release);
    }).detach();
}

WaitForThreadedTask::operator Stage::WaitUntil() const {
    return Stage::WaitUntil{[state = _state] { return !state->isRunning.load(std::memory_order_acquire); }};
}

}  // namespace VeltEngine

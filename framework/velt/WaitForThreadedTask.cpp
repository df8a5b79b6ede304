#include "framework/velt/WaitForThreadedTask.h"

#include <system_error>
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
    try {
        std::thread(Work, _state, std::move(task)).detach();
    } catch (const std::system_error& e) {
        // No thread to be had: the wait ends at once, with the reason kept.
        _state->error = std::current_exception();
        _state->isRunning.store(false, std::memory_order_release);
        TrellEngine::Log::Error(std::string("WaitForThreadedTask: no worker thread: ") + e.what());
    }
}

void WaitForThreadedTask::Work(std::shared_ptr<State> state, std::function<void()> task) {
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
}

WaitForThreadedTask::operator Stage::WaitUntil() const {
    return Stage::WaitUntil{[state = _state] { return !state->isRunning.load(std::memory_order_acquire); }};
}

}  // namespace VeltEngine

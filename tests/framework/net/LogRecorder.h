/*
 * Collects log lines through a sink registered for the recorder's lifetime, and lets a test search
 * them by substring. Lines may arrive on other threads while the test reads, so every access to
 * the list takes the same lock.
 */
#pragma once
// Records the log lines of a test from any thread.

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "framework/log/Log.h"

namespace NetTest {

class LogRecorder {
public:
    LogRecorder() {
        _id = TrellEngine::Log::AddLineSink([this](TrellEngine::Log::LEVEL, const std::string& line) {
            std::lock_guard guard(_lock);
            _lines.push_back(line);
        });
    }
    // The sink holds this, so it is unregistered before the members go.
    ~LogRecorder() { TrellEngine::Log::RemoveLineSink(_id); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    int Count(const std::string& text) const {
        std::lock_guard guard(_lock);
        return static_cast<int>(std::count_if(_lines.begin(), _lines.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }
    // Takes no lock itself: Count locks, and a std::mutex must not be locked twice by one thread.
    bool Has(const std::string& text) const { return Count(text) > 0; }
    void Clear() {
        std::lock_guard guard(_lock);
        _lines.clear();
    }

private:
    mutable std::mutex _lock;
    std::vector<std::string> _lines;
    std::uint64_t _id = 0;
};

}  // namespace NetTest

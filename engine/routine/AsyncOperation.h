#pragma once
// AsyncOperation: something that finishes over several frames (a scene load, a web request, an
// asset load). Routines can wait for one.

#include <functional>
#include <string>

namespace Stage {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    /// 0 to 1; exactly 1 once done.
    float Progress() const { return _done ? 1.0f : _progress; }
    bool IsDone() const { return _done; }
    /// Empty unless the operation failed.
    const std::string& ErrorText() const { return _error; }

    void SetProgress(float progress) { _progress = progress < 0 ? 0 : (progress > 1 ? 1 : progress); }
    void Finish(std::string error = {}) {
        _done = true;
        _progress = 1;
        _error = std::move(error);
    }

private:
    float _progress = 0;
    bool _done = false;
    std::string _error;
};

}  // namespace Stage

#pragma once
// A leaf whose updates return the statuses of a script ("RRS": running twice, then success; the
// last letter repeats), writing each call-in to a shared trace so tests can compare whole ticks.

#include <memory>
#include <string>

#include "framework/ai/Behavior.h"

namespace LumbraTest {

using TrellEngine::AI::Status;

inline char StatusLetter(Status s) {
    return "ISRFA"[static_cast<int>(s)];
}

inline Status StatusOfLetter(char c) {
    switch (c) {
        case 'S':
            return Status::SUSCCESS;
        case 'R':
            return Status::RUNNING;
        case 'F':
            return Status::FAILURE;
        case 'A':
            return Status::ABORTED;
        default:
            return Status::INVALID;
    }
}

template <class Base>
class ScriptedNode : public Base {
public:
    ScriptedNode(std::string name, std::string script, std::string& trace)
        : _name(std::move(name)), _script(std::move(script)), _trace(trace) {}

    void OnInitialize() override { Write("+"); }
    Status Update() override {
        const char letter = _script[_step < _script.size() ? _step : _script.size() - 1];
        ++_step;
        Write(std::string(1, letter));
        return StatusOfLetter(letter);
    }
    void OnTerminate(Status status) override {
        Write(std::string("/") + StatusLetter(status));
        Base::OnTerminate(status);
    }

private:
    void Write(const std::string& what) {
        if (!_trace.empty()) _trace += ' ';
        _trace += _name + what;
    }
    std::string _name, _script;
    std::string& _trace;
    std::size_t _step = 0;
};

using ScriptedAction = ScriptedNode<TrellEngine::AI::Action>;
using ScriptedCondition = ScriptedNode<TrellEngine::AI::Condition>;

}  // namespace LumbraTest

#pragma once
// Behavior: the base of every behaviour-tree node, and the tick protocol all nodes follow.
// Action and Condition are the bases of the leaves an application writes.
//
// A tree owns its nodes (composites hold their children, decorators their child, the builder its
// root) through shared pointers, so a caller may keep a node to look at it; nodes hold no link to
// their parent. Everything runs on the caller's thread.

#include <memory>

#include "framework/ai/IController.h"
#include "framework/ai/Status.h"

namespace TrellEngine::AI {

/// The node interface, in the order the tick protocol calls it.
class IBehavior {
public:
    virtual ~IBehavior() = default;
    virtual void OnInitialize() = 0;
    virtual Status Update() = 0;
    virtual void OnTerminate(Status status) = 0;
    virtual void Release() = 0;

protected:
    IBehavior() = default;
    IBehavior(const IBehavior&) = default;
    IBehavior& operator=(const IBehavior&) = default;
};

class Behavior : public IBehavior {
public:
    Status NowStatus = Status::INVALID;

    /// The tree's owner; not owned. The owner keeps its tree, so it outlives the nodes.
    IController* Controller() const { return _controller; }

    /// One tick: initialises a node that is not running, updates it, and terminates it unless it
    /// is still running. Returns the status as OnTerminate left it.
    Status Tick();
    /// Back to INVALID, so the next tick starts the node afresh.
    void Reset() { NowStatus = Status::INVALID; }
    /// Terminates the node with ABORTED; it is ticked afresh next time.
    void Abort();

    /// SUSCCESS or FAILURE; an aborted node has not terminated.
    bool IsTerminated() const { return NowStatus == Status::SUSCCESS || NowStatus == Status::FAILURE; }
    bool IsRunning() const { return NowStatus == Status::RUNNING; }

    void OnInitialize() override {}
    Status Update() override { return Status::INVALID; }
    void OnTerminate(Status status) override { NowStatus = status; }
    void Release() override {}

protected:
    Behavior() = default;
    explicit Behavior(IController* controller) : _controller(controller) {}
    void SetController(IController* controller) { _controller = controller; }

private:
    IController* _controller = nullptr;
};

using BehaviorPtr = std::shared_ptr<Behavior>;

/// The base of leaf actions.
class Action : public Behavior {
protected:
    using Behavior::Behavior;
};

/// The base of leaf conditions.
class Condition : public Behavior {
protected:
    using Behavior::Behavior;
};

}  // namespace TrellEngine::AI

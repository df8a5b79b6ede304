// Cost of one behaviour-tree tick over many agents (each running the task AI's tree shape with
// cheap leaves) and of one state-machine registry update over many machines.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ai/BehaviorTreeBuilder.h"
#include "framework/ai/Decorator.h"
#include "framework/ai/Selector.h"
#include "framework/ai/Sequence.h"
#include "framework/log/Log.h"
#include "framework/velt/FsmManager.h"

namespace {

using namespace TrellEngine::AI;

// Fails `every`-1 ticks out of `every`, then succeeds: a reach check that comes true now and then.
class Every : public Condition {
public:
    explicit Every(int every) : _every(every) {}
    // The pre-increment counts the current tick: Every(30) fails on ticks 1 to 29 and succeeds on
    // the 30th, 60th and so on. Nothing resets _n, so the count carries over when the leaf is
    // entered again. `every` must not be 0.
    Status Update() override { return ++_n % _every == 0 ? Status::SUSCCESS : Status::FAILURE; }

private:
    int _every, _n = 0;
};

class Busy : public Action {
public:
    explicit Busy(int ticks) : _ticks(ticks) {}
    // Refilling the countdown here lets the same leaf run its full length again on a later entry.
    void OnInitialize() override { _left = _ticks; }
    // Busy(60) returns RUNNING 59 times and succeeds on the 60th update; a length of 1 or less
    // succeeds at once.
    Status Update() override { return --_left > 0 ? Status::RUNNING : Status::SUSCCESS; }

private:
    int _ticks, _left = 0;
};

class Walk : public Action {
public:
    // The walk never ends by itself, so only the step placed before it can finish the selector.
    Status Update() override { return Status::RUNNING; }
};

BehaviorPtr StepOrWalk(int every, int busy) {
    auto step = std::make_shared<Sequence>();
    step->AddChild(std::make_shared<Every>(every));
    step->AddChild(std::make_shared<Busy>(busy));
    auto selector = std::make_shared<ActiveSelector>();
    selector->AddChild(step);
    selector->AddChild(std::make_shared<Walk>());
    return selector;
}

// Every call builds new leaves, so no two agents share a counter. The middle stage runs its step
// three times through Repeat.
BehaviorPtr TaskTree() {
    auto root = std::make_shared<Sequence>();
    root->AddChild(StepOrWalk(30, 60));
    root->AddChild(std::make_shared<Repeat>(StepOrWalk(20, 60), 3));
    root->AddChild(StepOrWalk(30, 60));
    return root;
}

void BM_TreeTick(benchmark::State& state) {
    std::vector<std::unique_ptr<BehaviorTreeBuilder>> agents;
    for (int i = 0; i < state.range(0); ++i) {
        auto builder = std::make_unique<BehaviorTreeBuilder>(TaskTree());
        BehaviorTreeBuilder* self = builder.get();
        // A finished tree is replaced by a new one, so agents have work however long the loop
        // runs. The raw pointer stays valid because moving the unique_ptr into the vector, or
        // growing the vector, does not move the builder itself.
        builder->TerminatedCallback = [self] { self->SetRoot(TaskTree()); };
        agents.push_back(std::move(builder));
    }
    TrellEngine::Log::IsDebug = false;  // the completion lines are not what is measured
    for (auto _ : state)
        for (auto& agent : agents) agent->Tick();
    // One item is one agent's tick: 100 agents over 50 iterations count as 5000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TreeTick)->Arg(10)->Arg(100)->Arg(1000);

struct Owner {};
class Idle : public VeltEngine::Fsm::FsmState<Owner> {
protected:
    // The memory barrier stops the optimiser from treating the body as empty, while adding next to
    // no work of its own.
    void OnUpdate(VeltEngine::Fsm::IFsm<Owner>&, float, float) override { benchmark::ClobberMemory(); }
};

void BM_FsmUpdate(benchmark::State& state) {
    // Sized once and never grown, because the machines are given pointers to the elements.
    // Declared before the manager, so it is destroyed after it.
    std::vector<Owner> owners(static_cast<std::size_t>(state.range(0)));
    VeltEngine::Fsm::FsmManager manager;
    for (std::size_t i = 0; i < owners.size(); ++i)
        manager.CreateFsm<Owner>(std::to_string(i), &owners[i], {std::make_shared<Idle>()})->Start<Idle>();
    for (auto _ : state) manager.Update(1.0f / 60, 1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FsmUpdate)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
BENCHMARK_MAIN();

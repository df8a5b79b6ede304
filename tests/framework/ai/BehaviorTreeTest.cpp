/*
 * Runs small behaviour trees built from scripted leaves and compares the root's status and the
 * leaves' call trace after each tick. Each table case supplies a function that builds its tree
 * from a Kit, whose leaves share one trace string; the parameterised test clears that string
 * before each tick, so every expectation covers a single tick while the tree keeps its state.
 * Separate tests cover aborting and resetting a node, the order and removal of children, and the
 * builder, whose log lines are captured through a sink. The builder ticks a root until it finishes
 * and reports the result on the following tick.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ai/BehaviorTreeBuilder.h"
#include "framework/ai/Decorator.h"
#include "framework/ai/Parallel.h"
#include "framework/ai/Selector.h"
#include "framework/ai/Sequence.h"
#include "framework/log/Log.h"
#include "tests/framework/ai/ScriptedLeaf.h"

namespace {

using namespace TrellEngine::AI;
using LumbraTest::ScriptedAction;
using LumbraTest::ScriptedCondition;
using LumbraTest::StatusLetter;
using Policy = Parallel::Policy;

// Builds a small tree whose leaves write to `trace`; `leaf("a", "RS")` makes one.
struct Kit {
    // All leaves of one kit write here, so the kit has to outlive the trees built from it.
    std::string trace;
    // Each update uses up one letter of the script, and the last letter repeats from then on.
    // Restarting a leaf does not rewind it: "FFR" fails, fails again and then runs, although the
    // leaf is initialised anew each time.
    std::shared_ptr<ScriptedAction> Leaf(const std::string& name, const std::string& script) {
        return std::make_shared<ScriptedAction>(name, script, trace);
    }
    std::shared_ptr<ScriptedCondition> Cond(const std::string& name, const std::string& script) {
        return std::make_shared<ScriptedCondition>(name, script, trace);
    }
    // Templated so that the caller gets its concrete type back and a case can build its tree in
    // one expression. Children are added in list order, which is the order they are ticked in.
    template <class C>
    std::shared_ptr<C> With(std::shared_ptr<C> composite, std::vector<BehaviorPtr> children) {
        for (auto& child : children) composite->AddChild(std::move(child));
        return composite;
    }
};

// One tick: the root's status and the trace of leaf call-ins in that tick
// ("a+" initialise, "aR" update returned RUNNING, "a/S" terminated with SUSCCESS).
struct TickExpect {
    char root;
    // Besides the forms above, "a/A" marks a leaf that was ended by an abort.
    std::string trace;
};

struct TreeCase {
    // Also becomes the gtest name suffix, so it must be unique and made of letters and digits.
    const char* name;
    // Called once per test, so cases never share nodes or script positions.
    std::function<BehaviorPtr(Kit&)> build;
    // Successive ticks of the same tree, so each entry depends on the state the one before left
    // behind.
    std::vector<TickExpect> ticks;
};

// The table is a function-local static because the suite below asks for it during static
// initialisation; it is built on that first call.
const std::vector<TreeCase>& TreeCases() {
    static const std::vector<TreeCase> cases = {
        {"SelectorResumesAtTheRunningChild",
         [](Kit& k) {
             // The second tick goes straight to b. That a does not appear in it shows that a plain
             // selector does not recheck earlier children.
             return k.With(std::make_shared<Selector>(), {k.Leaf("a", "F"), k.Leaf("b", "RS")});
         },
         {{'R', "a+ aF a/F b+ bR"}, {'S', "bS b/S"}}},
        {"SelectorFailsWhenEveryChildFails",
         [](Kit& k) {
             // A finished selector starts over from its first child on the next tick.
             return k.With(std::make_shared<Selector>(), {k.Leaf("a", "F"), k.Leaf("b", "F")});
         },
         {{'F', "a+ aF a/F b+ bF b/F"}, {'F', "a+ aF a/F b+ bF b/F"}}},
        {"SelectorStopsAtTheFirstSuccess",
         [](Kit& k) {
             return k.With(std::make_shared<Selector>(), {k.Leaf("a", "S"), k.Leaf("b", "S")});
         },
         {{'S', "a+ aS a/S"}}},
        {"ActiveSelectorAbortsTheRunningChildWhenAnEarlierOneTakesOver",
         [](Kit& k) {
             // On tick 2, b goes on without a new "b+", since the choice has not changed. On tick
             // 3, a reports running and b is aborted after it. On tick 4, a is already running and
             // is just updated.
             return k.With(std::make_shared<ActiveSelector>(), {k.Leaf("a", "FFR"), k.Leaf("b", "R")});
         },
         // The first tick moves from the first child to the second, so the failed first child is
         // aborted too (it is not ticked again for it).
         {{'R', "a+ aF a/F b+ bR a/A"}, {'R', "a+ aF a/F bR"}, {'R', "a+ aR b/A"}, {'R', "aR"}}},
        {"ActiveSelectorRechecksEarlierChildrenEveryTick",
         [](Kit& k) {
             // The second tick has no "a/A": b was already the current child, so the selector did
             // not move.
             return k.With(std::make_shared<ActiveSelector>(), {k.Leaf("a", "F"), k.Leaf("b", "RS")});
         },
         {{'R', "a+ aF a/F b+ bR a/A"}, {'S', "a+ aF a/F bS b/S"}}},
        {"SequenceOfImmediateSuccessesSucceedsInOneTick",
         [](Kit& k) {
             return k.With(std::make_shared<Sequence>(),
                           {k.Leaf("a", "S"), k.Leaf("b", "S"), k.Leaf("c", "S")});
         },
         {{'S', "a+ aS a/S b+ bS b/S c+ cS c/S"}}},
        {"SequenceResumesAtTheRunningChildAndStopsAtAFailure",
         [](Kit& k) {
             // Tick 2 resumes at b without repeating a, and its failure ends the sequence before c
             // starts.
             return k.With(std::make_shared<Sequence>(),
                           {k.Leaf("a", "S"), k.Leaf("b", "RF"), k.Leaf("c", "S")});
         },
         {{'R', "a+ aS a/S b+ bR"}, {'F', "bF b/F"}}},
        {"ParallelRequireOneSuccessSucceedsAtOnce",
         [](Kit& k) {
             // The first policy is for success, the second for failure. One success settles the
             // pass, so b is never started.
             return k.With(std::make_shared<Parallel>(Policy::RequireOne, Policy::RequireAll),
                           {k.Leaf("a", "S"), k.Leaf("b", "R")});
         },
         {{'S', "a+ aS a/S"}}},
        {"ParallelRequireAllWithARunningChildFailsAndAbortsIt",
         [](Kit& k) {
             // With b still running, neither policy is met: not all have succeeded and none has
             // failed. Such a pass counts as a failure and aborts b. On tick 2, a and c keep their
             // success and are not ticked again, while the aborted b starts afresh.
             return k.With(std::make_shared<Parallel>(Policy::RequireAll, Policy::RequireOne),
                           {k.Leaf("a", "S"), k.Leaf("b", "R"), k.Leaf("c", "S")});
         },
         {{'F', "a+ aS a/S b+ bR c+ cS c/S b/A"}, {'F', "b+ bR b/A"}}},
        {"ParallelRequireOneFailureFailsAtOnce",
         [](Kit& k) {
             // The failure of b ends the pass before c is reached, and a, still running, is
             // aborted.
             return k.With(std::make_shared<Parallel>(Policy::RequireAll, Policy::RequireOne),
                           {k.Leaf("a", "R"), k.Leaf("b", "F"), k.Leaf("c", "S")});
         },
         {{'F', "a+ aR b+ bF b/F a/A"}}},
        {"ParallelSucceedsOnceEveryChildHasSucceeded",
         [](Kit& k) {
             return k.With(std::make_shared<Parallel>(Policy::RequireAll, Policy::RequireAll),
                           {k.Leaf("a", "S"), k.Leaf("b", "S")});
         },
         {{'S', "a+ aS a/S b+ bS b/S"}}},
        {"ParallelFailsWhenEveryChildFailed",
         [](Kit& k) {
             // One failure is not enough under this failure policy: the pass goes on to b and
             // fails when both have.
             return k.With(std::make_shared<Parallel>(Policy::RequireOne, Policy::RequireAll),
                           {k.Leaf("a", "F"), k.Leaf("b", "F")});
         },
         {{'F', "a+ aF a/F b+ bF b/F"}}},
        {"FilterRunsItsActionOnceItsConditionsHold",
         [](Kit& k) {
             // The action is added first but runs last, because each condition goes to the front
             // of the list, which gives c2, c1, act. The second tick resumes at the running action
             // without checking the conditions again.
             auto filter = std::make_shared<Filter>();
             filter->AddAction(k.Leaf("act", "RS"));
             filter->AddCondition(k.Cond("c1", "S"));
             filter->AddCondition(k.Cond("c2", "S"));
             return filter;
         },
         {{'R', "c2+ c2S c2/S c1+ c1S c1/S act+ actR"}, {'S', "actS act/S"}}},
        {"FilterStopsAtAFailingCondition",
         [](Kit& k) {
             auto filter = std::make_shared<Filter>();
             filter->AddAction(k.Leaf("act", "S"));
             filter->AddCondition(k.Cond("c", "F"));
             return filter;
         },
         {{'F', "c+ cF c/F"}}},
        {"MonitorRestartsItsRunningActionEachPassWhileTheConditionHolds",
         [](Kit& k) {
             // The condition is checked on the first pass alone; having finished with success, it
             // is skipped on the second. The action was aborted, so it is initialised again.
             auto monitor = std::make_shared<Moniter>(Policy::RequireAll, Policy::RequireOne);
             monitor->AddAction(k.Leaf("act", "R"));
             monitor->AddCondition(k.Cond("c", "S"));
             return monitor;
         },
         // A pass that settles nothing reports FAILURE and aborts the running action.
         {{'F', "c+ cS c/S act+ actR act/A"}, {'F', "act+ actR act/A"}}},
        {"RepeatRunsAnImmediateSuccessUpToItsLimitInOneTick",
         [](Kit& k) { return std::make_shared<Repeat>(k.Leaf("a", "S"), 3); },
         {{'S', "a+ aS a/S a+ aS a/S a+ aS a/S"}}},
        {"RepeatCarriesOnAcrossTicksWhileTheChildRuns",
         [](Kit& k) { return std::make_shared<Repeat>(k.Leaf("a", "SRS"), 2); },
         {{'R', "a+ aS a/S a+ aR"}, {'S', "aS a/S"}}},
        {"RepeatStopsAtAFailure",
         [](Kit& k) { return std::make_shared<Repeat>(k.Leaf("a", "SF"), 5); },
         {{'F', "a+ aS a/S a+ aF a/F"}}},
        {"RepeatWithALimitBelowOneRunsOnce",
         [](Kit& k) { return std::make_shared<Repeat>(k.Leaf("a", "S"), 0); },
         {{'S', "a+ aS a/S"}}},
        {"EmptyCompositesSettleAtOnce",
         [](Kit& k) {
             // The empty selector fails, which fails the sequence around it. The outer selector
             // moves on to the empty sequence, which succeeds, so leaf a is never reached and the
             // trace stays empty.
             auto seq = std::make_shared<Sequence>();
             seq->AddChild(std::make_shared<Selector>());  // fails
             return k.With(std::make_shared<Selector>(),
                           {seq, std::make_shared<Sequence>(), k.Leaf("a", "S")});
         },
         {{'S', ""}}},
    };
    return cases;
}

class TreeTable : public testing::TestWithParam<TreeCase> {};

TEST_P(TreeTable, TicksGiveTheExpectedStatusesAndCalls) {
    const TreeCase& c = GetParam();
    // Declared before the root so that it is destroyed after it, as the leaves write into its
    // trace.
    Kit kit;
    BehaviorPtr root = c.build(kit);
    for (std::size_t i = 0; i < c.ticks.size(); ++i) {
        // Without this, each tick's trace would also contain the calls of the ticks before it.
        kit.trace.clear();
        const Status status = root->Tick();
        EXPECT_EQ(StatusLetter(status), c.ticks[i].root) << "tick " << i + 1;
        EXPECT_EQ(kit.trace, c.ticks[i].trace) << "tick " << i + 1;
    }
}

// Uses the case name instead of an index, so a failure names the tree that caused it.
INSTANTIATE_TEST_SUITE_P(Nodes, TreeTable, testing::ValuesIn(TreeCases()),
                         [](const testing::TestParamInfo<TreeCase>& p) { return p.param.name; });

TEST(BehaviorTest, AbortTerminatesWithAbortedWhichIsNotTerminatedAndRestartsTheNode) {
    Kit kit;
    auto leaf = kit.Leaf("a", "R");
    // Brings the leaf into the running state, which is what the abort has to end.
    leaf->Tick();
    EXPECT_TRUE(leaf->IsRunning());
    leaf->Abort();
    EXPECT_EQ(leaf->NowStatus, Status::ABORTED);
    // An aborted node is neither running nor terminated, so code that waits for IsTerminated does
    // not take an abort for a result.
    EXPECT_FALSE(leaf->IsTerminated());
    EXPECT_FALSE(leaf->IsRunning());
    kit.trace.clear();
    leaf->Tick();
    // The "a+" shows that the node was initialised again rather than resumed.
    EXPECT_EQ(kit.trace, "a+ aR");
    leaf->Reset();
    EXPECT_EQ(leaf->NowStatus, Status::INVALID);
}

TEST(BehaviorTest, FiltersAndMonitorsPutTheLastAddedConditionFirst) {
    Kit kit;
    auto filter = std::make_shared<Filter>();
    filter->AddAction(kit.Leaf("act", "S"));
    filter->AddCondition(kit.Cond("c1", "S"));
    filter->AddCondition(kit.Cond("c2", "S"));
    // Null conditions and actions are ignored; the trace below has no gap for them.
    filter->AddCondition(nullptr);
    filter->AddAction(nullptr);
    EXPECT_EQ(filter->Tick(), Status::SUSCCESS);
    EXPECT_EQ(kit.trace, "c2+ c2S c2/S c1+ c1S c1/S act+ actS act/S");

    // A monitor keeps its action running only while its conditions hold: a failing condition
    // fails the pass and aborts the running action.
    kit.trace.clear();
    auto monitor = std::make_shared<Moniter>(Policy::RequireAll, Policy::RequireOne);
    monitor->AddAction(kit.Leaf("act", "R"));
    monitor->AddCondition(kit.Cond("c", "F"));
    EXPECT_EQ(monitor->Tick(), Status::FAILURE);
    // The condition comes first and a single failure settles the pass, so the action is never
    // started and no abort shows up.
    EXPECT_EQ(kit.trace, "c+ cF c/F");
    auto defaults = std::make_shared<Moniter>();
    EXPECT_EQ(defaults->SuccessPlicy, Policy::RequireAll);
    EXPECT_EQ(defaults->FailurePlicy, Policy::RequireAll);
}

TEST(BehaviorTest, CompositeChildListOperations) {
    Kit kit;
    auto a = kit.Leaf("a", "S");
    auto b = kit.Leaf("b", "S");
    Sequence seq;
    seq.AddChild(a);
    seq.AddChild(nullptr);
    seq.AddChild(b);
    // The same child may be in the list twice. With the null ignored, the list is now a, b, a.
    seq.AddChild(a);
    // Removes the first match and leaves the later one: a, b, a becomes b, a.
    seq.RemoveChild(a.get());
    ASSERT_EQ(seq.Children.size(), 2u);
    EXPECT_EQ(seq.Children[0], b);
    EXPECT_EQ(seq.Children[1], a);
    // Removing null is accepted and has no effect.
    seq.RemoveChild(nullptr);
    seq.Release();
    EXPECT_TRUE(seq.Children.empty());
}

// Collects what the builder logs.
class BuilderTest : public testing::Test {
protected:
    void SetUp() override {
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        _sink = TrellEngine::Log::AddLineSink(
            [this](TrellEngine::Log::LEVEL, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { TrellEngine::Log::RemoveLineSink(_sink); }
    // Counts lines that contain the text, so whatever the logger puts around a message does not
    // matter. A line counts once even if the text occurs in it twice.
    std::size_t Count(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : lines) n += line.find(text) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;

private:
    // The handle from AddLineSink, needed to remove that same sink again.
    std::uint64_t _sink = 0;
};

TEST_F(BuilderTest, WithoutARootEveryTickLogsAnError) {
    BehaviorTreeBuilder builder;
    builder.Tick();
    builder.Tick();
    EXPECT_EQ(Count("[Error] 行为树根节点不能为空"), 2u);
}

TEST_F(BuilderTest, ReportsCompletionOnceOnTheTickAfterTheRootFinished) {
    Kit kit;
    // The leaf runs on tick 1 and fails on tick 2. The builder notices the finished root at the
    // start of tick 3, where it logs the status and calls back without ticking the leaf.
    BehaviorTreeBuilder builder(kit.Leaf("a", "RF"));
    int called = 0;
    builder.TerminatedCallback = [&] { ++called; };
    builder.Tick();
    builder.Tick();  // the root fails here
    EXPECT_EQ(called, 0);
    builder.Tick();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(Count("[Debug] 行为树执行完成,状态为FAILURE"), 1u);
    kit.trace.clear();
    builder.Tick();
    builder.Tick();
    EXPECT_EQ(called, 1);
    EXPECT_EQ(kit.trace, "");  // a finished tree is not ticked again

    // The leaf's script is at its last letter, so the reset root fails on the very next tick and
    // the tick after that reports it, making the second call.
    builder.Root()->Reset();  // a reset root runs again and reports again
    builder.Tick();
    builder.Tick();
    EXPECT_EQ(called, 2);
}

TEST_F(BuilderTest, TheCallbackMayReplaceTheRoot) {
    Kit kit;
    BehaviorTreeBuilder builder;
    int trees = 0;
    // Runs inside Tick, so the builder must cope with its root being swapped during the report.
    builder.TerminatedCallback = [&] { builder.SetRoot(kit.Leaf("t" + std::to_string(++trees), "S")); };
    builder.SetRoot(kit.Leaf("t0", "S"));
    // Each tree takes two ticks, one to succeed and one to be reported and replaced. Ticks 2, 4
    // and 6 install t1, t2 and t3, which makes three reports, and t3 is never ticked.
    for (int i = 0; i < 6; ++i) builder.Tick();
    EXPECT_EQ(trees, 3);
    EXPECT_EQ(Count("状态为SUSCCESS"), 3u);
}

}  // namespace

/*
 * Pins down how a Delegate compares, calls, and behaves once its receiver is gone. Base and
 * Derived write calls into the receiver's own log, so a test can read back which body ran and on
 * which object. Watched is a Stage::Object, whose destruction a delegate can detect, and the last
 * two tests destroy one while a delegate still points at it. There a direct call throws, while
 * CallIfLive reports false and carries on.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/WhileLive.h"

namespace {

using Stage::Delegate;

// Not a Stage::Object. Hit is virtual and Other is not, so both ways of binding a member are
// covered.
struct Base {
    virtual ~Base() = default;
    virtual void Hit(int v) { log.push_back("Base" + std::to_string(v)); }
    void Other(int v) { log.push_back("Other" + std::to_string(v)); }
    void Peek(int v) const { log.push_back("Peek" + std::to_string(v)); }
    // Mutable because Peek is const and still has to leave a trace.
    mutable std::vector<std::string> log;
};

struct Derived : Base {
    void Hit(int v) override { log.push_back("Derived" + std::to_string(v)); }
};

// Their bodies do nothing, since these functions are compared and tested for null but not called.
void FreeA(int) {}
void FreeB(int) {}

struct EqualityCase {
    const char* name;
    Delegate<int> a;
    Delegate<int> b;
    bool equal;
};

TEST(DelegateTest, EqualityIsSameFunctionOnSameReceiver) {
    Base x;
    Base y;
    Derived d;
    // A const view of x, so the Peek row pairs a delegate built from a const pointer with one
    // built from a plain pointer; the two must still be equal.
    const Base& cx = x;
    Delegate<int> lambda([](int) {});
    const std::vector<EqualityCase> cases = {
        {"member built twice", Delegate<int>(&x, &Base::Hit), Delegate<int>(&x, &Base::Hit), true},
        {"other receiver", Delegate<int>(&x, &Base::Hit), Delegate<int>(&y, &Base::Hit), false},
        {"other method", Delegate<int>(&x, &Base::Hit), Delegate<int>(&x, &Base::Other), false},
        {"const method built twice", Delegate<int>(&cx, &Base::Peek), Delegate<int>(&x, &Base::Peek), true},
        {"derived receiver, through base", Delegate<int>(&d, &Base::Hit),
         Delegate<int>(static_cast<Base*>(&d), &Base::Hit), true},
        {"free function built twice", Delegate<int>(&FreeA), Delegate<int>(FreeA), true},
        {"other free function", Delegate<int>(&FreeA), Delegate<int>(&FreeB), false},
        {"lambda and its copy", lambda, lambda, true},
        {"two lambdas with one body", Delegate<int>([](int) {}), Delegate<int>([](int) {}), false},
        {"null and null", Delegate<int>(), Delegate<int>(nullptr), true},
        {"null and member", Delegate<int>(), Delegate<int>(&x, &Base::Hit), false},
        {"free function and lambda", Delegate<int>(&FreeA), lambda, false},
    };
    // Both directions are checked, because equality has to be symmetric even when the two sides
    // hold different kinds of target.
    for (const EqualityCase& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.name;
        EXPECT_EQ(c.b == c.a, c.equal) << c.name;
    }
}

TEST(DelegateTest, InvokesItsTarget) {
    Derived d;
    // Binding &Base::Hit keeps virtual dispatch: the log gets "Derived1", not "Base1".
    Delegate<int>(static_cast<Base*>(&d), &Base::Hit)(1);
    Delegate<int>(&d, &Base::Other)(2);
    Delegate<int>(&d, &Base::Peek)(3);
    EXPECT_EQ(d.log, (std::vector<std::string>{"Derived1", "Other2", "Peek3"}));

    int total = 0;
    const Delegate<int> add([&total](int v) { total += v; });
    // The copy captures the same total by reference, so the two calls add up: 0 + 2 + 5 = 7.
    const Delegate<int> copy = add;
    add(2);
    copy(5);
    EXPECT_EQ(total, 7);

    // Reference parameters reach the caller's object.
    std::vector<int> values;
    Delegate<std::vector<int>&>([](std::vector<int>& out) { out.push_back(9); })(values);
    EXPECT_EQ(values, std::vector<int>{9});

    // Copies share a mutable callable's state.
    const Delegate<> counter([n = 0, &total]() mutable { total = ++n; });
    // With shared state n goes to 1 and then 2. Had the copy its own n, both calls would set total
    // to 1.
    const Delegate<> counterCopy = counter;
    counter();
    counterCopy();
    EXPECT_EQ(total, 2);
}

TEST(DelegateTest, NullStateAndBadConstruction) {
    void (*noFunction)(int) = nullptr;
    // A null function pointer counts as no target and gives a null delegate, just as no argument
    // or nullptr does.
    for (const Delegate<int>& empty : {Delegate<int>(), Delegate<int>(nullptr), Delegate<int>(noFunction)}) {
        EXPECT_TRUE(empty.IsNull());
        EXPECT_TRUE(!empty);
        EXPECT_THROW(empty(1), Stage::NullReferenceError);
    }
    EXPECT_FALSE(Delegate<int>(&FreeA).IsNull());
    EXPECT_TRUE(static_cast<bool>(Delegate<int>(&FreeA)));

    Base* nobody = nullptr;
    void (Base::*noMethod)(int) = nullptr;
    Base x;
    // A member binding needs both halves: a null receiver or a null method is refused at
    // construction, unlike the null function pointer above.
    EXPECT_THROW(Delegate<int>(nobody, &Base::Hit), Stage::ArgumentError);
    EXPECT_THROW(Delegate<int>(&x, noMethod), Stage::ArgumentError);
}

struct Watched : Stage::Object {
    void Hit(int v) { hits += v; }
    int hits = 0;
};

TEST(DelegateTest, AnEngineObjectReceiverIsWatchedAndNeverCalledOnceDestroyed) {
    auto receiver = std::make_unique<Watched>();
    // The delegate does not keep the receiver alive, so the reset below really destroys it.
    const Delegate<int> hit(receiver.get(), &Watched::Hit);
    hit(2);
    EXPECT_EQ(receiver->hits, 2);
    EXPECT_FALSE(hit.ReceiverGone());
    receiver.reset();
    EXPECT_TRUE(hit.ReceiverGone());
    EXPECT_THROW(hit(3), Stage::NullReferenceError);
    EXPECT_FALSE(hit.CallIfLive(3));     // how the engine calls: a gone receiver is passed by
    EXPECT_EQ(hit, Delegate<int>(hit));  // still comparable, so removal finds it
}

TEST(DelegateTest, ALambdaBoundWithWhileLiveWatchesItsReceiver) {
    auto receiver = std::make_unique<Watched>();
    // WhileLive hands the live receiver to the lambda ahead of the call's own arguments, so the
    // lambda need not capture it.
    const Delegate<int> hit = Stage::WhileLive(receiver.get(), [](Watched& w, int v) { w.Hit(v); });
    EXPECT_TRUE(hit.CallIfLive(2));
    EXPECT_EQ(receiver->hits, 2);
    receiver.reset();
    EXPECT_TRUE(hit.ReceiverGone());
    EXPECT_FALSE(hit.CallIfLive(3));

    // A plain lambda watches nothing; an empty std::function gives a null delegate.
    int plain = 0;
    const Delegate<int> free = [&plain](int v) { plain += v; };
    EXPECT_FALSE(free.ReceiverGone());
    EXPECT_TRUE(free.CallIfLive(4));
    EXPECT_EQ(plain, 4);
    EXPECT_TRUE(Delegate<int>(std::function<void(int)>()).IsNull());
    // On a null delegate CallIfLive returns false, where the call operator would throw.
    EXPECT_FALSE(Delegate<>().CallIfLive());
}

}  // namespace

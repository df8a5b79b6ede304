#pragma once
// Selector: tries its children in order until one does not fail; it stays on a running child
// across ticks. ActiveSelector re-evaluates from the first child every tick and aborts the child
// that was running when an earlier one takes over.

#include <cstdint>

#include "framework/ai/Composite.h"

namespace TrellEngine::AI {

class Selector : public Composite {
public:
    /// The child being tried; equal to the number of children after all of them failed.
    std::int32_t CurrentIndex = 0;

    void OnInitialize() override { CurrentIndex = 0; }
    /// Without children it fails: none of them succeeded.
    Status Update() override;

protected:
    using Composite::Composite;
};

class ActiveSelector : public Selector {
public:
    Status Update() override;
};

}  // namespace TrellEngine::AI

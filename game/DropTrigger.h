#pragma once
// DropTrigger: a contact trigger on the block's top: a landing. It only queues its code in the
// girl; she handles it.

#include "game/ContactTrigger.h"

namespace Mirel {

class DropTrigger : public ContactTrigger {
protected:
    void OnTriggerEnter2D(Stage::Collider2D& other) override;
};

}  // namespace Mirel

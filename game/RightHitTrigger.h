#pragma once
// RightHitTrigger: a contact trigger on the block's right side: a hit. It only queues its code in
// the girl; she handles it.

#include "game/ContactTrigger.h"

namespace Mirel {

class RightHitTrigger : public ContactTrigger {
protected:
    void OnTriggerEnter2D(Stage::Collider2D& other) override;
};

}  // namespace Mirel

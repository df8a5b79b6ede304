#pragma once
// CoinScreenAnim: the coin burst that plays whenever its object becomes active. Its first ten
// children are the coins: each flies out to a point beside the midpoint between the animation and
// its target, then on to the target, where it disappears. Two groups of five fly to opposite sides.
// All steps are timers on the animation's own object, measured from the start.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Mirel {

class CoinScreenAnim : public Stage::Component {
public:
    /// Coins of the burst: the object's children 0 to CoinCount - 1.
    static constexpr int CoinCount = 10;
    /// Seconds of each flight leg, before the jitters.
    static constexpr float FlyTime = 0.7f;

    /// Where the coins end; set in the template.
    Stage::Ref<Stage::Transform> TrTarget;
    /// The world midpoint between the animation and the target, taken at each start.
    Stage::Vec3 TmpCoinPoint;

    /// Half the vertical spread of the burst points, in world units.
    float Offset() const { return _offset; }

protected:
    void OnEnable() override;

private:
    /// Launches one coin: `delay` from now it flies to `burst`, later on to `target`.
    void Launch(Stage::Transform& coin, float delay, Stage::Vec3 burst, Stage::Vec3 target);

    float _offset = 2.0f;
};

}  // namespace Mirel

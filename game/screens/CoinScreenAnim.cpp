/*
 * Splits the coins between the two sides of the midpoint and gives each to Launch, which sets one
 * timer per flight leg. Launch also puts the coin back at the origin and shows it, so the burst
 * can play again each time the object is enabled.
 */
#include "game/screens/CoinScreenAnim.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/WhileLive.h"
#include "engine/tween/Tween.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"

namespace Mirel {

using TrellEngine::StageExtend;

void CoinScreenAnim::OnEnable() {
    Stage::Transform* target = TrTarget.Get();
    if (!target) {
        TrellEngine::Log::Error("CoinScreenAnim: no target on " + Owner().Name());
        return;
    }
    Stage::Transform& self = GetTransform();
    const Stage::Vec3 goal = target->Position();
    TmpCoinPoint = (goal + self.Position()) * 0.5f;
    const int coins =
        static_cast<int>(self.ChildCount()) < CoinCount ? static_cast<int>(self.ChildCount()) : CoinCount;
    for (int i = 0; i < coins; ++i) {
        const int slot = i % 5;  // 0..4 on each side
        // Coins 0 and 5 leave together after 0.1 seconds, coins 4 and 9 last, after 0.5.
        const float delay = 0.1f * static_cast<float>(slot + 1);
        const float k = static_cast<float>(Stage::Random::Range(8, 10));
        const float j = Stage::Random::Range(-_offset, _offset);
        const Stage::Vec3 spread{k, j, 0.0f};
        // k is positive, so the first five go to the right and the others to the left; subtracting
        // mirrors the height offset too.
        const Stage::Vec3 burst = i < 5 ? TmpCoinPoint + spread : TmpCoinPoint - spread;
        Launch(*self.Child(static_cast<std::size_t>(i)), delay, burst, goal);
    }
}

void CoinScreenAnim::Launch(Stage::Transform& coin, float delay, Stage::Vec3 burst, Stage::Vec3 target) {
    coin.SetLocalPosition({0.0f, 0.0f, 0.0f});
    coin.Owner().SetActive(true);
    StageExtend::Invoke(&Owner(), delay, Stage::WhileLive(&coin, [burst](Stage::Transform& tr) {
        const float jitter = Stage::Random::Range(-0.1f, 0.1f);
        Stage::Tween::Move(tr, burst, FlyTime - jitter).SetEase(Stage::Ease::Linear);
    }));
    const float r = Stage::Random::Range(-0.1f, 0.1f);
    // With a delay of 0.1 and r at 0 the second leg starts at 0.6 seconds, while the first would
    // end at about 0.8.
    StageExtend::Invoke(
        &Owner(), FlyTime + delay - 0.2f - r, Stage::WhileLive(&coin, [target](Stage::Transform& tr) {
            // The first leg is usually still running; left alive, it would move the coin against
            // the new tween.
            Stage::Tween::KillTweensOf(tr);
            Stage::Tween::Move(tr, target, FlyTime)
                .SetEase(Stage::Ease::Linear)
                .OnComplete(Stage::WhileLive(
                    &tr, [](Stage::Transform& arrived) { arrived.Owner().SetActive(false); }));
        }));
}

}  // namespace Mirel

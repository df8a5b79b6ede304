#pragma once
// AutoPlayer: decides when to tap from what the screen shows — where the sliding block is, how
// fast it comes and whether the girl is in the air — so that she lands near the block's centre
// without being hit first. Used by the test bot and by --autoplay; it never calls game code.

#include <cstdint>
#include <functional>
#include <optional>

namespace Mirel {

class SceneMgr;

class AutoPlayer {
public:
    /// One look at the scene, in world units.
    struct Reading {
        bool inAir = false;
        float girlX = 0;
        std::uint64_t blockId = 0;
        /// The x of the block's centre (its drop trigger).
        float blockX = 0;
        /// The largest centre-to-centre distance at which a side trigger touches her feet.
        float sideReach = 0;
        /// How high her feet must be to pass over the side triggers, and the height at which
        /// they meet the block's top coming down.
        float clearHeight = 0;
        float landHeight = 0;
        /// The largest centre-to-centre distance at which she still lands on the block's top.
        float landReach = 0;
        /// Where the block's centre will be `t` seconds from now, read off its slide; empty when
        /// the block has no slide to read.
        std::function<float(float t)> blockXAfter;
    };

    /// What the bot sees now; nothing while no game is running or no block slides.
    static std::optional<Reading> Read(SceneMgr& director);

    /// Whether to tap now, `dt` seconds after the previous call (which gave the block's speed),
    /// when the jump starts `lead` seconds after the tap (a click jumps at its release).
    bool Decide(const Reading& reading, float dt, float lead = 0);

    /// Seconds from a jump's start until her feet rise to `height`, and until they come down to
    /// it again.
    static float RiseTimeTo(float height);
    static float FallTimeTo(float height);

private:
    /// The choice for a block whose slide is known: the tap that lands nearest its centre, or the
    /// last safe one.
    static bool DecideAhead(const Reading& reading, float dt, float lead);

    std::uint64_t _lastBlock = 0;
    float _lastX = 0;
};

}  // namespace Mirel

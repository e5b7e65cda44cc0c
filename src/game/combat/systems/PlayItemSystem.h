// Animates dropped items: a spinning hop, and then a gentle bob until the player draws them in.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/DovoHelper.h"
#include "game/combat/EasingFunctions.h"

namespace QEL::inline Item {

// Takes an item through two phases held as flags in its `ItemAmimationData`: `startAnim` selects
// `Hop`, which at its end switches to `idleAnim` and releases the item for pickup. Both phases
// measure their age from `startTime` and compute the height afresh from `startPos.y`, so no error
// builds up over the frames. Once `pickuping` is set, `Bob` stays away, as it would overwrite the
// height that the pickup system is changing.
class PlayItemSystem : public System {
public:
    PlayItemSystem() : System("PlayItemSystem") {}

private:
    static constexpr float kHopDegrees = 6 * 360;
    static constexpr float kHopReach = 6, kBobReach = 0.5f;
    static constexpr float kBobSeconds = 2;

    void OnUpdate(World& world) override {
        const auto playItemJob = [now = world.ElapsedTime()](ItemRenderData& sprite, ItemAmimationData& anim) {
            if (anim.startAnim)
                Hop(sprite, anim, now);
            else if (anim.idleAnim && !anim.pickuping)
                Bob(sprite, anim, now);
        };
        world.Select<ItemRenderData, ItemAmimationData>().With<ItemTag>().ForEachParallel(playItemJob);
    }

    static void Hop(ItemRenderData& sprite, ItemAmimationData& anim, double now) {
        const auto age = float(now - anim.startTime);
        // `age` keeps its old value here, so this last frame is drawn with progress 1: six whole
        // turns, upright and back on the ground. The new `startTime` begins the bob.
        if (age > anim.duration) {
            anim.startAnim = false;
            anim.idleAnim = anim.canPickup = true;
            anim.startTime = float(now);
        }
        const float progress = std::min(age, anim.duration) / anim.duration;
        sprite.mat = DovoHelper::Rotation(progress * kHopDegrees);
        sprite.pos.y = Arc(anim.startPos.y, kHopReach, EasingFunctions::Ease(EaseType::SinusoidalIn, progress));
    }

    static void Bob(ItemRenderData& sprite, ItemAmimationData& anim, double now) {
        const auto age = float(now - anim.startTime);
        // `Arc` is at ground level at both ends, so starting over causes no jump.
        if (age > kBobSeconds)
            anim.startTime = float(now);
        const float progress = std::min(age, kBobSeconds) / kBobSeconds;
        sprite.pos.y = Arc(anim.startPos.y, kBobReach, EasingFunctions::Ease(EaseType::SinusoidalOut, progress));
    }

    /// Climbs towards `reach` while being pulled back to the ground, so it peaks at a quarter of that.
    static float Arc(float ground, float reach, float eased) {
        // With ground 2, reach 6 and eased 0.5, the climb is 5 and the pull brings it to 5 + 0.5 *
        // (2 - 5) = 3.5, which is 1.5 above the ground.
        const float climb = ground + eased * ((ground + reach) - ground);
        return climb + eased * (ground - climb);
    }
};

} // namespace QEL::inline Item

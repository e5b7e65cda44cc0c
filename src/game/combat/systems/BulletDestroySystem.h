// Replaces every bullet that has hit by an explosion and a damage number.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/AnimationRate.h"
#include "game/combat/systems/DamageNumber.h"
#include "game/combat/systems/PlayerBulletHashCollisionSystem.h"

namespace QEL::inline Bullet {

// Looks for bullets whose `AtkOnce` budget is used up and records their replacement in command
// buffers. The collision system spends that budget, hence the order: a bullet spent in this frame
// is also replaced in it. The jobs change no component directly, so they can run in parallel, each
// batch through the shared writer.
class BulletDestroySystem : public System {
public:
    BulletDestroySystem() : System("BulletDestroySystem") {
        RequireForUpdate<EntityTemplateConfig>();
        UpdateAfter<PlayerBulletHashCollisionSystem>();
    }

private:
    static constexpr float3 kInFront{0, 0, -0.2f};

    void OnUpdate(World& world) override {
        const auto& templates = world.Singleton<EntityTemplateConfig>();
        const double now = world.ElapsedTime();
        const auto bullets = world.Select<const AtkOnce, const LocalTransform, const Atk>().With<BulletTag>();
        const CommandBuffer::ParallelWriter writer(world.commands, bullets.BatchCount());

        const auto bulletDestroyJob = [&](EntityRow bullet, AtkOnce budget, const LocalTransform& transform, Atk atk) {
            // A bullet that has hit nothing yet leaves here and flies on; `AutoDestroySystem`
            // deals with it if its timer runs out first.
            if (budget.count != AtkOnce::kSpent)
                return;
            CommandBuffer& ecb = writer[bullet.sortKey];
            ecb.Destroy(bullet.entity);
            // The explosion gets a timer of its own that starts now, and appears where the bullet
            // was, not at the enemy's centre.
            ecb.Instantiate(templates.boomTemplate, Timer{now, kBoomSeconds, 1},
                            AnimationRenderData{transform.position + kInFront, kBoomClip, kIdentity2x2});
            ShowDamage(ecb, templates, float2(transform.position), now, atk);
        };
        bullets.ForEachParallel(bulletDestroyJob);
    }
};

} // namespace QEL::inline Bullet

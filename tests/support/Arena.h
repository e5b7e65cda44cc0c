// The game's entity world with all its systems, but with no scene, map or assets: fights are staged by hand.
#pragma once

#include "game/combat/Components.h"
#include "game/combat/EntityScene.h"
#include "game/combat/flow/FlowFill.h"
#include "support/Frames.h"

namespace Testing {

using namespace QEL;

class Arena {
public:
    static constexpr int kUnbeatable = 1'000'000'000;
    /// A cooldown that does not end, for those who are not to attack.
    static constexpr float kNever = 1e9f;
    static constexpr float4 kIcon{0.25f, 0.5f, 0.125f, 0.125f}; // of item 9; no other has one

    /// The player stands at the origin, has no flow field and does not shoot.
    explicit Arena(int2 mapSize = {40, 40}, const EnemyInfoSO* lootOf = nullptr);

    World world;
    FlowFill fill;
    Entity player;

    /// These two make flow fields, so block the cells first.
    void PlacePlayer(float2 pos, float cooldown = kNever);
    Entity AddDevice(float2 pos, float cooldown = kNever);
    Entity AddEnemy(float2 pos, float speed = 0, float cooldown = kNever);
    Entity AddBullet(float2 pos, int atk, float2 velocity = {});

    /// A tenth of the cells.
    void ScatterObstacles();
    /// Obstacles, the player, fifteen devices and the enemies, all spread over the map, all fighting, none mortal.
    void StageHorde(int enemyCount);
    /// Fires from random places until that many are in flight.
    void TopUpBullets(std::size_t count);

    void Run(int frames = 1, float frameSeconds = kFrame);

    float2 PositionOf(Entity entity) { return float2(world.Get<AnimationRenderData>(entity).wpos); }
    const EntityTemplateConfig& Templates() { return world.Singleton<EntityTemplateConfig>(); }

    template <class T>
    std::size_t Count() {
        return world.Select<T>().Count();
    }

    template <class T, class... Tags>
    std::vector<T> All() {
        std::vector<T> all;
        world.Select<const T>().template With<Tags...>().ForEach([&](const T& value) { all.push_back(value); });
        return all;
    }

    float2 RandomPoint() { return random_.NextFloat2() * float2(fill.Size() - 1); }

private:
    CastTarget ShooterAt(float2 pos);

    Xorshift random_ = Xorshift::FromIndex(1);
};

} // namespace Testing

/*
 * Builds an entity world and stages fights in it. The constructor fills the world and takes over
 * its player; the Add methods instantiate the game's own templates with test values, and Run
 * advances all systems by fixed steps. Whoever shoots gets a flow field from ShooterAt, computed
 * from the obstacles that fill holds at that moment. Random choices come from one generator with a
 * fixed start, so the same calls on the same map size repeat the same draws.
 */
#include "support/Arena.h"

#include "game/combat/DovoHelper.h"
#include "game/combat/HashGrid.h"

namespace Testing {
namespace {

constexpr BulletConfig kBullets{2, StaticData::bulletSpeed};

} // namespace

Arena::Arena(int2 mapSize, const EnemyInfoSO* lootOf) : fill(mapSize) {
    PopulateWorld(world, lootOf, {{9, kIcon}});
    HashGridInitSystem::Init(world, mapSize);
    // PopulateWorld has created the player by now, so its values are overwritten here.
    player = world.SingletonEntity<MainPlayerTag>();
    world.Get<Hp>(player).value = kUnbeatable;
    world.Get<Atk>(player).value = 7;
    world.Get<Timer>(player).duration = kNever;
    world.Get<BulletConfig>(player) = kBullets;
}

void Arena::PlacePlayer(float2 pos, float cooldown) {
    const CastTarget cast = ShooterAt(pos);
    world.Get<CastTarget>(player) = cast;
    world.Get<Timer>(player).duration = cooldown;
}

Entity Arena::AddDevice(float2 pos, float cooldown) {
    return world.Instantiate(Templates().magicDeviceTemplate, ShooterAt(pos), Hp{kUnbeatable}, Atk{1}, kBullets,
                             Timer{.duration = cooldown}, AnimationRenderData{{pos, 0}, 0, kIdentity2x2});
}

Entity Arena::AddEnemy(float2 pos, float speed, float cooldown) {
    return world.Instantiate(Templates().enemyTemplate, AnimationRenderData{{pos, 0}, 0, kIdentity2x2},
                             Movement{.speed = speed}, Hp{kUnbeatable}, Atk{5}, Timer{.duration = cooldown},
                             MyAABB{{.extents = {0.8f, 0.8f, 1}}});
}

Entity Arena::AddBullet(float2 pos, int atk, float2 velocity) {
    // The timer starts at the current time, so a bullet added in the middle of a run still gets
    // its full lifetime.
    return world.Instantiate(Templates().bulletTemplate, AnimationRenderData{{pos, 0}, 0, kIdentity2x2},
                             Movement{velocity, 1}, Atk{atk}, AtkOnce{AtkOnce::kFresh},
                             Timer{world.ElapsedTime(), kBulletLifetime, 1});
}

// Draws once for every cell, row by row. On the default map of 40 by 40 that is 1600 draws and
// about 160 blocked cells.
void Arena::ScatterObstacles() {
    for (int y = 0; y < fill.Size().y; ++y)
        for (int x = 0; x < fill.Size().x; ++x)
            fill.SetBlocked({x, y}, random_.NextFloat() < 0.1f);
}

void Arena::StageHorde(int enemyCount) {
    constexpr float kShotSeconds = 0.5f, kStrikeSeconds = 2.5f;
    ScatterObstacles();
    PlacePlayer(RandomPoint(), kShotSeconds);
    for (int i = 0; i < 15; ++i)
        AddDevice(glm::round(RandomPoint()), kShotSeconds);
    for (int i = 0; i < enemyCount; ++i) {
        const Entity enemy = AddEnemy(RandomPoint(), 1, kStrikeSeconds);
        // Dates the timer back by up to one cooldown, so that the enemies do not all strike in the
        // same frame. A draw of 0.4 gives -1 second.
        world.Get<Timer>(enemy).fixedTime = -kStrikeSeconds * random_.NextFloat();
    }
}

void Arena::TopUpBullets(std::size_t count) {
    // The bullets are counted once, and the loop then keeps the tally itself. Nothing is added or
    // removed when enough are flying already.
    for (std::size_t flying = Count<BulletTag>(); flying < count; ++flying) {
        const float2 from = RandomPoint();
        AddBullet(from, 1, Normalized(RandomPoint() - from) * kBullets.speed);
    }
}

void Arena::Run(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i)
        world.Update(frameSeconds);
}

CastTarget Arena::ShooterAt(float2 pos) {
    const int2 cell = Utils::WorldToCell(pos), size = fill.Size();
    const Entity grid = world.Instantiate(Templates().flowFieldGridTemplate, TargetGrid{cell}, GridSize{size});
    auto& field = world.Get<DynamicBuffer<Direction>>(grid);
    // One entry per cell, row by row: with a width of 40, index 83 is the cell (3, 2). Fill has to
    // come last, since this line and the loop write every entry.
    field.assign(size.x * size.y, {});
    for (int i = 0; i < std::ssize(field); ++i) // as a field is made in play: every obstacle marked, reached or not
        field[i].value =
            fill.IsBlocked({i % size.x, i / size.x}) ? FlowFieldHelper::NOT_WALK_FLAG : FlowFieldHelper::WALK_FLAG;
    fill.Fill(field, cell);
    return {.pos = {pos, 0}, .selfTargetGridEntity = grid};
}

} // namespace Testing

/*
 * Copies the player's stats, place and coins into components of one entity, which the simulation
 * then works on. `Bind` picks that entity from the gateway and comes first. Later calls pass
 * through `Read` and `Write`, which look the gateway up anew, so they fall back to defaults or do
 * nothing when it is gone.
 */
#include "game/player/PlayerEntity.h"

#include "game/combat/AnimBufferManager.h"
#include "game/combat/DovoHelper.h"
#include "game/combat/FlowFieldPathfinding.h"
#include "game/items/StaticData.h"
#include "game/shell/GameManager.h"

namespace QEL::inline Player {
namespace {

constexpr float3 kExtents{0.5f, 0.5f, 0};
constexpr std::string_view kBulletClip = "Sword-walk";

float ShotInterval(const StatGroup& stats) {
    return StatHelper::AtkSpdToInterval(stats.GetValue(StatEnum::AtkSpd));
}

} // namespace

template <class T>
T PlayerEntity::Read() const {
    return EntityGateway() ? EntityGateway()->GetData<T>(entity_) : T{};
}

template <class T>
void PlayerEntity::Write(const T& value) const {
    if (EntityGateway())
        EntityGateway()->SetData(entity_, value);
}

void PlayerEntity::Bind(float2 position, int2 cell, const StatGroup& stats) {
    entity_ = EntityGateway()->MainPlayer();
    bound_ = true;
    Write(Atk{int(stats.GetValue(StatEnum::Atk))});
    // Binding starts from the maximum, whereas `WriteStats` copies the current hit points. Both
    // cut fractions off, so 7.9 is stored as 7.
    Write(Hp{int(stats.GetValue(StatEnum::MaxHp))});
    Write(BulletConfig{GameManager::Instance()->GetBulletInfoIndex(kBulletClip), StaticData::bulletSpeed});
    Write(Timer{.duration = ShotInterval(stats)});
    // Has to precede `MoveTo`, which reads `mainPlayer` from the flow field and asks it to follow
    // the player.
    FlowFieldPathfinding::Instance()->SetMainPlayer(cell);
    MoveTo(position, cell);
}

void PlayerEntity::MoveTo(float2 position, int2 cell) const {
    FlowFieldPathfinding& flow = *FlowFieldPathfinding::Instance();
    const float3 place(position, 0);
    Write(PosHash{DovoHelper::WorldToHashKey(place)});
    Write(MyAABB{{place, kExtents}});
    Write(LocalTransform{place});
    Write(CastTarget{.pos = place, .selfTargetGridEntity = flow.mainPlayer});
    flow.FollowMainPlayer(cell);
}

void PlayerEntity::WriteStats(const StatGroup& stats) const {
    Write(Hp{int(stats.GetValue(StatEnum::Hp))});
    Write(Atk{int(stats.GetValue(StatEnum::Atk))});
    Write(AtkSpd{stats.GetValue(StatEnum::AtkSpd)});
    // Read, changed and written back so that the timer's other fields survive; a fresh `Timer`
    // would reset them whenever a stat changes.
    auto cooldown = Read<Timer>();
    cooldown.duration = ShotInterval(stats);
    Write(cooldown);
}

int PlayerEntity::HitPoints() const {
    return std::max(Read<Hp>().value, 0);
}

int PlayerEntity::Coins() const {
    return Read<Stat::Coin>().value;
}

void PlayerEntity::SetCoins(int coins) const {
    Write(Stat::Coin{coins});
}

} // namespace QEL::inline Player

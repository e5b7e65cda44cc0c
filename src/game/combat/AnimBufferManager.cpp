/*
 * Turns requests from scene objects into entities, by copying a template listed in the
 * `EntityTemplateConfig` singleton and overwriting the components that differ from copy to copy.
 * The manager registers itself with the game manager when the template event arrives, and
 * `EntityGateway` hands it out from then on. The templates are looked up on each call, so the
 * config entity must be in the world before anything is added.
 */
#include "game/combat/AnimBufferManager.h"

#include "engine/core/Log.h"
#include "game/items/EnemyInfoSO.h"
#include "game/items/StaticData.h"
#include "game/map/BuildingKinds.h"
#include "game/services/EventHandler.h"
#include "game/shell/GameManager.h"

namespace QEL::inline Renderer {
namespace {

constexpr float kHpPerLevel = 1.04f, kAtkPerLevel = 1.02f;
constexpr float kEnemySpeed = 1;
constexpr float3 kEnemyExtents{0.8f, 0.8f, 1}, kDeviceExtents{0.5f, 0.5f, 0};

// Drops the fraction before any scaling, so a stat of 10.9 counts as 10.
int WholeStat(const StatGroup& stats, StatEnum stat) {
    return int(stats.GetValue(stat));
}

// The level is a factor, not an exponent: a stat of 10 at level 2 with 1.04 per level gives 20.8,
// cut to 20. Level 0 gives 0.
int ScaledStat(const StatGroup& stats, StatEnum stat, int lv, float perLevel) {
    return int(float(lv) * perLevel * float(WholeStat(stats, stat)));
}

// Converts the unrounded stat, while the `AtkSpd` component of an enemy keeps only the whole part:
// 1.5 is stored there as 1 but goes into the conversion as 1.5.
Timer Cooldown(const StatGroup& stats) {
    return {.duration = StatHelper::AtkSpdToInterval(stats.GetValue(StatEnum::AtkSpd))};
}

AnimationRenderData Upright(float3 pos, std::string_view clip) {
    return {pos, GameManager::Instance()->GetAnimInfoIndex(clip), kIdentity2x2};
}

} // namespace

void AnimBufferManager::OnCreate() {
    Listen(EventHandler::OnInitEntityTemplateConfigEvent, [this] { InitEntityManager(); });
}

void AnimBufferManager::InitEntityManager() {
    initDone = true;
    if (GameManager* game = GameManager::Instance())
        game->animBufferManager = this;
    Log::Info("DOVO数据初始化完成");
    // Comes after the registration, so that a listener can already reach this object through
    // `EntityGateway`.
    EventHandler::CallEntityInitDoneEvent();
}

Entity AnimBufferManager::AddEnemy(const EnemyInfoSO& enemyInfo, float3 pos, int lv) {
    const StatGroup& stats = enemyInfo.statsObject;
    return world.Instantiate(Templates().enemyTemplate,                               //
                             Upright(pos, enemyInfo.clipsName.at(0)),                 //
                             Movement{.speed = kEnemySpeed},                          //
                             Hp{ScaledStat(stats, StatEnum::Hp, lv, kHpPerLevel)},    //
                             Atk{ScaledStat(stats, StatEnum::Atk, lv, kAtkPerLevel)}, //
                             AtkSpd{float(WholeStat(stats, StatEnum::AtkSpd))},       //
                             Cooldown(stats),                                         //
                             MyAABB{{.extents = kEnemyExtents}});
}

// Takes hit points from `MaxHp`, where `AddEnemy` takes them from `Hp`, and applies no level. The
// grid entity is only stored in the device's `CastTarget`; nothing is created for it here.
Entity AnimBufferManager::AddMagicDevice(const MagicDeviceSO& so, float3 pos, Entity selfTargetGridEntity) {
    const BulletConfig bullets{GameManager::Instance()->GetBulletInfoIndex(so.bulletClip), StaticData::bulletSpeed};
    return world.Instantiate(Templates().magicDeviceTemplate,                                      //
                             Upright(pos, so.clip),                                                //
                             Hp{WholeStat(so.statGroup, StatEnum::MaxHp)},                         //
                             Atk{WholeStat(so.statGroup, StatEnum::Atk)},                          //
                             bullets,                                                              //
                             CastTarget{.pos = pos, .selfTargetGridEntity = selfTargetGridEntity}, //
                             Cooldown(so.statGroup),                                               //
                             MyAABB{{.extents = kDeviceExtents}});
}

Entity AnimBufferManager::AddAnimal(const AnimationRenderData& data, const Movement& targetData,
                                    const AnimalIdleData& idleData) {
    return world.Instantiate(Templates().animTemplate, data, targetData, idleData);
}

Entity AnimBufferManager::AddBullet(const AnimationRenderData& data, const Movement& targetData, Atk atk) {
    // The final 0 replaces the `autoDestroy = 1` that the bullet template carries, so the lifetime
    // does not remove this bullet.
    return world.Instantiate(Templates().bulletTemplate, data, targetData, atk, AtkOnce{AtkOnce::kFresh},
                             Timer{Time::FixedNow(), kBulletLifetime, 0});
}

int AnimBufferManager::GetEnemyCount() const {
    // Goes by the render tag and not by `EnemyTag`. Bullets stay out of the count because their
    // template lacks the tag.
    return int(world.Select<>().With<AnimalRenderTag>().Count());
}

AnimBufferManager* EntityGateway() {
    const GameManager* game = GameManager::Instance();
    return game ? game->animBufferManager.Get() : nullptr;
}

} // namespace QEL::inline Renderer

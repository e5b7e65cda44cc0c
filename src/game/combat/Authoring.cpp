/*
 * Decides which components each kind of entity carries, and so which queries can find it.
 * Templates are made with `CreateTemplate` and copied later, when the values that differ are
 * overwritten; the other entities are made with `Create` and are ordinary members of the world at
 * once. `ConfigAuthoring` bakes the ten templates and keeps their handles in one
 * `EntityTemplateConfig`. That entity is read as a singleton, so bake it once per world.
 */
#include "game/combat/Authoring.h"

#include "game/combat/AnimationRate.h"
#include "game/combat/ItemUVData.h"
#include "game/items/EnemyInfoSO.h"

namespace QEL {
namespace {

constexpr int kUnboundPlayerHp = 100; // keeps the entity alive until the player writes its own
constexpr float3 kBulletExtents{0.35f, 0.35f, 0};

} // namespace

// `MainPlayer` in `AnimBufferManager` looks this entity up as the single holder of
// `MainPlayerTag`, so a world must not get a second one.
Entity PlayerAuthoring::Bake(EntityStore& store) const {
    return store.Create(LocalTransform{}, MainPlayerTag{}, PlayerTag{}, Atk{}, AtkSpd{}, Coin{}, Hp{kUnboundPlayerHp},
                        CastTarget{}, BulletConfig{}, Timer{}, PosHash{}, MyAABB{}, DynamicBuffer<ItemBuffer>{});
}

// Carries `PlayerTag` just as the player does, so a query by that tag alone finds devices too.
// `MainPlayerTag` is what tells the player apart.
Entity MagicDeviceAuthoring::Bake(EntityStore& store) const {
    return store.CreateTemplate(PlayerTag{}, LitRenderTag{}, Atk{}, Hp{}, CastTarget{}, AnimalRenderTag{},
                                AnimationRenderData{}, BulletConfig{}, Timer{}, PosHash{}, MyAABB{});
}

Entity EnemyAuthoring::Bake(EntityStore& store) const {
    // Without an asset the loot blob is null. `AddEnemy` does not overwrite the blob, so its
    // copies keep the one baked here, whatever their own kind.
    return store.CreateTemplate(LocalTransform{}, EnemyTag{}, LitRenderTag{}, Hp{}, Atk{}, AtkSpd{}, AnimalRenderTag{},
                                AnimationRenderData{}, Movement{}, AttackTarget{}, Timer{}, PosHash{}, MyAABB{},
                                EnemyInfoBlob{enemyInfoSo ? enemyInfoSo->BakeToBlob() : nullptr});
}

Entity AnimAuthoring::Bake(EntityStore& store) const {
    return store.CreateTemplate(LocalTransform{}, AnimalTag{}, LitRenderTag{}, AnimalRenderTag{}, AnimationRenderData{},
                                Movement{}, AnimalIdleData{}, MyAABB{}, PosHash{});
}

Entity PlayerBulletAuthoring::Bake(EntityStore& store) const {
    // The box is set here because `AddBullet` passes none, whereas enemies and devices get theirs
    // when they are copied.
    return store.CreateTemplate(LocalTransform{}, BulletTag{}, UnlitRenderTag{}, AtkOnce{}, Atk{},
                                AnimationRenderData{}, Movement{}, Timer{.autoDestroy = 1}, PosHash{},
                                MyAABB{{.extents = kBulletExtents}});
}

Entity BoomAuthoring::Bake(EntityStore& store) const {
    // Lasts for one run of its clip: 7 frames at 20 a second make 0.35 seconds. There is no
    // `LocalTransform`, as the position is the first value of `AnimationRenderData`.
    return store.CreateTemplate(AnimalRenderTag{}, BoomTag{}, UnlitRenderTag{},
                                AnimationRenderData{{}, kBoomClip, kIdentity2x2}, Timer{0, kBoomSeconds, 1});
}

Entity CombatTextAuthoring::Bake(EntityStore& store) const {
    return store.CreateTemplate(LocalTransform{}, CombatTextTag{}, TextRTS{}, Timer{.autoDestroy = 1});
}

Entity ItemAuthoring::Bake(EntityStore& store) const {
    return store.CreateTemplate(ItemTag{}, ItemRenderData{}, ItemData{}, ItemAmimationData{});
}

Entity TestItemAuthoring::Bake(EntityStore& store) const {
    return store.Create(ItemTag{});
}

Entity FlowFieldGridAuthoring::Bake(EntityStore& store) const {
    // The `Direction` buffer starts empty. `FlowFieldPathfinding` gives each copy one entry per
    // map cell, along with its size and target.
    return store.CreateTemplate(FlowFieldTag{}, GridSize{}, TargetGrid{}, DynamicBuffer<Direction>{});
}

Entity FlowFieldDestroyTargetAuthoring::Bake(EntityStore& store) const {
    return store.Create(DynamicBuffer<TargetBuffer>{});
}

Entity EnemyHashTileAuthoring::Bake(EntityStore& store) const {
    // Differs from the player's tile only in its tag, which lets queries keep the two sets of
    // tiles apart.
    return store.CreateTemplate(EnemyHashTag{}, DynamicBuffer<CollisionEntity>{}, PosHash{}, MyAABB{});
}

Entity PlayerHashTileAuthoring::Bake(EntityStore& store) const {
    return store.CreateTemplate(PlayerHashTag{}, DynamicBuffer<CollisionEntity>{}, PosHash{}, MyAABB{});
}

Entity ConfigAuthoring::Bake(EntityStore& store) const {
    // A braced list is evaluated in order, so the templates are baked in the order of the fields,
    // and the entity that lists them is created last.
    return store.Create(EntityTemplateConfig{
        .animTemplate = AnimAuthoring().Bake(store),
        .enemyTemplate = enemyTemplate.Bake(store),
        .bulletTemplate = PlayerBulletAuthoring().Bake(store),
        .magicDeviceTemplate = MagicDeviceAuthoring().Bake(store),
        .flowFieldGridTemplate = FlowFieldGridAuthoring().Bake(store),
        .enemyHashTileTemplate = EnemyHashTileAuthoring().Bake(store),
        .playerHashTileTemplate = PlayerHashTileAuthoring().Bake(store),
        .boomTemplate = BoomAuthoring().Bake(store),
        .combatTextTemplate = CombatTextAuthoring().Bake(store),
        .itemTemplate = ItemAuthoring().Bake(store),
    });
}

Entity DataAuthoring::Bake(EntityStore& store) const {
    return store.Create(ItemInfo{itemUVData.BakeToBlob()});
}

} // namespace QEL

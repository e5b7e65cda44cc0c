// The gateway through which scene objects reach the entity world. Everything here acts at once, on the main thread.
#pragma once

#include "engine/ecs/World.h"
#include "engine/scene/Component.h"
#include "game/combat/Components.h"

// clang-format off
namespace QEL::inline Architecture { class MagicDeviceSO; }
namespace QEL::inline Definitions { class EnemyInfoSO; }
// clang-format on

namespace QEL::inline Renderer {

class AnimBufferManager : public Component {
public:
    /// The world lives on the same object.
    explicit AnimBufferManager(World& entityWorld) : world(entityWorld) {}

    World& world;
    bool initDone = false;

    /// Hit points and attack grow in proportion to the monster level `lv`.
    Entity AddEnemy(const EnemyInfoSO& enemyInfo, float3 pos, int lv);
    Entity AddMagicDevice(const MagicDeviceSO& so, float3 pos, Entity selfTargetGridEntity);
    Entity AddAnimal(const AnimationRenderData& data, const Movement& targetData, const AnimalIdleData& idleData);
    /// Unlike a fired bullet, this one flies until it hits.
    Entity AddBullet(const AnimationRenderData& data, const Movement& targetData, Atk atk);
    void Remove(Entity entity) { world.Destroy(entity); }

    /// Magic devices, explosions and animals count too.
    int GetEnemyCount() const;
    /// Null once the player has died.
    Entity MainPlayer() const { return world.SingletonEntity<MainPlayerTag>(); }

    /// An entity that is gone has no components. One that is missing reads as zeros, and writing it does nothing.
    template <class T>
    bool HasComponent(Entity entity) const {
        return world.Has<T>(entity);
    }

    template <class T>
    T GetData(Entity entity) const {
        const T* value = world.TryGet<T>(entity);
        return value ? *value : T{};
    }

    template <class T>
    void SetData(Entity entity, const T& value) {
        if (T* stored = world.TryGet<T>(entity))
            *stored = value;
    }

    /// Fills `all` with the `T` of every entity that also has the tags. Keep the vector, and no frame allocates.
    template <class T, class... Tags>
    void GetAllData(std::vector<T>& all) const {
        all.clear();
        world.Select<const T>().template With<Tags...>().ForEachBatch(
            [&](const EntityBatch&, std::span<const T> values) {
                all.insert(all.end(), values.begin(), values.end());
            });
    }

private:
    void OnCreate() override;
    void InitEntityManager();
    const EntityTemplateConfig& Templates() const { return world.Singleton<EntityTemplateConfig>(); }
};

/// The one that has registered with the game manager: null until the templates have been announced.
AnimBufferManager* EntityGateway();

} // namespace QEL::inline Renderer

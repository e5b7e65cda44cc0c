// One line of the wave table at work: it asks for an enemy of its kind at intervals, until its count is full.
#pragma once

#include "engine/core/Event.h"
#include "game/items/ICharacter.h"
#include "game/items/LevelSpawnSettingSO.h"

namespace QEL::inline Interface {

/// A character that is the scene-side model of an enemy.
class IEnemyModel {
public:
    virtual const EnemyInfoSO* EnemyInfo() const = 0;

protected:
    virtual ~IEnemyModel() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline Definitions {

class SpawnObject {
public:
    using SpawnCall = std::function<void(const EnemyInfoSO&)>;

    SpawnObject(const EnemySpawnConfig& config, SpawnCall spawnCall);
    SpawnObject(const SpawnObject&) = delete;
    SpawnObject& operator=(const SpawnObject&) = delete;

    /// Only the death of an `IEnemyModel` lowers it; entities die unannounced, so for them it is a total.
    int currentCount = 0;

    /// Once in every frame of the night.
    void FixedStep();
    void Spawn();
    void OnCountReduce(const ICharacter& character);
    void RemoveEvent() { enemyDied_.Reset(); }

private:
    EnemySpawnConfig config_;
    SpawnCall spawnCall_;
    float sinceSpawn_ = 0;
    Subscription enemyDied_;
};

} // namespace QEL::inline Definitions

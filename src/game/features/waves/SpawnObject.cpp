/*
 * Counts the enemies of one kind and asks for another through a callback when the interval has
 * passed. Deaths reported by the battle event make room again.
 */
#include "game/features/waves/SpawnObject.h"

#include "engine/scene/Time.h"
#include "game/battle/BattleEventHandler.h"

namespace QEL::inline Definitions {

SpawnObject::SpawnObject(const EnemySpawnConfig& config, SpawnCall spawnCall)
    : config_(config),
      spawnCall_(std::move(spawnCall)),
      enemyDied_(BattleEventHandler::EnemyDieEvent.Subscribe([this](ICharacter& dead) { OnCountReduce(dead); })) {}

void SpawnObject::FixedStep() {
    // A full count also halts the clock, so the wait resumes where it stopped.
    if (currentCount >= config_.maxCount)
        return;
    sinceSpawn_ += Time::Delta();
    if (sinceSpawn_ > config_.spawnInterval) {
        // Overshoot is dropped: a long frame still yields one enemy.
        sinceSpawn_ = 0;
        Spawn();
    }
}

void SpawnObject::Spawn() {
    ++currentCount;
    spawnCall_(*config_.enemyInfoSo);
}

void SpawnObject::OnCountReduce(const ICharacter& character) {
    const auto* enemy = dynamic_cast<const IEnemyModel*>(&character);
    if (enemy && enemy->EnemyInfo() == config_.enemyInfoSo)
        --currentCount;
}

} // namespace QEL::inline Definitions

#include "game/items/LevelSpawnSettingSO.h"

#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Definitions {

void EnemySpawnConfig::Read(const Json& json) {
    spawnInterval = AtLeast(json["spawnInterval"], 0.0f);
    maxCount = AtLeast(json["maxCount"], 0);
    ReadAtLeast(json, "initialCount", initialCount, 0);
    enemyInfoSo = LoadRes::Resolve<EnemyInfoSO>(json["enemyInfoSo"]);
}

void LevelSpawnSettingSO::Read(const Json& json) {
    json.Read("level", level);
    json.Read("levelName", levelName);
    json.Read("desc", desc);
    ReadRecords(json, "SpawnConfigs", spawnConfigs);
}

} // namespace QEL::inline Definitions

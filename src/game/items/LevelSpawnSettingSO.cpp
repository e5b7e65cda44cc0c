#include "game/items/LevelSpawnSettingSO.h"

#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Definitions {
namespace {

/// A row of the file, which may stand for several like spawners. They keep in step, so their enemies come all at once.
struct Pack {
    EnemySpawnConfig config;
    int spawners = 1;

    void Read(const Json& json) {
        config.Read(json);
        ReadAtLeast(json, "spawners", spawners, 1);
    }
};

} // namespace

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
    std::vector<Pack> packs;
    ReadRecords(json, "SpawnConfigs", packs);
    spawnConfigs.clear();
    for (const Pack& pack : packs)
        spawnConfigs.insert(spawnConfigs.end(), pack.spawners, pack.config);
}

} // namespace QEL::inline Definitions

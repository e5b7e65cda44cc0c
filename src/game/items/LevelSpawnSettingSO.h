// Which enemies the nights bring, and how fast.
#pragma once

#include "game/items/EnemyInfoSO.h"

namespace QEL::inline Definitions {

struct EnemySpawnConfig {
    float spawnInterval = 0; // seconds
    int maxCount = 0;        // over the whole game, not at a time
    int initialCount = 0;
    EnemyInfoSO* enemyInfoSo = nullptr;

    void Read(const Json& json);
};

class LevelSpawnSettingSO : public Definition {
public:
    int level = 0;
    std::string levelName;
    std::string desc;
    std::vector<EnemySpawnConfig> spawnConfigs;

    void Read(const Json& json) override;
};

} // namespace QEL::inline Definitions

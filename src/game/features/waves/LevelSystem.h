// Turns the clock into waves: every night raises the monster level and runs the spawners until dawn.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/core/Random.h"
#include "game/features/waves/SpawnObject.h"

#include <deque>

namespace QEL::inline Level {

/// It must exist before the entity world's first update, when it makes its spawners.
class LevelSystem : public Component {
public:
    explicit LevelSystem(const LevelSpawnSettingSO& levelSetting, Label* levelText = nullptr)
        : lvText(levelText), testLevelSetting_(levelSetting) {}

    Handle<Label> lvText;

    /// 0 until the first night.
    int Lv() const { return lv_; }

    /// Adds a spawner for each line of the setting to those that there are.
    void Init(const LevelSpawnSettingSO& setting);
    void SpawnEnemy(const EnemyInfoSO& enemyInfo);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { spawns_.clear(); }
    void OnRenderDone() { Init(testLevelSetting_); }
    void OnNight();
    void OnDay() { isSpawn_ = false; }

    const LevelSpawnSettingSO& testLevelSetting_;
    std::deque<SpawnObject> spawns_;
    Xorshift random_{0xBC745A1C}; // every game's enemies appear at the same places
    int lv_ = 0;
    bool isSpawn_ = false;
};

} // namespace QEL::inline Level

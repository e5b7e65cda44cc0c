/*
 * Drives the spawners from three events: the entity world's readiness creates them, night starts
 * them and day stops them. While night lasts, a frame steps the spawners in turn, and they call
 * back into SpawnEnemy() with the current level.
 */
#include "game/features/waves/LevelSystem.h"

#include "engine/core/Format.h"
#include "game/combat/AnimBufferManager.h"
#include "game/services/EventHandler.h"
#include "game/services/Settings.h"

namespace QEL::inline Level {
namespace {

constexpr int kEdgeMargin = 4;

} // namespace

void LevelSystem::Init(const LevelSpawnSettingSO& setting) {
    for (const EnemySpawnConfig& config : setting.spawnConfigs)
        spawns_.emplace_back(config, [this](const EnemyInfoSO& enemyInfo) { SpawnEnemy(enemyInfo); });
}

void LevelSystem::SpawnEnemy(const EnemyInfoSO& enemyInfo) {
    // The margin is kept on both sides: with a map size of 100, a roll of 0.5 gives 4 + 92 * 0.5 =
    // 50.
    const float2 pos = float(kEdgeMargin) + float2(Settings::mapSize - 2 * kEdgeMargin) * random_.NextFloat2();
    random_.Advance(); // a place has three coordinates, though the third is always 0
    EntityGateway()->AddEnemy(enemyInfo, {pos, 0}, lv_);
}

void LevelSystem::OnCreate() {
    Listen(EventHandler::EntityInitDoneEvent, [this] { OnRenderDone(); });
    Listen(EventHandler::NightEvent, [this] { OnNight(); });
    Listen(EventHandler::DayEvent, [this] { OnDay(); });
}

void LevelSystem::OnFrame() {
    if (isSpawn_)
        for (SpawnObject& spawner : spawns_)
            spawner.FixedStep();
}

void LevelSystem::OnNight() {
    isSpawn_ = true;
    // Raised before the night's first spawn, so enemies of the first night have level 1.
    ++lv_;
    if (lvText)
        lvText->SetText(fmt::format("怪物等级\n<color=red>Lv.{}</color>", lv_));
}

} // namespace QEL::inline Level

/*
 * Plants resources on free cells and counts them against a maximum for each configuration. When
 * enabled, `AllRenderDataDoneEvent` builds the spawners and fills the map; after that a fixed step
 * may put one back, and the tile removal event lowers the count. Planting goes through `Spawn`,
 * which raises the count only when `MyMap` has placed the building.
 */
#include "game/map/SpawnResource.h"

#include "engine/core/Log.h"
#include "game/map/MyMap.h"
#include "game/services/Chance.h"
#include "game/services/EventHandler.h"
#include "game/services/Settings.h"

namespace QEL {
namespace {

/// Cells along the map's edge that the first scattering leaves alone.
constexpr int kMargin = 2;

} // namespace

// The margin comes off both sides: a map of 100 by 100 leaves 96 * 96 = 9216 cells, and a rate of
// 0.05 gives 460.8, cut to 460.
SpawnResourceObject::SpawnResourceObject(const SpawnResourceConfig& config) : config_(config) {
    const int2 area = Settings::mapSize - 2 * kMargin;
    maxSpawnCount_ = int(std::floor(config.rate * float(area.x * area.y)));
    Log::Info("需要生成{0}数量: {1}", config_.resSO->Name(), maxSpawnCount_);
}

void SpawnResourceObject::SpawnFull() {
    std::vector<int2> cells = MyMap::Instance()->GetAllEmptyTiled(int2(kMargin), Settings::mapSize - kMargin);
    Utils::Shuffle(cells);
    for (int i = 0; i < std::ssize(cells) && i < maxSpawnCount_; ++i)
        Spawn(cells[i], false);
    MyMap::Instance()->UpdateBuffer();
}

// `spawnTime_` does not move while the count is full, so a resource taken long after the last
// planting is due again at once.
void SpawnResourceObject::Update() {
    if (currentCount_ >= maxSpawnCount_ || Time::FixedNow() <= spawnTime_ + config_.spawnInterval)
        return;
    // Set before the attempt, so a refused cell also costs a full interval.
    spawnTime_ = Time::FixedNow();
    Log::Info("开始生成{0}: {1},{2}", config_.resSO->Name(), currentCount_, maxSpawnCount_);
    Spawn(MyMap::Instance()->GetEmptyTiled(), true);
}

void SpawnResourceObject::SpawnFromTime(float quitSceneTime) {
    const float away = Time::FixedNow() - quitSceneTime;
    // A started interval counts as a whole one: 25 seconds away at an interval of 10 give 3. The
    // lower bound prevents a division by zero when the interval is 0.
    const float due = std::ceil(away / std::max(config_.spawnInterval, Time::kFixedDelta));
    Log::Info("进入其他场景逗留了{0}秒\n可以生成:{1}个{2}\n当前有:{3}个\n总共有:{4}", away, due, config_.resSO->Name(),
              currentCount_, maxSpawnCount_);
    for (int left = std::min(int(due), maxSpawnCount_ - currentCount_); left > 0; --left)
        Spawn(MyMap::Instance()->GetEmptyTiled(), false);
    MyMap::Instance()->UpdateBuffer();
}

void SpawnResourceObject::OnRemoveTileEvent(const MyTiled& tiled) {
    // A larger resource counts once, by the sprite of its origin block, provided that its other
    // blocks use different sprites.
    if (tiled.Img() != config_.resSO->GetBuildAreaBlock({0, 0}).sprite)
        return;
    --currentCount_;
    Log::Info("移除{0}: {1}/{2}", config_.resSO->Name(), currentCount_, maxSpawnCount_);
}

void SpawnResourceObject::Spawn(int2 pos, bool update) {
    if (pos != int2(0) && MyMap::Instance()->Place(*config_.resSO, pos, update))
        ++currentCount_;
}

void SpawnResource::Init(bool isFirst) {
    spawners_.clear();
    for (const SpawnResourceConfig& config : setting_.spawnDatas) {
        spawners_.emplace_back(config);
        if (isFirst)
            spawners_.back().SpawnFull();
    }
}

void SpawnResource::OnEnable() {
    tileRemoved_ = EventHandler::RemoveTileEvent.Subscribe([this](MyTiled& tiled) { OnRemoveTileEvent(tiled); });
    renderersReady_ = EventHandler::AllRenderDataDoneEvent.Subscribe([this] { OnEntityInitDone(); });
}

void SpawnResource::OnDisable() {
    tileRemoved_.Reset();
    renderersReady_.Reset();
}

void SpawnResource::OnFixedStep() {
    for (SpawnResourceObject& spawner : spawners_)
        spawner.Update();
}

void SpawnResource::OnEntityInitDone() {
    if (isEnable)
        Init(true);
    Log::Info("======= 地图资源生成完成 =======");
    EventHandler::CallResSpawnDoneEvent();
}

void SpawnResource::OnRemoveTileEvent(const MyTiled& tiled) {
    for (SpawnResourceObject& spawner : spawners_)
        spawner.OnRemoveTileEvent(tiled);
}

} // namespace QEL

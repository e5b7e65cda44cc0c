// Scatters trees and ore over the map once the game has loaded, and grows back what is taken.
#pragma once

#include "engine/scene/Component.h"
#include "game/map/SpawnResourceSettingSO.h"

namespace QEL::inline Definitions {

/// Keeps one kind of resource at its share of the map.
class SpawnResourceObject {
public:
    explicit SpawnResourceObject(const SpawnResourceConfig& config);

    int CurrentCount() const { return currentCount_; }
    int MaxSpawnCount() const { return maxSpawnCount_; }

    /// Fills random free cells up to the maximum.
    void SpawnFull();
    /// At every fixed step: puts one back, on the map's first free cell, when it is due.
    void Update();
    /// Puts back what would have grown since `quitSceneTime`.
    void SpawnFromTime(float quitSceneTime);
    void OnRemoveTileEvent(const MyTiled& tiled);

private:
    void Spawn(int2 pos, bool update);

    SpawnResourceConfig config_;
    int currentCount_ = 0;
    int maxSpawnCount_;
    float spawnTime_ = 0;
};

} // namespace QEL::inline Definitions

namespace QEL::inline Map {

class SpawnResource : public Component {
public:
    explicit SpawnResource(const SpawnResourceSettingSO& setting) : setting_(setting) {}

    /// With this off nothing grows, but start-up still goes on.
    bool isEnable = true;

    void Init(bool isFirst);
    void SpawnFromTime(float /*quitSceneTime*/) {}
    const std::vector<SpawnResourceObject>& Spawners() const { return spawners_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep() override;

    void OnEntityInitDone();
    void OnRemoveTileEvent(const MyTiled& tiled);

    const SpawnResourceSettingSO& setting_;
    std::vector<SpawnResourceObject> spawners_;
    Subscription tileRemoved_, renderersReady_;
};

} // namespace QEL::inline Map

/*
 * Checks that the level system spawns enemies at night only, stronger with each new night and up
 * to a limit, and that a spawner lowers its count only for deaths of its own kind. The first test
 * advances in exact ticks, so the frame of each spawn can be stated.
 */
#include "game/features/waves/LevelSystem.h"

#include "game/battle/BattleEventHandler.h"
#include "game/combat/Battlefield.h"

namespace Testing {
namespace {

class Waves : public Battlefield {
protected:
    EnemyInfoSO& slime = LoadRes::Load<EnemyInfoSO>("SO/Enemies/GreenSlime.asset");
};

TEST_F(Waves, NightsSpawnAtTheirLevelUntilTheCountIsFull) {
    constexpr float kTick = 1.0f / 32; // adds up exactly
    LevelSpawnSettingSO setting;
    setting.spawnConfigs = {{.spawnInterval = 4 * kTick, .maxCount = 3, .enemyInfoSo = &slime}};
    auto& label = Spawn<Label>();
    Spawn<LevelSystem>(setting, &label);
    Begin({0, 0});
    const auto enemiesAfter = [](int frames) {
        RunFrames(frames, kTick);
        return Gateway().GetEnemyCount();
    };
    EXPECT_EQ(enemiesAfter(10), 0);

    EventHandler::CallNightEvent();
    // With an interval of four ticks the spawn comes on the fifth frame, not the fourth.
    EXPECT_EQ(enemiesAfter(4), 0);
    EXPECT_EQ(enemiesAfter(1), 1);
    EXPECT_EQ(enemiesAfter(3), 1);
    EventHandler::CallDayEvent();
    EXPECT_EQ(enemiesAfter(10), 1);

    EventHandler::CallNightEvent();
    EXPECT_EQ(label.Text(), "怪物等级\n<color=red>Lv.2</color>");
    // Three ticks had passed since the last spawn when day came; two more make five.
    EXPECT_EQ(enemiesAfter(2), 2); // the clock goes on from where dawn stopped it

    std::vector<Hp> hps;
    std::vector<AnimationRenderData> sprites;
    Gateway().GetAllData<Hp, EnemyTag>(hps);
    Gateway().GetAllData<AnimationRenderData, EnemyTag>(sprites);
    // The second enemy came at level 2 and has at least twice the hit points of the first.
    EXPECT_GE(hps.at(1).value, 2 * hps.at(0).value);
    // Replays the spawner's random sequence: after three draws, the next pair places the second
    // enemy between 4 and 36 on each axis.
    Xorshift random{0xBC745A1C};
    for (int draw = 0; draw < 3; ++draw)
        random.Advance();
    EXPECT_EQ(float2(sprites.at(1).wpos), 4.0f + 32.0f * random.NextFloat2());

    // Thirty frames have room for six spawns, but maxCount holds the number at 3.
    EXPECT_EQ(enemiesAfter(30), 3);
}

TEST_F(Waves, OnlyTheDeathOfItsOwnKindOfModelLowersASpawnersCount) {
    struct Model : Purse, IEnemyModel {
        const EnemyInfoSO* info = nullptr;
        const EnemyInfoSO* EnemyInfo() const override { return info; }
    } model;
    SpawnObject spawner({.enemyInfoSo = &slime}, [](const EnemyInfoSO&) {});
    spawner.currentCount = 5;

    // Of the four calls only the third counts, 5 to 4: the purse is no enemy model, the model
    // first has no info, and after RemoveEvent the spawner no longer listens.
    BattleEventHandler::CallEnemyDieEvent(purse);
    BattleEventHandler::CallEnemyDieEvent(model);
    model.info = &slime;
    BattleEventHandler::CallEnemyDieEvent(model);
    spawner.RemoveEvent();
    BattleEventHandler::CallEnemyDieEvent(model);
    EXPECT_EQ(spawner.currentCount, 4);
}

} // namespace
} // namespace Testing

/*
 * Plays nights in the running game: enemies arrive, are fought, leave coins and may kill the
 * farmer. Most tests bring on the night or add enemies straight through the gateway, let game time
 * pass, and read the outcome from entities, the farmer or a panel. The last test opens its own
 * sessions instead, because the number of job workers has to be set before each one and two runs
 * of one seed are compared.
 */
#include "engine/ecs/Jobs.h"
#include "engine/gfx/Graphics.h"
#include "game/items/EnemyInfoSO.h"
#include "game/shell/GameManager.h"
#include "game/shell/TimeManager.h"
#include "game/ui/DieUI.h"
#include "support/Gateway.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

// Shortens the day to 2 and lets the clock run, so night comes by the clock's own step instead of
// being switched on.
void LetNightFall() {
    TimeManager::Instance()->dayTime = 2;
    Session::PassUntil([] { return TimeManager::Instance()->IsNight(); }, 2);
}

using Night = PlayTest;

TEST_F(Night, EnemiesComeAreShotAndLeaveCoinsForTheWallet) {
    LetNightFall();
    ASSERT_TRUE(PassUntil([] { return Entities().Select<const TextRTS>().Count() > 0; }, 20));
    app.Draw();
    EXPECT_EQ(Graphics::Get().IndirectDrawCount(), 5);

    Pass(25);
    Shoot("fight");
    const int coins = Farmer().GetCoin();
    for (const int2 cell : {int2(15, 18), int2(20, 15), int2(24, 18)})
        WalkTo(cell);
    Pass(1);
    EXPECT_GT(Farmer().GetCoin(), coins);
}

TEST_F(Night, EnemiesThatAppearInThePondOrTheHouseComeOut) {
    AnimBufferManager& gateway = *GameManager::Instance()->animBufferManager;
    const auto& slime = LoadRes::Load<EnemyInfoSO>("SO/Enemies/GreenSlime.asset");
    Farmer().GetStatGroup().SetValue(StatEnum::Atk, 0);
    Farmer().UpdateEntityStat();
    for (const int2 cell : {int2(22, 12), int2(23, 12), int2(24, 12), int2(18, 21), int2(19, 21), int2(19, 36)})
        gateway.SetData(gateway.AddEnemy(slime, Utils::CellToWorld(cell), 1), Atk{});

    Pass(35);
    Entities().Select<const LocalTransform>().With<EnemyTag>().ForEach(
        [](const LocalTransform& enemy) { EXPECT_LT(Distance2D(enemy.position, Farmer().WPos()), 1.4f); });
}

TEST_F(Night, TheGameGoesOnRoundADeadFarmer) {
    Farmer().GetStatGroup().SetValue(StatEnum::Hp, 1);
    Farmer().GetStatGroup().SetValue(StatEnum::Atk, 0);
    Farmer().UpdateEntityStat();
    LetNightFall();
    ASSERT_TRUE(PassUntil([] { return Panel<DieUI>().IsOpen(); }, 40));

    const float3 grave = Farmer().WPos();
    // The key stays down for the whole wait, so a farmer who still obeyed input would leave the
    // grave.
    Send::KeyDown("D");
    Pass(60);
    app.Draw();
    EXPECT_FALSE(Gateway().MainPlayer());
    EXPECT_LT(glm::distance(Farmer().WPos(), grave), 0.1f);
}

TEST(SameSeed, GivesTheSameNightOnOneWorkerAndOnEight) {
    const auto play = [](int workers) {
        Jobs::SetWorkerCount(workers);
        const Session session(SessionOptions(7));
        // Enough enemies for the jobs to leave the main thread.
        const auto& slime = LoadRes::Load<EnemyInfoSO>("SO/Enemies/GreenSlime.asset");
        // 71 and 311 share no factor, so no two of the 5000 enemies start on the same spot: number
        // 71 is back at x = 4, but at y = 11.1.
        for (int i = 0; i < 5000; ++i)
            Gateway().AddEnemy(slime, {4 + i % 71 * 0.1f, 4 + i % 311 * 0.1f, 0}, 1);
        LetNightFall();
        Session::WalkTo({16, 18});
        Session::Pass(2);

        // The session ends with this call, so the values are copied out. The order in which
        // entities are visited counts in the comparison too.
        std::vector<float> state{float(Session::Farmer().GetCoin())};
        Entities().Select<const AnimationRenderData>().ForEach([&](const AnimationRenderData& sprite) {
            state.insert(state.end(), {sprite.wpos.x, sprite.wpos.y});
        });
        Entities().Select<const Hp>().ForEach([&](const Hp& hp) { state.push_back(float(hp.value)); });
        return state;
    };
    EXPECT_TRUE(play(1) == play(8));
}

} // namespace
} // namespace Testing

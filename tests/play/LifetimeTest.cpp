/*
 * Starts whole sessions by hand, where a shared fixture would not do: several games in one
 * process, and games on generated maps. The first test compares counts of live objects at the
 * login screen before and after each game. The others let OnAnIsland write a small world into a
 * scratch folder and start a session from it.
 */
#include "engine/account/AccountService.h"
#include "game/items/EnemyInfoSO.h"
#include "game/items/EquipSO.h"
#include "game/services/Settings.h"
#include "game/shell/GameManager.h"
#include "game/shell/TimeManager.h"
#include "support/Gateway.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

TEST(Lifetime, ASecondGameInOneProcessStartsClean) {
    Options options = SessionOptions();
    // Starts at the login screen, where the first count is taken.
    options.signedIn = false;
    Session session(options);
    // Objects that outlive a game raise one of these counts, and a map size left over from it
    // shows in the last value.
    const auto census = [] {
        return std::tuple(Stage::Get().FindAll<Component>().size(), Subscription::LiveCount(),
                          Stage::Get().routines.Size(), Stage::Get().tweens.Size(), Settings::mapSize);
    };
    const auto atLogin = census();

    for (const int signedOut : {1000, 1001, 9002}) {
        TapOn("登录游戏");
        Session::AwaitPlay();
        auto& sword = dynamic_cast<EquipSO&>(Session::ItemNamed("WoodSword"));
        // The previous round set the level to 5, so this fails if the changed item object survives
        // into the next game.
        EXPECT_EQ(sword.level, 1);
        EXPECT_EQ(Session::Farmer().GetCoin(), 100);
        EXPECT_EQ(Session::Count("Wood"), 0);
        EXPECT_EQ(Gateway().GetEnemyCount(), 0);

        sword.level = 5;
        Session::Give("Wood", 9);
        Session::Place("MagicDevice0", {18, 17});
        // Brings the night forward, so that the 8 s below include some of it.
        TimeManager::Instance()->dayTime = 2;
        ASSERT_TRUE(Session::InteractWith({14, 20}));
        Session::Pass(8);
        session.app.Draw();
        // Signing out has to work from a paused game too.
        GameManager::Instance()->Pause();

        AccountService::Get().complianceResult.Raise(signedOut, "");
        Step(10);
        session.app.Draw();
        EXPECT_EQ(census(), atLogin);
    }
}

/// A game on bare grass with water all round, and a wall down most of column 30.
Options OnAnIsland(const ScratchFolder& assets, int2 size) {
    std::vector<int> ground, obstacles;
    // Rows are written from the top down, as the map data lists its uppermost row first.
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            // Numbers are one above the tile ids below: 1 is grass, 2 water and 3 wall, while 0
            // leaves the cell empty.
            ground.push_back(x == 0 || y == 0 || x == size.x - 1 || y == size.y - 1 ? 2 : 1);
            // The wall starts at y 9, which leaves y 1 to 8 open as the way round.
            obstacles.push_back(x == 30 && y > 8 ? 3 : 0);
        }
    }
    // Has to come first, or the shipped files would overwrite the two written next.
    assets.CopyShippedAssets();
    assets.Write("Config/Resources.asset", R"({"class": "SpawnResourceSettingSO"})");
    assets.Write("Config/map0.tmj.txt", fmt::format(R"({{"width": {}, "height": {},
        "layers": [{{"id": 1, "data": [{}]}}, {{"id": 3, "data": [{}]}}],
        "tilesets": [{{"tiles": [{{"id": 0, "image": "16px"}}, {{"id": 1, "image": "water"}}, {{"id": 2, "image": "wall"}}]}}]}})",
                                                    size.x, size.y, fmt::join(ground, ","), fmt::join(obstacles, ",")));
    Options options = SessionOptions();
    options.assets = assets.Path();
    return options;
}

TEST(Lifetime, OnAMapThatEndsBeforeTheUsualStartTheFarmerStartsAshore) {
    // Declared before the session, so that the folder is deleted only after the game has ended.
    const ScratchFolder assets;
    Session session(OnAnIsland(assets, {7, 6}));
    // Inside the ring of water, dry land runs from (1, 1) to (5, 4), and the farmer gets its upper
    // right corner.
    EXPECT_EQ(Session::Farmer().CurrentCell(), int2(5, 4));
    EXPECT_TRUE(Session::WalkTo({2, 2}));

    TimeManager::Instance()->dayTime = 1;
    const AnimBufferManager& gateway = Gateway();
    EXPECT_TRUE(Session::PassUntil([&] { return gateway.GetEnemyCount() > 0; }, 20));
}

TEST(Lifetime, AMapOfAnotherSizeLoadsAndPlays) {
    const ScratchFolder assets;
    Session session(OnAnIsland(assets, {57, 31}));

    // From beyond column 40, and round the end of the wall.
    AnimBufferManager& gateway = Gateway();
    const Entity enemy = gateway.AddEnemy(LoadRes::Load<EnemyInfoSO>("SO/Enemies/GreenSlime.asset"), {50, 25, 0}, 1);
    // The slime must still be alive after 27 s, because the wall forces it into a detour, and dead
    // within the next 30 s, once it has found the way.
    EXPECT_FALSE(Session::PassUntil([&] { return !gateway.HasComponent<Hp>(enemy); }, 27));
    EXPECT_TRUE(Session::PassUntil([&] { return !gateway.HasComponent<Hp>(enemy); }, 30));
    session.app.Draw();
}

} // namespace
} // namespace Testing

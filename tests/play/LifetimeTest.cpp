#include "engine/account/AccountService.h"
#include "game/combat/AnimBufferManager.h"
#include "game/items/EnemyInfoSO.h"
#include "game/items/EquipSO.h"
#include "game/services/Settings.h"
#include "game/shell/GameManager.h"
#include "game/shell/TimeManager.h"
#include "support/PlayTest.h"

#include <fmt/format.h>

namespace Testing {
namespace {

TEST(Lifetime, ASecondGameInOneProcessStartsClean) {
    Options options = SessionOptions();
    options.signedIn = false;
    Session session(options);
    const auto census = [] {
        return std::tuple(Stage::Get().FindAll<Component>().size(), Subscription::LiveCount(),
                          Stage::Get().routines.Size(), Stage::Get().tweens.Size(), Settings::mapSize);
    };
    const auto atLogin = census();

    for (const int signedOut : {1000, 1001, 9002}) {
        TapOn("登录游戏");
        Session::AwaitPlay();
        auto& sword = dynamic_cast<EquipSO&>(Session::ItemNamed("WoodSword"));
        EXPECT_EQ(sword.level, 1);
        EXPECT_EQ(Session::Farmer().GetCoin(), 100);
        EXPECT_EQ(Session::Count("Wood"), 0);
        EXPECT_EQ(GameManager::Instance()->animBufferManager->GetEnemyCount(), 0);

        sword.level = 5;
        Session::Give("Wood", 9);
        Session::Place("MagicDevice0", {18, 17});
        TimeManager::Instance()->dayTime = 2;
        ASSERT_TRUE(Session::InteractWith({14, 20}));
        Session::Pass(8);
        session.app.Draw();
        GameManager::Instance()->Pause();

        AccountService::Get().complianceResult.Raise(signedOut, "");
        Step(10);
        session.app.Draw();
        EXPECT_EQ(census(), atLogin);
    }
}

TEST(Lifetime, AMapOfAnotherSizeLoadsAndPlays) {
    constexpr int2 kSize{57, 31};
    std::vector<int> ground, obstacles;
    for (int y = kSize.y - 1; y >= 0; --y) {
        for (int x = 0; x < kSize.x; ++x) {
            ground.push_back(x == 0 || y == 0 || x == kSize.x - 1 || y == kSize.y - 1 ? 2 : 1);
            obstacles.push_back(x == 30 && y > 8 ? 3 : 0);
        }
    }
    const ScratchFolder assets;
    assets.CopyShippedAssets();
    assets.Write("Config/Resources.asset", R"({"class": "SpawnResourceSettingSO"})");
    assets.Write("Config/map0.tmj.txt",
                 fmt::format(R"({{"width": {}, "height": {},
        "layers": [{{"id": 1, "data": [{}]}}, {{"id": 3, "data": [{}]}}],
        "tilesets": [{{"tiles": [{{"id": 0, "image": "16px"}}, {{"id": 1, "image": "water"}}, {{"id": 2, "image": "wall"}}]}}]}})",
                             kSize.x, kSize.y, fmt::join(ground, ","), fmt::join(obstacles, ",")));
    Options options = SessionOptions();
    options.assets = assets.Path();
    Session session(options);

    // From beyond column 40, and round the end of the wall.
    AnimBufferManager& gateway = *GameManager::Instance()->animBufferManager;
    const Entity enemy = gateway.AddEnemy(LoadRes::Load<EnemyInfoSO>("SO/Enemies/GreenSlime.asset"), {50, 25, 0}, 1);
    EXPECT_FALSE(Session::PassUntil([&] { return !gateway.HasComponent<Hp>(enemy); }, 27));
    EXPECT_TRUE(Session::PassUntil([&] { return !gateway.HasComponent<Hp>(enemy); }, 30));
    session.app.Draw();
}

} // namespace
} // namespace Testing

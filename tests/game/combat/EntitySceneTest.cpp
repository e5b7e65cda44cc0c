/*
 * Plays out combat scenes behind Gateway() and checks what becomes of enemies, devices and loot. A
 * scene starts with Begin, changes entities through the gateway or drops loot, lets frames or
 * seconds pass so that the systems can act, and then reads component data back. The icon test
 * needs no scene: it bakes a small table from a scratch folder into a world of its own.
 */
#include "game/combat/Authoring.h"
#include "game/combat/Battlefield.h"
#include "game/combat/DovoHelper.h"
#include "game/combat/ItemUVData.h"
#include "game/items/EnemyInfoSO.h"

namespace Testing {
namespace {

class EntityScene : public Battlefield {
protected:
    // The item is only queued in the command buffer, so ItemsOnTheGround does not list it until a
    // later frame has run.
    static void Drop(ItemData item, float2 pos) {
        World& world = Gateway().world;
        DovoHelper::CreateItem(world.commands, world.Singleton<EntityTemplateConfig>().itemTemplate, {}, pos,
                               float(world.ElapsedTime()), item);
    }

    static std::vector<ItemRenderData> ItemsOnTheGround() {
        std::vector<ItemRenderData> items;
        Gateway().GetAllData(items);
        return items;
    }
};

TEST_F(EntityScene, TheGatewayScalesEnemiesAndForgivesDeadEntities) {
    const LogCapture log;
    Begin();
    EXPECT_EQ(log.Count("DOVO Config初始化完成"), 1);
    EXPECT_EQ(Gateway().world.Select<EnemyHashTag>().Count(), 1600u);

    EnemyInfoSO info;
    info.clipsName = {"Rat-walk"};
    // With the factor 3 below, Hp 30.9 gives 92.7 and ends as 93, and Atk 20 gives 60 and ends as
    // 61. Both fit a product cut to a whole number plus one, not rounding. AtkSpd is not
    // multiplied: the component holds 1, while the timer divides by the uncut 1.5.
    for (const auto& [stat, value] : {std::pair(StatEnum::Hp, 30.9f), {StatEnum::Atk, 20}, {StatEnum::AtkSpd, 1.5f}})
        info.statsObject.AddStat(MyStat(stat, value));
    const Entity enemy = Gateway().AddEnemy(info, {3, 4, 0}, 3);
    EXPECT_EQ(Gateway().GetData<Hp>(enemy).value, 93);
    EXPECT_EQ(Gateway().GetData<Atk>(enemy).value, 61);
    EXPECT_EQ(Gateway().GetData<AtkSpd>(enemy).value, 1);
    EXPECT_FLOAT_EQ(Gateway().GetData<Timer>(enemy).duration, 50 / 1.5f);

    Gateway().AddBullet({}, {}, {});
    // Five elements go in and one comes out, so the list is replaced, not appended to, and the
    // bullet does not count as lit.
    std::vector<AnimationRenderData> lit(5);
    Gateway().GetAllData<AnimationRenderData, LitRenderTag>(lit);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0].animInfoIndex, GameManager::Instance()->GetAnimInfoIndex("Rat-walk"));
    EXPECT_EQ(Gateway().GetEnemyCount(), 1);

    // After removal a write has no effect and a read gives a default value.
    Gateway().Remove(enemy);
    Gateway().SetData(enemy, Hp{5});
    EXPECT_EQ(Gateway().GetData<Hp>(enemy).value, 0);
}

TEST_F(EntityScene, ABeatenDeviceTakesItsTileAlongButThePlayerDoesNot) {
    Begin({20, 20});
    Build({5, 5});
    Build({20, 20});
    const auto& turret = LoadRes::Load<MagicDeviceSO>("SO/Architectures/MagicDevice0.asset");
    const Entity device = Gateway().AddMagicDevice(turret, {5, 5, 0}, {}), player = Gateway().MainPlayer();
    RunFrames(2);
    ASSERT_GT(Gateway().GetData<Hp>(device).value, 0);

    Gateway().SetData(device, Hp{0});
    Gateway().SetData(player, Hp{-3});
    RunFrames(2);
    EXPECT_FALSE(Gateway().HasComponent<Hp>(device));
    EXPECT_FALSE(Gateway().MainPlayer());
    EXPECT_NE(MapData::Get(MapLayerEnum::Obstacle, {20, 20}), nullptr);

    // A new tile on the fallen device's cell has to stay, so the clean-up must not repeat in later
    // frames.
    Build({5, 5});
    RunFrames(2);
    EXPECT_NE(MapData::Get(MapLayerEnum::Obstacle, {5, 5}), nullptr);
}

TEST_F(EntityScene, LootInReachGoesToTheWalletOrTheBag) {
    Begin({20, 20});
    const LogCapture log;
    // Loot is drawn in below a squared distance of 20. This pile is at 16, while the one at x 24.5
    // is at 20.25 and stays, so the coins come to 3 + 1.
    Drop({9, 3}, {24, 20});
    Drop({10, 1}, {20, 17});
    Drop({4040, 1}, {21, 20});
    Drop({16, 2}, {18, 18});
    Drop({9, 50}, {24.5f, 20});
    RunSeconds(0.9f);
    EXPECT_EQ(purse.coins, 0);
    RunSeconds(1);
    EXPECT_EQ(purse.coins, 4);
    EXPECT_EQ(purse.bag.GetItemTotal(&GameManager::Instance()->GetSO(16)).Amount(), 2);
    EXPECT_EQ(log.Count("4040"), 1);
    EXPECT_EQ(ItemsOnTheGround().size(), 1u);
}

TEST_F(EntityScene, LootThatTheBagRefusesLiesStillUntilThereIsRoom) {
    Begin({20, 20});
    purse.bag.AddStackItem({&GameManager::Instance()->GetSO(1), 1});
    Drop({16, 1}, {22, 20});
    Drop({16, 1}, {20, 24});
    RunSeconds(3);

    // This coin is still queued when the list is taken, so the list holds just the two refused
    // items. It is collected later, which shows that refused loot does not hold up the rest.
    Drop({9, 1}, {22, 20});
    const std::vector<ItemRenderData> lying = ItemsOnTheGround();
    ASSERT_EQ(lying.size(), 2u);
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames(1);
        for (std::size_t i = 0; i < lying.size(); ++i)
            ASSERT_LT(Distance2D(ItemsOnTheGround().at(i).pos, lying[i].pos), 0.13f); // no more than the bob
    }
    EXPECT_EQ(purse.coins, 1);

    purse.bag.Clear();
    RunSeconds(1);
    EXPECT_EQ(purse.bag.GetItemTotal(&GameManager::Instance()->GetSO(16)).Amount(), 2);
    EXPECT_TRUE(ItemsOnTheGround().empty());
}

TEST(ItemIcons, AreReadFirstRowFirstAndBakedIntoTheWorld) {
    ScratchFolder folder;
    // Id 9 appears twice, and its first rectangle must win.
    folder.Write("Icons.asset", R"({"class": "ItemUVData", "uvs": [{"id": 9, "rect": [0.25, 0.5, 0.125, 0.125]},
        {"id": 16, "rect": [0, 0, 1, 1]}, {"id": 9, "rect": [1, 1, 1, 1]}]})");
    AssetStore store(folder.Path());
    RegisterDefinitionClasses(store);
    World world;
    const Entity baked = DataAuthoring{store.Load<ItemUVData>("Icons.asset")}.Bake(world);

    const StaticData::ItemUVTable& uvs = world.Get<ItemInfo>(baked).data->uvs;
    EXPECT_EQ(uvs.size(), 2u);
    EXPECT_EQ(StaticData::RectOf(uvs, 9), float4(0.25f, 0.5f, 0.125f, 0.125f));
    EXPECT_EQ(StaticData::RectOf(uvs, 16), float4(0, 0, 1, 1));
}

} // namespace
} // namespace Testing

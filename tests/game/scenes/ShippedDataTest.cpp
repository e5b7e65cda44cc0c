// Walks the shipped definitions, so that every new item, building or enemy is checked without a test of its own.
// Loading alone proves that every key, icon and tile picture exists.
#include "engine/assets/AssetStore.h"
#include "engine/gfx/SpriteAtlas.h"
#include "game/features/skills/SkillBuffSO.h"
#include "game/features/storage/HouseLogic.h"
#include "game/items/AnimMapSO.h"
#include "game/items/AnimalSO.h"
#include "game/items/EquipSO.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemUnlockList.h"
#include "game/items/LevelSpawnSettingSO.h"
#include "game/items/PlayerStatsSO.h"
#include "game/items/ShopConfigSO.h"
#include "game/items/StaticData.h"
#include "game/map/ArchitectureMap.h"
#include "game/map/LogicClasses.h"
#include "game/map/SpawnResourceSettingSO.h"
#include "game/scenes/Fixtures.h"
#include "game/scenes/Game.h"
#include "game/scenes/MainScene.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <set>

namespace QEL {
namespace {

// Each test gets a store of its own, built from the shipped assets. The helpers hand out pointers
// and references to what it loaded, so treat them as good only as long as the fixture.
class ShippedData : public testing::Test {
protected:
    ShippedData() {
        RegisterDefinitionClasses(store);
        store.LoadLabel<Definition>("Config");
    }

    template <class T>
    std::vector<T*> All() {
        std::vector<T*> all = store.LoadLabel<T>("SO");
        // A loop over nothing would pass, so an empty list is a failure in itself.
        EXPECT_FALSE(all.empty());
        return all;
    }

    template <class T>
    T& Table(const std::string& name) {
        return store.Load<T>("Config/" + name + ".asset");
    }

    const std::vector<TrophyLottery>& Loot() {
        return store.Load<EnemyInfoSO>("SO/Enemies/GreenSlime.asset").trophy.lotteries;
    }

    /// What the map and the nights give.
    std::set<const ItemSO*> FreeItems() {
        std::set<const ItemSO*> items;
        for (const SpawnResourceConfig& config : Table<SpawnResourceSettingSO>("Resources").spawnDatas)
            items.insert(config.resSO->spawnbResource.itemSO);
        for (const TrophyLottery& entry : Loot())
            items.insert(entry.item.itemSO);
        return items;
    }

    std::vector<const ItemSO*> Makeable() {
        std::vector<const ItemSO*> items;
        // Entries whose unlock flag is off are left out. An item that both tables list appears
        // twice in the result.
        for (const char* table : {"FurnaceUnlocks", "ForgeUnlocks"})
            for (const LockItem& entry : Table<ItemUnlockList>(table).list)
                if (entry.unlock)
                    items.push_back(entry.so);
        return items;
    }

    AssetStore store{Testing::ShippedAssets()};
};

bool IsFixture(const ItemSO& item) {
    return item.Key().starts_with("SO/Resources/");
}

/// What comes of an item once it is sown or put out to pasture.
std::vector<ItemBlock> YieldsOf(const ItemSO* item) {
    // A plant yields its one block. An animal gives its ripening blocks followed by its defecation
    // blocks, and for other items the list stays empty.
    if (const auto* plant = dynamic_cast<const PlantSO*>(item))
        return {plant->spawnbResource};
    std::vector<ItemBlock> yields;
    if (const auto* animal = dynamic_cast<const AnimalSO*>(item)) {
        yields = animal->ripeningResource;
        yields.insert(yields.end(), animal->defecationResource.begin(), animal->defecationResource.end());
    }
    return yields;
}

TEST_F(ShippedData, IdsAndTitlesAreUniqueAndEveryItemCanBeDrawnAsADrop) {
    std::set<int> ids;
    std::set<std::string> titles;
    for (const ItemBaseSO* so : All<ItemBaseSO>()) {
        // insert reports false for a value that is already there, so the second owner of an id or
        // title is the one named.
        EXPECT_TRUE(ids.insert(so->id).second) << so->Key();
        EXPECT_TRUE(titles.insert(so->title).second) << so->Key();
    }
    StaticData::ItemUVTable rectangles = StaticData::itemUVData();
    for (const ItemSO* item : All<ItemSO>()) {
        EXPECT_FALSE(item->GetDesc().empty()) << item->Key();
        if (!IsFixture(*item)) {
            EXPECT_EQ(rectangles[item->id], item->MyIcon().Uv()) << item->Key();
            // Two ranges are allowed, ends included: 81 and 613 pass, 82 and 612 do not.
            EXPECT_TRUE((item->id >= 1 && item->id <= 81) || (item->id >= 613 && item->id <= 641)) << item->Key();
        }
    }
}

TEST_F(ShippedData, EveryItemButTheFixturesCanBeObtained) {
    std::set<const ItemSO*> owned = FreeItems();
    // An offer with probability 0 is not counted as a source.
    for (const MerchandiseProbability& offer : Table<ShopConfigSO>("Shop").list)
        if (offer.probability > 0)
            owned.insert(offer.item);

    // Repeats until a pass adds nothing. If only ore is owned, the bar smelted from it is added
    // first, and the tool made from the bar in the same pass or the next. The set only grows and
    // the items are finite, so the loop ends.
    for (std::size_t known = 0; known != owned.size();) {
        known = owned.size();
        for (const ItemSO* item : Makeable())
            if (std::ranges::all_of(item->recipe.recipeitems, [&](auto& part) { return owned.contains(part.itemSO); }))
                owned.insert(item);
        // This inserts into the set that it walks, which std::set allows because its iterators
        // stay valid. A new item is met in this pass or in the next, depending on where it sorts;
        // a vector or an unordered_set could not be used this way.
        for (const ItemSO* item : owned)
            for (const ItemBlock& yield : YieldsOf(item))
                owned.insert(yield.itemSO);
    }
    // Compared as an equality, so a fixture that can be obtained fails as well.
    for (const ItemSO* item : All<ItemSO>())
        EXPECT_EQ(owned.contains(item), !IsFixture(*item)) << item->Key();
}

TEST_F(ShippedData, SellingNeverPaysMoreThanBuyingTheItemOrItsIngredients) {
    // Here cell is what a sale pays and price what a purchase costs; if cell were higher, buying
    // and selling in turns would make money.
    for (const ItemSO* item : All<ItemSO>())
        EXPECT_LE(item->cell, item->price) << item->Key();
    for (const ItemSO* item : Makeable()) {
        // With two parts at price 3 and one at price 4 the cost is 2 * 3 + 4 = 10, so cell may be
        // 10 at most. A recipe without ingredients stays at 0 and fails.
        int cost = 0;
        for (const ItemBlock& part : item->recipe.recipeitems)
            cost += part.itemSO->price * part.Amount();
        EXPECT_GT(cost, 0) << item->Key();
        EXPECT_LE(item->cell, cost) << item->Key();
    }
}

TEST_F(ShippedData, OnlyWhatHasAUseOfItsOwnIsUsedFromTheHotBar) {
    for (const ItemSO* item : All<ItemSO>()) {
        const bool usable = dynamic_cast<const FoodSO*>(item) || dynamic_cast<const ArchitectureSO*>(item);
        // Both directions count: food without the flag fails, and so does a plain ingredient or a
        // fixture with it.
        EXPECT_EQ(item->canUseInHotSlot, usable && !IsFixture(*item)) << item->Key();
    }
}

TEST_F(ShippedData, ItemsChangeOnlyStatsThatThePlayerHasAndByTheRightRule) {
    const StatGroup& player = Table<PlayerStatsSO>("Player").statGroup;
    const auto check = [&](const ItemSO* item, const MyStat& modifier, StatAddType rule) {
        SCOPED_TRACE(item->Key());
        // None would mean that the player lacks the stat, two that it is unclear which one the
        // item changes.
        EXPECT_EQ(std::ranges::count(player.GetAll(), modifier.type, &MyStat::type), 1);
        EXPECT_EQ(modifier.addType, rule);
        // Recomputing the hit points would heal every wound.
        EXPECT_TRUE(modifier.type != StatEnum::Hp || rule == StatAddType::Value);
    };
    // The kind of item sets the rule: equipment must use BaseValue, a StatItemSO PerValue and food
    // Value.
    for (const EquipSO* piece : All<EquipSO>()) {
        EXPECT_EQ(piece->stackSize, 1) << piece->Key();
        for (const MyStat& modifier : piece->modifiers.GetAll())
            check(piece, modifier, StatAddType::BaseValue);
    }
    for (const StatItemSO* boost : All<StatItemSO>())
        check(boost, boost->stat, StatAddType::PerValue);
    for (const FoodSO* food : All<FoodSO>())
        for (const MyStat& modifier : food->restoreStats)
            check(food, modifier, StatAddType::Value);
}

TEST_F(ShippedData, ClipTablesFollowTheirAtlases) {
    for (const auto& [table, atlas] : {std::pair{"AnimMap", "Sprite/Animation_Atlas.spriteatlasv2"},
                                       {"BulletMap", "Sprite/BulletAtlas.spriteatlasv2"}}) {
        // Names and numbers are worked out from the sprite names alone, without AnimDataHelper, so
        // a mistake there is not repeated here.
        decltype(AnimMapSO::map) clips;
        for (const Sprite& frame : store.Load<SpriteAtlas>(atlas).Sprites()) {
            // Slime_blue_walk_10 loses its number, then becomes Slime_blue-walk and at last
            // Slimeblue-walk. A frame's name therefore needs at least two underscores.
            std::string clip = frame.name.substr(0, frame.name.rfind('_')); // "Slime_blue_walk" is "Slimeblue-walk"
            clip[clip.rfind('_')] = '-';
            std::erase(clip, '_');
            // emplace ignores a clip that is already listed, so later frames leave its number
            // alone and clips count 0, 1, 2 in order of appearance.
            clips.emplace(clip, int(clips.size()));
        }
        EXPECT_EQ(Table<AnimMapSO>(table).map, clips);
    }
}

TEST_F(ShippedData, EverythingThatLivesHasItsClipsAndItsStats) {
    using enum StatEnum;
    // Shared by enemies, animals and devices: the clip must be in AnimMap and each listed stat at
    // least 1, so 0 or 0.5 fails.
    const auto check = [&](const Asset* so, const std::string& clip, const StatGroup& stats,
                           std::vector<StatEnum> kinds) {
        EXPECT_TRUE(Table<AnimMapSO>("AnimMap").map.contains(clip)) << so->Key();
        for (const StatEnum kind : kinds)
            EXPECT_GE(stats.GetValue(kind), 1) << so->Key() << " lacks " << StatString::Stats.at(kind).name;
    };
    for (const EnemyInfoSO* enemy : All<EnemyInfoSO>()) {
        check(enemy, enemy->clipsName[0], enemy->statsObject, {Hp, Atk, AtkSpd});
        const auto& waves = Table<LevelSpawnSettingSO>("Waves").spawnConfigs;
        EXPECT_GT(std::ranges::count(waves, enemy, &EnemySpawnConfig::enemyInfoSo), 0) << enemy->Key();
    }
    for (const AnimalSO* animal : All<AnimalSO>())
        check(animal, animal->animations[0], animal->statGroup, {Hp, Hunger, MaxHunger});
    for (const MagicDeviceSO* device : All<MagicDeviceSO>()) {
        check(device, device->clip, device->statGroup, {MaxHp, Hp, MaxMp, Mp, AtkSpd});
        // It fires with the player's attack, so an attack of its own would only mislead on its panel.
        EXPECT_EQ(device->statGroup.GetValue(Atk), 0) << device->Key();
        EXPECT_TRUE(Table<AnimMapSO>("BulletMap").map.contains(device->bulletClip)) << device->Key();
    }
}

TEST_F(ShippedData, EveryPictureWithAnOutlineStandsForABuildingThatBlocks) {
    for (const Sprite& tile : store.Load<SpriteAtlas>("Sprite/map_tiles.spriteatlasv2").Sprites()) {
        const auto isStage = [&](const PlantSO* plant) { return std::ranges::count(plant->stageImageName, tile.name); };
        // Pictures without an outline are skipped, and so are the growth stages of plants, which
        // are not looked up as buildings.
        if (tile.outline.empty() || std::ranges::any_of(All<PlantSO>(), isStage))
            continue;
        const ArchitectureSO* building = Table<ArchitectureMap>("ArchitectureMap").Get(tile.name).so;
        ASSERT_NE(building, nullptr) << tile.name;
        // Only the block at the origin is checked; it may name no sprite, but if it does, it must
        // be this very picture.
        const BuildAreaBlock origin = building->GetBuildAreaBlock({0, 0});
        EXPECT_EQ(origin.areaType, AreaType::NotWalkable) << tile.name;
        EXPECT_TRUE(origin.sprite.empty() || origin.sprite == tile.name) << tile.name;
    }
}

TEST_F(ShippedData, EveryLogicObjectTemplateAndPoolThatIsNamedExists) {
    const Stage stage;
    Testing::Spawn<MyMap>(); // takes the table with it
    RegisterLogicClasses();
    for (ArchitectureSO* building : All<ArchitectureSO>()) {
        SCOPED_TRACE(building->Key());
        bool placesObject = false;
        for (const BuildAreaBlock& block : building->buildShowConfig) {
            // An unknown name would silently leave the building without behaviour.
            const std::unique_ptr<ILogicBase> logic = LogicClasses::Create(block.logic, *building);
            // Both sides must agree: a name without a class fails, and so does an object made from
            // an empty name.
            EXPECT_EQ(logic == nullptr, block.logic.empty()) << block.logic;
            placesObject = placesObject || dynamic_cast<HouseLogic*>(logic.get());
        }
        // With a HouseLogic among its blocks, a building is checked even when go is empty.
        if (placesObject || !building->go.empty()) {
            EXPECT_TRUE(BuildingLights().contains(building->go)) << building->go;
        }
    }
    for (const SkillBuffSO* card : All<SkillBuffSO>()) {
        if (!card->goPoolKey.empty()) {
            // Exactly one, so a key shared by two pools fails too.
            EXPECT_EQ(std::ranges::count(PoolTable(), card->goPoolKey, &PoolManager::Pool::key), 1) << card->Key();
        }
    }
}

TEST_F(ShippedData, WhatGrowsBackIsOneCellWithAPictureOfItsOwn) {
    // A spawner knows its resource by the picture of the tile that was removed.
    std::set<std::string> pictures;
    for (const SpawnResourceConfig& config : Table<SpawnResourceSettingSO>("Resources").spawnDatas) {
        ASSERT_EQ(config.resSO->buildShowConfig.size(), 1u) << config.resSO->Key();
        EXPECT_TRUE(pictures.insert(config.resSO->buildShowConfig[0].sprite).second) << config.resSO->Key();
    }
}

TEST_F(ShippedData, EveryLootEntryIsLikelierThanTheOneBeforeIt) {
    // A failed roll is reused for the next entry, which could otherwise drop only together with its predecessor.
    float before = 0;
    // exchange hands back the previous chance and stores the current one. Chances of 0.1, 0.3 and
    // 0.3 fail at the third entry, as equal is not enough, and the first must be above 0.
    for (const TrophyLottery& entry : Loot())
        EXPECT_LT(std::exchange(before, entry.lottery), entry.lottery) << entry.item.ToString();
}

} // namespace
} // namespace QEL

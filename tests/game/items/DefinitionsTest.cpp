/*
 * Checks how JSON asset files become item definitions. A faulty file must raise an error that
 * begins with its name and the faulty field, and loot must leave baking with item ids in place of
 * item references. The fixture puts one picture and one sound fuel item in a scratch folder and
 * registers the item classes; each test then writes its own file beside them and loads it through
 * the store.
 */
#include "game/items/EnemyInfoSO.h"
#include "game/items/ItemClasses.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemSO.h"
#include "support/Environment.h"

#include <gtest/gtest.h>

namespace QEL {
namespace {

using namespace Testing;

class ItemFiles : public testing::Test {
protected:
    ItemFiles() {
        std::filesystem::copy(ShippedAssets() / "Sprite/Items/1.png", folder.Path() / "dot.png");
        folder.Write("Coal.asset", R"({"class": "FuelItemSO", "id": 12, "title": "coal", "icon": "dot.png"})");
        RegisterItemClasses(store);
    }

    /// A file of the class with a sound id, title and icon, and these fields besides.
    static std::string Sound(const std::string& className, const std::string& fields) {
        // Doubled braces are fmt's escape for literal ones. The fields go in after a comma, so
        // they must hold at least one field and no comma at either end.
        return fmt::format(R"({{"class": "{}", "id": 1, "title": "t", "icon": "dot.png", {}}})", className, fields);
    }

    // Declared before the store, which takes its path from it, and so destroyed after it.
    ScratchFolder folder;
    AssetStore store{folder.Path()};
};

TEST_F(ItemFiles, ABadOneIsRefusedWithItsFileAndField) {
    const std::pair<std::string, std::string> cases[] = {
        {"class", R"({"id": 1, "title": "t", "icon": "dot.png"})"},
        {"class", R"({"class": "Nonsense"})"},
        {"id", R"({"class": "ItemSO", "title": "t", "icon": "dot.png"})"},
        {"title", R"({"class": "ItemSO", "id": 1, "icon": "dot.png"})"},
        {"icon", R"({"class": "ItemSO", "id": 1, "title": "t", "icon": "none.png"})"},
        {"price", Sound("ItemSO", R"("price": "dear")")},
        {"stackSize", Sound("ItemSO", R"("stackSize": 0)")},
        {"quality", Sound("ItemSO", R"("quality": "Shiny")")},
        {"recipe.recipeitems[0].item",
         Sound("ItemSO", R"("recipe": {"recipeitems": [{"item": "Gone.asset", "amount": 1}]})")},
        {"recipe.recipeitems[0].amount",
         Sound("ItemSO", R"("recipe": {"recipeitems": [{"item": "Coal.asset", "amount": -1}]})")},
        {"modifiers[1].Type",
         Sound("EquipSO", R"("modifiers": [{"Type": "Atk", "baseValue": 1}, {"Type": "Atk", "baseValue": 2}])")},
        {"likeFoods[0]",
         Sound("AnimalSO", R"("spawnResourceInterval": 1, "defecationInterval": 1, "likeFoods": ["Coal.asset"])")},
        {"clipsName", Sound("EnemyInfoSO", R"("statsObject": [], "clipsName": [])")},
        {"equipCoinList", R"({"class": "EquipConfig", "equipExpList": [1, 2], "equipCoinList": [1]})"},
        {"list", R"({"class": "ShopConfigSO", "list": []})"},
    };
    // Each case overwrites the same file and loads it from the same store, so this also relies on
    // a failed load not being kept.
    for (const auto& [field, text] : cases) {
        folder.Write("Bad.asset", text);
        const std::string error = ErrorOf([&] { store.Load<Definition>("Bad.asset"); });
        // The colon after the field makes the match exact up to there; the reason that follows is
        // left open.
        EXPECT_TRUE(error.starts_with("Bad.asset: " + field + ": ")) << text << "\ngave: " << error;
    }
}

TEST_F(ItemFiles, LootIsBakedByIdAndKeptByTheBaker) {
    folder.Write("Imp.asset", Sound("EnemyInfoSO", R"("statsObject": [], "clipsName": ["Bat-walk"],
        "trophy": {"lotteries": [{"item": {"item": "Coal.asset", "amount": 3}, "lottery": 0.25}]})"));
    const auto& imp = store.Load<EnemyInfoSO>("Imp.asset");
    // Addresses are compared: the loot must point to the very object that the store gives for that
    // file.
    EXPECT_EQ(imp.trophy.lotteries.at(0).item.itemSO, &store.Load<FuelItemSO>("Coal.asset"));

    BlobStore kept;
    // The baker's store owns the blob and the caller only watches it, so it must still be alive
    // here although nothing else holds it.
    const std::weak_ptr<const EnemyInfoData> blob = imp.BakeToBlob(kept);
    ASSERT_FALSE(blob.expired());
    const TrophyLotteryBlob entry = blob.lock()->lotteries.at(0);
    EXPECT_EQ(entry.item.id, 12);
    EXPECT_EQ(entry.item.amount, 3);
    EXPECT_EQ(entry.lottery, 0.25f);
}

} // namespace
} // namespace QEL

// The bag panel's debug commands, which fill the bag for trying things out.
#include "game/features/bag/BagPanelUI.h"
#include "game/services/LoadRes.h"

#include <fmt/core.h>

namespace QEL::inline UI {

namespace {

void Give(MyInventory& bag, std::string_view folder, std::initializer_list<std::string_view> names, int amount) {
    for (const std::string_view name : names)
        LoadRes::SyncLoad<ItemSO>(fmt::format("SO/{}/{}.asset", folder, name), [&](ItemSO& item) {
            bag.AddStackItem({&item, amount});
        });
}

} // namespace

void BagPanelUI::TestTower() {
    Give(myInventory_, "Architectures", {"MagicDevice0"}, 100);
}

void BagPanelUI::Test() {
    Give(myInventory_, "Items/Buff", {"Fireball", "Nova", "Drain", "Mend", "Renew"}, 1);
    Give(myInventory_, "Items", {"Wood", "Stone", "Coal", "Crystal1Item", "UpgradeStone"}, 100);
    Give(myInventory_, "Items/Mine", {"CopperOre", "IronOre", "GoldOre"}, 100);
    Give(myInventory_, "Items/Seeds", {"CarrotSeed", "WheatSeed", "AppleSapling"}, 3);
    Give(myInventory_, "Architectures", {"Furnace", "Workbench", "Box", "Trough", "Pasture", "House"}, 3);
    Give(myInventory_, "Architectures", {"CropBed"}, 100);
    Give(myInventory_, "Animal", {"Chicken"}, 10);
    Give(myInventory_, "Items/Food", {"Fodder"}, 10);
    // As many as a bag can be sure to take after all of the above.
    Give(myInventory_, "Architectures", {"MagicDevice0"}, 999);
}

} // namespace QEL::inline UI

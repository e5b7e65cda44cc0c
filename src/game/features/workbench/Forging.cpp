/*
 * Checks a forging order against the bag before touching it: first the ingredients, then the room.
 * The bag changes once both checks have passed.
 */
#include "game/features/workbench/Forging.h"

#include "game/items/PlayerBag.h"

#include <algorithm>

namespace QEL::inline Item::Forging {
namespace {

/// Tries it out on a copy of the bag.
bool FitsOncePaid(ItemSO& product, int copies) {
    MyInventory trial(0);
    // The copy takes over the contents slot by slot, so the trial can pay without costing the
    // player anything.
    for (const Slot& slot : PlayerBag().MySlots())
        trial.MySlots().emplace_back().MyItems() = slot.MyItems();
    for (const ItemBlock& ingredient : product.recipe.recipeitems)
        trial.RemoveItems({ingredient.itemSO, copies * ingredient.Amount()});
    return trial.CanAddStackItem({&product, copies});
}

} // namespace

int Affordable(const ItemSO& product, int limit) {
    // The scarcest ingredient decides, rounded down: 7 in the bag at 2 for each copy allow 3.
    for (const ItemBlock& ingredient : product.recipe.recipeitems)
        limit = std::min(limit, PlayerBag().GetItemTotal(ingredient.itemSO).Amount() / ingredient.Amount());
    return limit;
}

Result Forge(ItemSO& product, int copies) {
    if (!product.recipe.IsCollect(copies))
        return Result::LacksIngredients;
    if (!FitsOncePaid(product, copies))
        return Result::LacksRoom;
    // Paying comes first, because the room was judged with the ingredients already gone.
    product.recipe.Craft(copies);
    PlayerBag().AddStackItem({&product, copies});
    return Result::Done;
}

} // namespace QEL::inline Item::Forging

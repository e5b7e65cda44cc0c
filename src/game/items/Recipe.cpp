/*
 * Checks and pays a recipe's cost, either from the player's bag or from a row of stacks matched to
 * the ingredients by position. The checks change nothing, and each Craft relies on its own check
 * having passed.
 */
#include "game/items/Recipe.h"

#include "game/items/PlayerBag.h"
#include "game/items/Records.h"

#include <algorithm>
#include <cassert>

namespace QEL::inline Item {

void Recipe::Read(const Json& json) {
    ReadRecords(json, "recipeitems", recipeitems);
    ReadAtLeast(json, "craftTime", craftTime, 0);
}

bool Recipe::IsCollect(int copies) const {
    return std::ranges::all_of(recipeitems, [&](const ItemBlock& ingredient) {
        // Widened before multiplying, so that a large number of copies cannot overflow an int.
        return PlayerBag().GetItemTotal(ingredient.itemSO).Amount() >= std::int64_t(copies) * ingredient.Amount();
    });
}

void Recipe::Craft(int copies) const {
    for (const ItemBlock& ingredient : recipeitems)
        PlayerBag().RemoveItems({ingredient.itemSO, copies * ingredient.Amount()});
}

bool Recipe::IsCollect(std::span<const ItemBlock> blocks) const {
    const auto covers = [](const ItemBlock& ingredient, const ItemBlock& block) {
        return block.itemSO == ingredient.itemSO && block.Amount() >= ingredient.Amount();
    };
    // The comparison stops at the first uncovered ingredient or when the stacks run out, so too
    // few stacks fail and surplus ones are ignored.
    return std::ranges::mismatch(recipeitems, blocks, covers).in1 == recipeitems.end();
}

void Recipe::Craft(std::span<ItemBlock> blocks) const {
    assert(blocks.size() >= recipeitems.size());
    for (std::size_t i = 0; i < recipeitems.size(); ++i)
        blocks[i].SetAmount(blocks[i].Amount() - recipeitems[i].Amount());
}

// The first ingredient that matches the item decides.
bool Recipe::IsCollect(const ItemBlock& block) const {
    for (const ItemBlock& ingredient : recipeitems)
        if (ingredient.itemSO->Equals(block.itemSO))
            return block.Amount() >= ingredient.Amount();
    return false;
}

} // namespace QEL::inline Item

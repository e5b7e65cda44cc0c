// What making one unit of an item costs.
#pragma once

#include "game/items/ItemBlock.h"

#include <span>

namespace QEL::inline Item {

struct Recipe {
    std::vector<ItemBlock> recipeitems;
    float craftTime = 3; // seconds in the furnace

    void Read(const Json& json);

    /// Whether the player's bag holds the ingredients for so many products.
    bool IsCollect(int copies) const;
    /// Takes them from the bag. Ask `IsCollect` first: an ingredient that is short is skipped.
    void Craft(int copies) const;

    /// The same for stacks laid out in the order of the ingredients.
    bool IsCollect(std::span<const ItemBlock> blocks) const;
    void Craft(std::span<ItemBlock> blocks) const;

    /// Whether the stack is one of the ingredients, and enough of it.
    bool IsCollect(const ItemBlock& block) const;
};

} // namespace QEL::inline Item

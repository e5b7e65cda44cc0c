// The rules of forging: ingredients in the player's bag become items in it, at once and without fuel.
#pragma once

#include "game/items/ItemSO.h"

namespace QEL::inline Item::Forging {

enum class Result { Done, LacksIngredients, LacksRoom };

/// How many the bag holds the ingredients for, up to `limit`.
int Affordable(const ItemSO& product, int limit);

/// Makes all of them, or changes nothing. Slots that the ingredients leave empty count as room.
Result Forge(ItemSO& product, int copies);

} // namespace QEL::inline Item::Forging

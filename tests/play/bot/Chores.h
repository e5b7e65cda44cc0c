// The things that a player does in a day, each from walking up to closing the window. They look at the game's state
// as a player looks at the screen, but change it through input events alone.
#pragma once

#include "game/features/shop/ShopProp.h"
#include "game/items/EquipSO.h"
#include "support/Session.h"

namespace Testing::Chores {

/// Fells or breaks the nearest thing that yields the item. False when the island has none.
bool Gather(const ItemSO& material);
/// With ore and wood from the bag. Waits for the bars.
void Smelt(const ItemSO& bar, int amount);
void Forge(const ItemSO& product);
void Equip(const EquipSO& piece);
bool IsWorn(const EquipSO& piece);

/// From the bag, on cells that are in view, for as long as the stack lasts. Sowing is building too.
void Build(const ItemSO& building, std::span<const int2> cells);
/// False when nothing ripe grows there.
bool Harvest(int2 bed);
/// One bite of whatever heals. False when there is nothing to eat.
bool Eat();

void SellAll(const ItemSO& item);
/// Visits the shop and takes every offer that is wanted and affordable, rerolling until it has bought something or
/// run out of `rerolls`. Returns the number of purchases.
int Shop(const std::function<bool(const IShopProp&)>& wanted, int rerolls = 0);

/// How many are in the bag.
int Held(const ItemSO& item);
/// The hit points that eating it restores.
float Nourishment(const ItemSO* item);

} // namespace Testing::Chores

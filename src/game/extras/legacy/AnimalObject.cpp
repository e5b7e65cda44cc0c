/*
 * Runs a pasture animal's life one fixed step at a time: it ages, eats from an inventory when
 * hungry, and once adult drops goods at its position at set intervals. Death by age or hunger sets
 * a flag that stops all later steps until a reset. Yields pass through a pending list that is
 * emptied as they are placed on the map.
 */
#include "game/extras/legacy/AnimalObject.h"

#include "engine/core/Log.h"
#include "game/player/MapItemManager.h"

#include <algorithm>

namespace QEL::inline Pasture {
namespace {

constexpr float kHungryShare = 0.2f;

/// What a unit of the food does for hunger; null when it does nothing.
const MyStat* NourishmentOf(const FoodSO& food) {
    const auto found = std::ranges::find(food.restoreStats, StatEnum::Hunger, &MyStat::type);
    return found == food.restoreStats.end() ? nullptr : &*found;
}

/// Begins the first wait, or the next when this one is over.
bool HasWaited(float& since, int interval) {
    const bool over = since != 0 && Time::FixedNow() - since > float(interval);
    if (over || since == 0)
        since = Time::FixedNow();
    return over;
}

} // namespace

AnimalObject::AnimalObject(const AnimalSO& so, MyInventory& inv, std::string saveID)
    : statsObject{{StatEnum::Hunger, 0}, {StatEnum::MaxHunger, 0}},
      location(std::move(saveID)),
      so_(so),
      inventory_(inv) {
    statsObject.SetValue(StatEnum::MaxHunger, AnimalSO::hunger);
    Reset();
}

void AnimalObject::FixedStep() {
    if (isDeath_)
        return;
    if (!IsLife()) {
        Death();
        return;
    }
    // Starvation is tested before eating, so an animal already at 0 dies even if there is food in
    // the inventory.
    if (IsHunger()) {
        if (Hunger() <= 0) {
            Log::Info("饿死");
            Death();
            return;
        }
        Eat(GetFood());
        Log::Info("饿了");
    }
    if (!IsAdult())
        return;
    // The first call after growing up only starts the clock, so the first drop comes a full
    // interval later.
    if (HasWaited(startAdultTime_, so_.defecationInterval))
        AddItems(so_.defecationResource);
    if (HasWaited(startSpawnResTime_, so_.spawnResourceInterval))
        AddItems(so_.ripeningResource);
}

void AnimalObject::Reset() {
    isDeath_ = false;
    startGrowTime_ = Time::FixedNow();
    startAdultTime_ = startSpawnResTime_ = 0;
    statsObject.SetValue(StatEnum::Hunger, AnimalSO::hunger);
}

bool AnimalObject::IsHunger() const {
    return Hunger() < statsObject.GetValue(StatEnum::MaxHunger) * kHungryShare;
}

// Follows the order of the liked foods, not of the inventory, and passes over a food that has no
// hunger effect.
Slot* AnimalObject::GetFood() const {
    if (!inventory_)
        return nullptr;
    for (const FoodSO* food : so_.likeFoods)
        if (Slot* slot = inventory_->GetItem(food); slot && NourishmentOf(*food))
            return slot;
    return nullptr;
}

bool AnimalObject::CanEat(const Slot& slot) const {
    const ItemSO* item = slot.MyItemSo();
    // Matched by asset name, not by address.
    return item && std::ranges::count(so_.likeFoods, item->Name(), &Asset::Name) > 0;
}

// A null slot, or an item that is not food, gives false, so the result of a failed food search can
// be passed straight in.
bool AnimalObject::Eat(Slot* slot) {
    const auto* food = slot ? dynamic_cast<const FoodSO*>(slot->MyItemSo()) : nullptr;
    if (!food || !CanEat(*slot))
        return false;
    // Not `Slot::UseItem`, which would feed the player.
    if (const MyStat* nourishment = NourishmentOf(*food); nourishment && slot->CanUseItem()) {
        statsObject.AddValue(*nourishment);
        slot->RemoveItem();
    }
    return true;
}

void AnimalObject::AddItems(std::span<const ItemBlock> list) {
    items_.insert(items_.end(), list.begin(), list.end());
    GenerateItems();
}

void AnimalObject::GenerateItems() {
    for (const ItemBlock& stack : items_)
        MapItemManager::Instance()->InstantiateItem(stack, pos, false);
    items_.clear();
}

} // namespace QEL::inline Pasture

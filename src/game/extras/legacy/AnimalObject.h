// The older model of a pasture animal, which can starve or die of age and drops its yields on the ground.
// The pasture keeps `AnimalLogic`s instead.
#pragma once

#include "engine/scene/Time.h"
#include "game/items/AnimalSO.h"
#include "game/items/MyInventory.h"

#include <span>

namespace QEL::inline Pasture {

/// A store of something, and the level below which it is short.
struct TimeBlock {
    float time = 0, totalValue = 0, consumption = 0, critical = 0;

    float GetValue() const { return totalValue - (Time::kFixedDelta - time) * consumption; }
    bool IsLessCritical() const { return GetValue() < critical; }
};

/// Times are those of the fixed-step clock.
class AnimalObject : public Tracked {
public:
    /// It eats out of `inv`.
    AnimalObject(const AnimalSO& so, MyInventory& inv, std::string saveID);

    StatGroup statsObject;
    bool isHydropenia = false, isRipen = false;
    const std::string location;
    /// Where its yields appear.
    float3 pos{};

    const AnimalSO& So() const { return so_; }
    float StartGrowTime() const { return startGrowTime_; }
    float Age() const { return Time::FixedNow() - startGrowTime_; }
    bool IsLife() const { return Age() < float(so_.life); }
    bool IsAdult() const { return Age() > float(so_.ripening); }
    bool IsDeath() const { return isDeath_; }
    bool IsInLocation() const { return true; }

    void FixedStep();
    void Death() { isDeath_ = true; }
    /// Makes it newborn and well fed again.
    void Reset();

    /// How well fed it is.
    float Hunger() const { return statsObject.GetValue(StatEnum::Hunger); }
    bool IsHunger() const;
    /// Of the foods that it likes and that fill it, the one it likes best; null when there is none.
    Slot* GetFood() const;
    bool CanEat(const Slot& slot) const;
    /// Whether the slot names a food that it likes. One that does not fill an animal is left alone.
    bool Eat(Slot* slot);

    void AddItems(std::span<const ItemBlock> list);
    void GenerateItems();

private:
    const AnimalSO& so_;
    Handle<MyInventory> inventory_;
    std::vector<ItemBlock> items_;
    // The last two are when the waits for its droppings and for its produce began; 0 while it is young.
    float startGrowTime_ = 0, startAdultTime_ = 0, startSpawnResTime_ = 0;
    bool isDeath_ = false;
};

} // namespace QEL::inline Pasture

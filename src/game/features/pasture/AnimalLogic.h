// An animal in a pasture: it eats when it is hungry, grows up, and then yields at fixed intervals.
// What is seen on the map is its entity, which wanders by itself; the position here is never copied to it.
#pragma once

#include "engine/ecs/Entity.h"
#include "game/items/AnimalSO.h"
#include "game/items/IState.h"
#include "game/items/MyInventory.h"
#include "game/map/ILogicBase.h"

#include <span>

namespace QEL::inline Logic {

/// The cells from `min` up to, but not including, `max`.
struct CellBox {
    int2 min{}, max{};
};

/// Times are those of the fixed-step clock.
class AnimalLogic : public ILogic<AnimalSO>, public ICharacter {
public:
    using StateType = IState<AnimalLogic>;

    /// The inventories are those of the pasture that owns the animal.
    AnimalLogic(AnimalSO& animalSo, CellBox range, MyInventory& foodInv, MyInventory& coproductInv);

    const CellBox rangeActivity;
    /// Removed from the world together with the animal.
    Entity entity;
    Event<AnimalLogic&> DieEvent;

    float3 target{};
    float2 direction{};
    float speed = 0.01f; // cells a tick

    void OnStart() override;
    void FixedStep() override;
    /// Makes it newborn again.
    void Reset();

    float StartGrowTime() const { return startGrowTime_; }
    float Age() const;
    bool IsAdult() const { return Age() > float(so->ripening); }
    /// How much of the wait for its next droppings has passed, from 0 to 1.
    float GetSpawnTimePre() const;
    /// Yields copies of the stacks. One that the pasture has no room for is not made.
    void AddItems(std::span<const ItemBlock> items);

    /// Hunger is how well fed it is: eating raises it.
    float Hunger() const { return stats_.GetValue(StatEnum::Hunger); }
    float MaxHunger() const { return stats_.GetValue(StatEnum::MaxHunger); }
    float GetHungerPre() const { return MaxHunger() > 0 ? Hunger() / MaxHunger() : 0; }
    bool IsHunger() const;
    /// What it likes best, else anything that fills it, else any food; null when there is none.
    Slot* GetFood() const;
    bool CanEat(const Slot&) const { return true; }
    /// Whether there was food. Food that does not fill an animal is left alone.
    bool Eat();

    /// An unknown name changes nothing.
    void ChangeState(std::string_view name);
    void ChangeState(StateType& state);
    float3 GetRandomPos() const;
    void MoveTo(float3 wpos);
    void SetPos(float3 wpos) { wpos_ = wpos; }

    StatGroup& GetStatGroup() override { return stats_; }
    Camp GetCamp() const override { return camp_; }
    void SetCamp(Camp camp) override { camp_ = camp; }
    float3 WPos() const override { return wpos_; }
    void SetWPos(float3 wpos) override { wpos_ = wpos; }
    bool IsDeath() const override { return stats_.GetValue(StatEnum::Hp) <= 0 || Hunger() <= 0; }
    void Die() override;
    void Damage(float) override {}
    void UpdateEntityStat() override {}

private:
    void OnDispose() override;
    void YieldWhenDue(float& since, int interval, std::span<const ItemBlock> items);

    MyInventory& foodInventory_;
    MyInventory& coproductInventory_;
    StatGroup stats_;
    Camp camp_ = Camp::Player;
    float3 wpos_{};

    float startGrowTime_ = 0;
    // When the waits for its droppings and for its produce began; 0 while it is young.
    float startAdultTime_ = 0, startSpawnResTime_ = 0;

    std::map<std::string_view, std::unique_ptr<StateType>> states_;
    StateType* currentState_ = nullptr;
};

} // namespace QEL::inline Logic

namespace QEL::inline Other::Utils {

/// A point of one fixed paddock. A pasture's animals keep to their `rangeActivity` instead.
float3 GetPastureRandomPosition();

} // namespace QEL::inline Other::Utils

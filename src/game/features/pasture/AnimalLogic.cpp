/*
 * Runs the life of one animal on the fixed-step clock. Each step stops at once for a dead animal;
 * otherwise it feeds a hungry one, lets an adult yield, and ticks the current state last. The
 * states call back into ChangeState and MoveTo to move the animal on. Food is taken from, and
 * produce put into, inventories that the pasture owns, while the stats are a deep copy, so one
 * animal's hunger is not that of its whole kind.
 */
#include "game/features/pasture/AnimalLogic.h"

#include "engine/core/Log.h"
#include "game/combat/AnimBufferManager.h"
#include "game/features/pasture/AnimalStates.h"
#include "game/services/Cells.h"

namespace QEL::inline Logic {
namespace {

// A share of MaxHunger: with a maximum of 100, an animal is hungry at 19 but not at 20.
constexpr float kHungryBelow = 0.2f;

FoodSO* FoodIn(const Slot& slot) {
    return slot.CanUseItem() ? dynamic_cast<FoodSO*>(slot.MyItemSo()) : nullptr;
}

bool HoldsFillingFood(const Slot& slot) {
    const FoodSO* food = FoodIn(slot);
    return food && std::ranges::count(food->restoreStats, StatEnum::Hunger, &MyStat::type) > 0;
}

} // namespace

AnimalLogic::AnimalLogic(AnimalSO& animalSo, CellBox range, MyInventory& foodInv, MyInventory& coproductInv)
    : rangeActivity(range),
      foodInventory_(foodInv),
      coproductInventory_(coproductInv),
      stats_(Utils::DeepCopy(animalSo.statGroup)) {
    // Set in the body because `so` is inherited, and an initializer list cannot name a base
    // class's member.
    so = &animalSo;
}

void AnimalLogic::OnStart() {
    startGrowTime_ = Time::FixedNow();
    // The states must be registered before ChangeState, which ignores names that it cannot find.
    states_.try_emplace(AnimalMoveState::kName, std::make_unique<AnimalMoveState>());
    states_.try_emplace(AnimalIdleState::kName, std::make_unique<AnimalIdleState>());
    ChangeState(AnimalIdleState::kName);
}

void AnimalLogic::OnDispose() {
    if (AnimBufferManager* gateway = EntityGateway())
        gateway->Remove(entity);
}

void AnimalLogic::FixedStep() {
    if (IsDeath())
        return;

    if (IsHunger()) {
        Eat();
        Log::Info("饿了");
    }

    if (IsAdult()) {
        YieldWhenDue(startAdultTime_, so->defecationInterval, so->defecationResource);
        YieldWhenDue(startSpawnResTime_, so->spawnResourceInterval, so->ripeningResource);
    }
    if (currentState_)
        currentState_->Tick();
}

void AnimalLogic::Reset() {
    startGrowTime_ = Time::FixedNow();
    startAdultTime_ = startSpawnResTime_ = 0;
}

void AnimalLogic::Die() {
    Log::Info("死了");
    DieEvent.Raise(*this);
}

float AnimalLogic::Age() const {
    return Time::FixedNow() - startGrowTime_;
}

// If the wait began at 100 and lasts 60, the result at 130 is 0.5. The cap holds it at 1 until
// YieldWhenDue restarts the wait.
float AnimalLogic::GetSpawnTimePre() const {
    if (startAdultTime_ == 0)
        return 0;
    return std::min((Time::FixedNow() - startAdultTime_) / float(so->defecationInterval), 1.0f);
}

// A `since` of 0 means that the wait has not begun, so the first adult step only starts it. With
// an interval of 60 and a start at 100, the first step after 160 yields, and the next wait counts
// from that step, not from 160.
void AnimalLogic::YieldWhenDue(float& since, int interval, std::span<const ItemBlock> items) {
    const float now = Time::FixedNow();
    if (since == 0) {
        since = now;
    } else if (now - since > float(interval)) {
        since = now;
        AddItems(items);
    }
}

void AnimalLogic::AddItems(std::span<const ItemBlock> items) {
    for (const ItemBlock& item : items)
        coproductInventory_.AddStackItem(item.Clone());
    Log::Info("产出物品");
}

bool AnimalLogic::IsHunger() const {
    return Hunger() < MaxHunger() * kHungryBelow;
}

Slot* AnimalLogic::GetFood() const {
    for (const FoodSO* liked : so->likeFoods)
        if (Slot* slot = foodInventory_.GetItem(liked); slot && FoodIn(*slot))
            return slot;
    Slot* filling = foodInventory_.GetItem(HoldsFillingFood);
    return filling ? filling : foodInventory_.GetItem(FoodIn);
}

bool AnimalLogic::Eat() {
    Slot* slot = GetFood();
    // GetFood may also return food that restores no hunger, hence the second test. Passing it also
    // proves that FoodIn is not null below.
    if (slot && HoldsFillingFood(*slot)) {
        FoodSO& food = *FoodIn(*slot);
        food.FoodUse(slot, this);
        Log::Info("吃了 {}", food.Name());
    }
    return slot != nullptr;
}

void AnimalLogic::ChangeState(std::string_view name) {
    if (const auto found = states_.find(name); found != states_.end())
        ChangeState(*found->second);
}

void AnimalLogic::ChangeState(StateType& state) {
    // The old state leaves before the new one enters: the idle state picks the walking target in
    // its Exit.
    if (currentState_)
        currentState_->Exit();
    currentState_ = &state;
    state.Enter(*this);
}

float3 AnimalLogic::GetRandomPos() const {
    const auto [min, max] = rangeActivity;
    const int2 cell{Random::Range(min.x, max.x), Random::Range(min.y, max.y)};
    Log::Info("min: {}, max: {}", int3(min, 0), int3(max, 0));
    return Utils::CellToWorld(cell);
}

// The direction is worked out once, from the current position, and then used for each step of the
// walk.
void AnimalLogic::MoveTo(float3 wpos) {
    target = wpos;
    direction = Normalized(wpos - wpos_);
}

} // namespace QEL::inline Logic

namespace QEL::inline Other {

float3 Utils::GetPastureRandomPosition() {
    constexpr float2 kMin{-18.5f, -34.5f}, kMax{5.5f, -9.5f};
    return {Random::Range(kMin.x, kMax.x), Random::Range(kMin.y, kMax.y), 0};
}

} // namespace QEL::inline Other

/*
 * Two states that hand over to each other through ChangeState: resting lasts a random time, and
 * leaving it sets the target that walking then heads for.
 */
#include "game/features/pasture/AnimalStates.h"

#include "engine/core/Random.h"
#include "engine/scene/Time.h"

namespace QEL::inline State::inline AnimalState {
namespace {

constexpr float kShortestRest = 3, kLongestRest = 8;
// Ten times the default step of 0.01, so an animal at that speed cannot step over its target.
constexpr float kArrivalDistance = 0.1f;

} // namespace

void AnimalIdleState::Enter(AnimalLogic& parent) {
    parent_ = &parent;
    restsUntil_ = Time::FixedNow() + Random::Range(kShortestRest, kLongestRest);
}

void AnimalIdleState::Tick() {
    if (Time::FixedNow() > restsUntil_)
        parent_->ChangeState(AnimalMoveState::kName);
}

void AnimalIdleState::Exit() {
    parent_->MoveTo(parent_->GetRandomPos());
}

void AnimalMoveState::Tick() {
    if (Distance2D(parent_->WPos(), parent_->target) < kArrivalDistance)
        parent_->ChangeState(AnimalIdleState::kName);
    else
        parent_->SetPos(parent_->WPos() + float3(parent_->direction * parent_->speed, 0));
}

} // namespace QEL::inline State::inline AnimalState

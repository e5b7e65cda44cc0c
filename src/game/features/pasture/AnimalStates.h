// The two things that an animal does with its day: it rests, and it walks to the next place to rest.
#pragma once

#include "game/features/pasture/AnimalLogic.h"

namespace QEL::inline State::inline AnimalState {

class AnimalIdleState : public IState<AnimalLogic> {
public:
    static constexpr std::string_view kName = "Idle";

    void Enter(AnimalLogic& parent) override;
    void Tick() override;
    /// Chooses where to go.
    void Exit() override;

private:
    AnimalLogic* parent_ = nullptr;
    float restsUntil_ = 0;
};

class AnimalMoveState : public IState<AnimalLogic> {
public:
    static constexpr std::string_view kName = "Move";

    void Enter(AnimalLogic& parent) override { parent_ = &parent; }
    void Tick() override;
    void Exit() override {}

private:
    AnimalLogic* parent_ = nullptr;
};

} // namespace QEL::inline State::inline AnimalState

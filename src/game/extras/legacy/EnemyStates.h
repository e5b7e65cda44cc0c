// The states of an `EnemyLogic`. Its entity does the moving and fighting, so they do little but stop it.
#pragma once

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/extras/legacy/EnemyLogic.h"

namespace QEL::inline State::inline EnemyState {

class EnemyStateBase : public IState<EnemyLogic> {
public:
    void Enter(EnemyLogic& parent) override { parent_ = &parent; }
    void Tick() override {}
    void Exit() override {}

protected:
    EnemyLogic* parent_ = nullptr;
};

class EnemyFindState : public EnemyStateBase {
public:
    static constexpr std::string_view kName = "EnemyFindState";
};

class EnemyIdleState : public EnemyStateBase {
public:
    static constexpr std::string_view kName = "EnemyIdleState";
    static constexpr int kShortestIdle = 3, kLongestIdle = 5;

    /// Seconds: how long it has rested, and how long it means to.
    float dt = 0;
    int idleTime = 0;

    void Enter(EnemyLogic& parent) override {
        EnemyStateBase::Enter(parent);
        parent.StopMove();
        dt = 0;
        idleTime = Random::Range(kShortestIdle, kLongestIdle + 1);
        Log::Info("待机时间:{0}", idleTime);
    }
    void Tick() override { dt += Time::Delta(); }
};

class EnemyAttackState : public EnemyStateBase {
public:
    static constexpr std::string_view kName = "EnemyAttackState";

    void Enter(EnemyLogic& parent) override {
        EnemyStateBase::Enter(parent);
        parent.StopMove();
    }
    void Exit() override { StopAttack(); }
    void StopAttack() { parent_->StopAttack(); }
};

class EnemyAttack2State : public EnemyStateBase {
public:
    static constexpr std::string_view kName = "EnemyAttack2State";
};

/// These are not registered by name: hand one to `EnemyLogic::ChangeState`.
class EnemyWalkingState : public EnemyStateBase {
public:
    void Exit() override { parent_->StopMove(); }
};

class EnemyFollowState : public EnemyWalkingState {};
class EnemyGoHomeState : public EnemyWalkingState {};
class EnemyWanderState : public EnemyWalkingState {};

} // namespace QEL::inline State::inline EnemyState

// An enemy as a character on the scene side, shadowing an entity. The night's hordes are entities and nothing more.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/Routine.h"
#include "game/features/waves/SpawnObject.h"
#include "game/items/EnemyInfoSO.h"
#include "game/items/IState.h"
#include "game/map/ILogicBase.h"

namespace QEL::inline Logic {

class EnemyLogic : public ILogic<EnemyInfoSO>, public ICharacter, public IEnemyModel {
public:
    using StateType = IState<EnemyLogic>;
    using StateTable = std::map<std::string_view, std::unique_ptr<StateType>>;

    static constexpr float kStopDistance = 0.2f, kAttackRange = 0.8f;

    EnemyLogic(EnemyInfoSO& info, float3 wpos);

    /// Whoever makes the model binds this; without it the model dies at its first tick.
    Entity entity;
    float attackTime = 0, attackRange = kAttackRange;
    bool isAttacking = false;
    // Before and after the latest `UpdatePos`.
    float3 lastPos{};
    int2 lastCell{}, currentCell{};

    void OnStart() override;
    void FixedStep() override;

    const StateTable& States() const { return states_; }
    StateType* CurrentState() const { return currentState_; }
    StateType* LastState() const { return lastState_; }
    /// A name that is not registered changes nothing.
    void ChangeState(std::string_view stateName);
    void ChangeState(StateType& state);

    float3 GetPos() const;
    void UpdatePos();
    bool IsMoveDone(float3 target) const { return Distance2D(wpos_, target) <= kStopDistance; }
    float2 GetDirection() const { return direction_; }
    /// Also turns the entity, which keeps its speed.
    void SetDirection(float2 direction);
    void StopMove() { SetDirection({}); }

    /// Lasts as long as a blow.
    static Routine SetAttackAnimation();
    void StopAttack() { isAttacking = false; }

    // The entity's systems do all of this themselves.
    void MoveToTarget(float3) {}
    void UpdateTargetPos() {}
    void Attack() {}
    void OnAttackAnimatorEvent() {}
    void SetHp(float) {}
    void UpdateEntityStat() override {}

    const EnemyInfoSO* EnemyInfo() const override { return so; }
    StatGroup& GetStatGroup() override { return stats_; }
    Camp GetCamp() const override { return camp_; }
    void SetCamp(Camp camp) override { camp_ = camp; }
    float3 WPos() const override { return wpos_; }
    void SetWPos(float3 wpos) override { wpos_ = wpos; }
    /// Until it is given stats, it lives as long as its entity.
    bool IsDeath() const override;
    void Die() override;
    /// Only shows the blow.
    void Damage(float damage) override;

private:
    float3 wpos_;
    float2 direction_{};
    StatGroup stats_;
    Camp camp_ = Camp::Enemy;

    StateTable states_;
    StateType* currentState_ = nullptr;
    StateType* lastState_ = nullptr;
};

} // namespace QEL::inline Logic

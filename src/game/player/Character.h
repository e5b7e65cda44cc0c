// A character that walks the map as a scene object: it moves, faces a cell, attacks, takes damage and dies.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/physics/RigidBody.h"
#include "game/items/ICharacter.h"
#include "game/services/Settings.h"

namespace QEL::inline NPC {

/// What a character tells its animator.
namespace CharacterParameter {
constexpr AnimatorParameter kX = "x", kY = "y", kSpeed = "speed", kDie = "Die";
} // namespace CharacterParameter

class Character : public Component, public virtual ICharacter {
public:
    /// All on the character's object or below it.
    struct Parts {
        RigidBody& body;
        Animator& animator;
        /// The drawn child, whose depth follows the character's row.
        SceneObject& render;
        /// The marker on the faced cell.
        SceneObject& select;
    };

    Character(const Parts& parts, StatGroup stats) : parts_(parts), statGroup_(std::move(stats)) {}

    Handle<ICharacter> attackTarget;
    int2 currentCell{};
    bool canMove = true;
    float knockbackForce = 0;
    float stopDistance = 0.2f;
    float attackRange = 1.5f;
    float sight = 3;
    float attackTime = 0;
    std::string_view hitPoolKey = Settings::hitPoolKey;

    StatGroup& GetStatGroup() override { return statGroup_; }
    Camp GetCamp() const override { return camp_; }
    void SetCamp(Camp camp) override { camp_ = camp; }
    float3 WPos() const override { return Object().Position(); }
    void SetWPos(float3 wpos) override { Object().SetPosition(wpos); }
    bool IsDeath() const override { return ValueOf(StatEnum::Hp) <= 0; }
    void Die() override;
    void Damage(float amount) override;
    void UpdateEntityStat() override {}

    /// A component beyond a half snaps to a whole. Zero stops the character, which keeps facing as it did.
    virtual void SetDirection(float2 dir);
    virtual void StopMove();
    float2 GetDirection() const { return direction_; }
    float2 FacingDirection() const { return facingDirection_; }
    int2 FacedCell() const { return currentCell + int2(facingDirection_); }
    bool IsMoving() const { return direction_ != float2(0); }
    float3 GetMoveTranslation(float2 direction) const;
    bool IsMoveDone(float3 pos) const { return Distance2D(WPos(), pos) <= stopDistance; }

    bool IsInAttackRange() const;
    bool IsAttacking() const { return isAttacking_; }
    virtual bool CanAttack() const { return IsInAttackRange() && !isAttacking_ && !death_; }
    virtual void Attack();
    virtual void StopAttack() { isAttacking_ = false; }
    /// The attack clip has reached its strike. It arrives as the message `kAttackMessage`.
    virtual void OnAttackAnimatorEvent() { StopAttack(); }
    static constexpr const char* kAttackMessage = "OnAttackAnimatorEvent";

    /// Only in a fight. The character slides, `callback` runs, and it stands stunned for as long again.
    virtual void Knockback(float2 direction, float strength, std::function<void()> callback = {});
    virtual void KnockbackCallback() {}

    Animator& GetAnimator() const { return parts_.animator; }

protected:
    virtual void FixedStep();
    virtual void FrameStep() { RefreshCell(); }
    virtual void UpdateZindex();
    virtual void Move();
    virtual bool CheckObstacle() const { return false; }
    virtual void SetAttackAnimation() {}

    float ValueOf(StatEnum stat) const { return statGroup_.GetValue(stat); }
    void SetHp(float damage) { statGroup_.AddValue({StatEnum::Hp, -damage}); }
    /// Removes the object, a moment from now.
    Routine DestroyLater();

    void OnCreate() override;

    Parts parts_;
    /// At the latest movement step.
    float3 lastPos_{};
    /// From the first fixed step without hit points, for good.
    bool death_ = false;

private:
    void OnFixedStep() override { FixedStep(); }
    void OnFrame() override { FrameStep(); }
    void OnLateFrame() override;
    void OnMessage(std::string_view message) override;

    void RefreshCell();
    void PlaceMarker();
    Routine RecoverFromKnockback(std::function<void()> callback);

    StatGroup statGroup_;
    Camp camp_ = Camp::Player;
    float2 direction_{}, facingDirection_{1, 0};
    RoutineHandle knockbackRoutine_;
    bool isAttacking_ = false;
};

} // namespace QEL::inline NPC

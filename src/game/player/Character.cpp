/*
 * Walks a character by giving its body a velocity at each fixed step, and runs its attack,
 * knockback and death. A fixed step refreshes the cell, then either dies without hit points or
 * moves. The late frame undoes a step into an obstacle before it settles the depth and the marker.
 * `canMove`, `isAttacking_` and `death_` gate these paths: a knockback clears the first until its
 * routine ends, and an attack holds the second until `StopAttack`.
 */
#include "game/player/Character.h"

#include "engine/core/Log.h"
#include "game/battle/ShowBlow.h"
#include "game/services/Cells.h"

namespace QEL::inline NPC {
namespace {

constexpr float kSnapThreshold = 0.5f;
constexpr float kCorpseSeconds = 1;

// The comparison is strict: (0.7, 0.3) becomes (1, 0.3), while exactly 0.5 stays 0.5.
float Snapped(float component) {
    return std::abs(component) > kSnapThreshold ? glm::sign(component) : component;
}

} // namespace

void Character::Die() {
    StopAttack();
    StopMove();
    // `exchange` returns the old flag, so repeated calls stop the character again but set the
    // trigger once.
    if (!std::exchange(death_, true))
        parts_.animator.SetTrigger(CharacterParameter::kDie);
}

void Character::Damage(float amount) {
    SetHp(amount);
    ShowBlow(WPos(), amount, hitPoolKey);
}

void Character::SetDirection(float2 dir) {
    direction_ = {Snapped(dir.x), Snapped(dir.y)};
    if (IsMoving()) {
        // `FacedCell` truncates this to whole numbers, so (1, 0.3) faces the cell to the right and
        // not a diagonal one.
        facingDirection_ = direction_;
        PlaceMarker();
    }
    parts_.animator.SetFloat(CharacterParameter::kX, direction_.x);
    parts_.animator.SetFloat(CharacterParameter::kY, direction_.y);
    parts_.animator.SetFloat(CharacterParameter::kSpeed, glm::length(Normalized(direction_)));
}

void Character::StopMove() {
    SetDirection({});
    parts_.body.velocity = {};
}

float3 Character::GetMoveTranslation(float2 direction) const {
    return {Normalized(direction) * ValueOf(StatEnum::Speed) / Settings::moveOffset, 0};
}

bool Character::IsInAttackRange() const {
    return attackTarget && Distance2D(WPos(), attackTarget->WPos()) < attackRange;
}

void Character::Attack() {
    if (!attackTarget || isAttacking_ || knockbackRoutine_)
        return;
    if (attackTarget->IsDeath()) {
        attackTarget = nullptr;
        return;
    }
    isAttacking_ = true;
    SetAttackAnimation();
}

void Character::Knockback(float2 direction, float strength, std::function<void()> callback) {
    if (!attackTarget)
        return;
    canMove = false;
    parts_.body.velocity = Normalized(direction) * strength;
    Log::Info("{0}受到击退,方向:{1}", Object().name, Normalized(direction));
    // An earlier recovery still waiting would otherwise give `canMove` back in the middle of the
    // new slide.
    Stop(knockbackRoutine_);
    knockbackRoutine_ = Start(RecoverFromKnockback(std::move(callback)));
}

void Character::FixedStep() {
    RefreshCell();
    if (death_)
        return;
    if (IsDeath())
        Die();
    else
        Move();
}

void Character::UpdateZindex() {
    parts_.render.SetPosition({float2(parts_.render.Position()), Utils::SetZIndex(MapLayerEnum::Obstacle, WPos().y)});
}

void Character::Move() {
    if (!canMove || isAttacking_ || CheckObstacle())
        return;
    lastPos_ = WPos();
    parts_.body.velocity = Normalized(direction_) * ValueOf(StatEnum::Speed);
}

Routine Character::DestroyLater() {
    co_await Wait::Seconds(kCorpseSeconds);
    Object().Destroy();
}

void Character::OnCreate() {
    lastPos_ = WPos();
    RefreshCell();
}

void Character::OnLateFrame() {
    if (canMove && !isAttacking_ && CheckObstacle()) {
        SetWPos(lastPos_);
        StopMove();
    }
    UpdateZindex();
    PlaceMarker();
}

void Character::OnMessage(std::string_view message) {
    if (message == kAttackMessage)
        OnAttackAnimatorEvent();
}

void Character::RefreshCell() {
    currentCell = Utils::WorldToCell(WPos());
}

void Character::PlaceMarker() {
    parts_.select.SetPosition({float2(Utils::CellToWorld(FacedCell())), parts_.select.Position().z});
}

Routine Character::RecoverFromKnockback(std::function<void()> callback) {
    co_await Settings::knockbackWaitForSeconds;
    Log::Info("击退等待完成");
    // `Move` leaves the velocity alone while `canMove` is false, so the slide has to be ended
    // here.
    parts_.body.velocity = {};
    if (callback)
        callback();
    co_await Settings::knockbackWaitForSeconds;
    Log::Info("击退后停顿下完成");
    canMove = true;
}

} // namespace QEL::inline NPC

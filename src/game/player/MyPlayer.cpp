/*
 * Turns input into steering, attacks and gathering, and keeps the player's hit points in step with
 * its entity. Input only stores the steering, which each fixed step applies or holds back.
 * Gathering starts the dig animation, whose every entry calls `Gather` until the resource falls or
 * the player turns away. Damage taken here is passed on to the entity, and each frame reads the
 * entity's hit points back into the stats before the health bar is drawn.
 */
#include "game/player/MyPlayer.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/input/Action.h"
#include "game/battle/DamageType.h"
#include "game/battle/EffectTemplates.h"
#include "game/player/MapResourceLogic.h"
#include "game/services/EventHandler.h"
#include "game/services/SoundManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/Shake.h"
#include "game/ui/DieUI.h"
#include "game/ui/EnemyHpUI.h"
#include "game/ui/HealthBar.h"
#include "game/ui/UIManager.h"

namespace QEL::inline Player {
namespace {

constexpr float kStrokeShakeSeconds = 0.2f, kHurtShakeSeconds = 0.25f;
constexpr int kTestCoins = 1000;

void ShakeCamera(Shake::ShakeStrength strength, float seconds) {
    if (Shake* shake = GameManager::Instance()->shake)
        shake->Play(strength, seconds);
}

} // namespace

MyPlayer::MyPlayer(const Parts& parts, StatGroup stats, Skeleton& skeletonView, SceneObject& attackEffectParent)
    : Character(parts, std::move(stats)), skeletonView_(skeletonView), attackEffectParent_(attackEffectParent) {}

void MyPlayer::OnPlayerInput(const ActionContext& context) {
    if (context.phase == ActionPhase::Performed)
        SetDirection(context.value);
    else if (context.phase == ActionPhase::Canceled)
        StopMove();
}

void MyPlayer::OnAttakButtonDown() {
    if (!CanAttack())
        return;
    isPressedAttak_ = true;
    Attack();
}

void MyPlayer::OnDialogButton() {
    if (focus_.Target() && !IsDeath())
        focus_.Target()->Interact();
}

// A negative count pays coins in, as `TestAddCoin` does. The sum is made in 64 bits and capped, so
// 2147483000 plus 1000 gives 2147483647 instead of overflowing. The result is the new balance, or
// 0 when the coins do not suffice.
int MyPlayer::UseCoin(int count) {
    if (!CheckCoin(count))
        return 0;
    entity_.SetCoins(int(std::min<std::int64_t>(std::int64_t(GetCoin()) - count, std::numeric_limits<int>::max())));
    return GetCoin();
}

void MyPlayer::TestAddCoin() {
    UseCoin(-kTestCoins);
}

void MyPlayer::SetDirection(float2 dir) {
    if (death_)
        return;
    steering_ = dir;
    // Only the skeleton is mirrored. Moving straight up or down has no x, and keeps the side shown
    // before.
    if (dir.x != 0)
        skeletonView_.Object().scale.x = glm::sign(dir.x);
    Character::SetDirection(dir);
    // Stopping or pushing towards the resource goes on gathering; only facing another cell breaks
    // it off.
    if (gatherTarget && IsMoving() && FacedCell() != gatherTarget->pos)
        StopGather();
}

void MyPlayer::StartGather(MapResourceLogic& logic) {
    gatherTarget = logic;
    GetAnimator().SetInteger(PlayerParameter::kAction, PlayerParameter::kDigging);

    const SpriteAtlas& pieces = *skeletonView_.Data().atlas;
    skeletonView_.Reskin(pieces.Get("axe"), pieces.Get(logic.IsWooden() ? "axe" : "pick"));
}

void MyPlayer::Gather() {
    // The felling stroke returns false, and by then `StopGather` has cleared `gatherTarget`, so
    // nothing below may run.
    if (!gatherTarget || !gatherTarget->TakeDamage(1))
        return;
    SoundManager::Instance()->PlaySfx(gatherTarget->IsWooden() ? SoundTypes::Wood : SoundTypes::Dig, false);
    ShakeCamera(Shake::ShakeStrength::Low, kStrokeShakeSeconds);
    if (auto* chips = PoolManager::Instance()->Get(PoolKey::DigEffect, *GameManager::Instance()->spawnParentEnemy)) {
        chips->SetPosition(Utils::CellToWorld(gatherTarget->pos));
        ChooseChips(*chips, gatherTarget->IsWooden());
    }
}

void MyPlayer::StopGather() {
    Log::Info("停止采集");
    gatherTarget = nullptr;
    GetAnimator().SetInteger(PlayerParameter::kAction, 0);
}

void MyPlayer::Damage(float amount) {
    Character::Damage(amount);
    UpdateEntityStat(); // or the entity's hit points, which are the real ones, would undo it
    ShowHealth();
}

void MyPlayer::Die() {
    Log::Info("角色死亡");
    // This sets `death_`, after which `SetDirection` ignores input and `FixedStep` no longer
    // updates the focus that is released next.
    Character::Die();
    focus_.Release();
    parts_.select.SetActive(false);
    UIManager::Instance()->GetUI<DieUI>()->Open();
}

void MyPlayer::OnAttackAnimatorEvent() {
    // The swing is shown even when the strike hits nothing.
    GameManager::Instance()->PlayEffect(PoolKey::Swing, attackEffectParent_, FacingDirection(), {});
    StopAttack();
    // The range is tested again because the target may have moved since the button was pressed.
    if (!attackTarget || Distance2D(WPos(), attackTarget->WPos()) > attackRange)
        return;
    std::unique_ptr<DamageType> strike = DamageType::Get();
    strike->source = this;
    strike->targets.push_back(attackTarget);
    DamageType::Damage(*strike);
    DamageType::Release(std::move(strike));
}

void MyPlayer::OnCreate() {
    Character::OnCreate();
    // The entity is bound only at this event, so `FrameStep` asks `IsBound` before it uses it.
    Listen(EventHandler::FlowFieldInitDoneEvent, [this] { InitEntity(); });
}

void MyPlayer::FixedStep() {
    Character::FixedStep();
    if (!death_)
        focus_.Update(WPos(), FacedCell());
}

void MyPlayer::FrameStep() {
    Character::FrameStep();
    ForgetBeatenTarget();
    if (entity_.IsBound()) {
        entity_.MoveTo(lastPos_, currentCell);
        TakeEntityHitPoints();
    }
    ShowHealth();
}

void MyPlayer::Move() {
    // Keys report only changes, so the steering is put aside rather than forgotten: a key that is still held walks on.
    const bool standing = isPressedAttak_ || IsAttacking() || gatherTarget;
    // The base version is called on purpose: the player's own would overwrite `steering_` with the
    // zero.
    Character::SetDirection(standing ? float2(0) : steering_);
    // `Character::Move` returns early during an attack and would leave the old velocity running. A
    // knockback has cleared `canMove`, so its slide is spared.
    if (standing && canMove)
        parts_.body.velocity = {};
    Character::Move();
}

void MyPlayer::InitEntity() {
    entity_.Bind(WPos(), currentCell, GetStatGroup());
    UseCoin(initCoin);
    Log::Info("角色实体初始化完成");
}

void MyPlayer::ForgetBeatenTarget() {
    // Also reached without a target, so the enemy's bar closes when the target is gone as well as
    // when it is dead.
    if (attackTarget && !attackTarget->IsDeath())
        return;
    attackTarget = nullptr;
    if (auto* enemyHp = UIManager::Instance()->GetUI<EnemyHpUI>(EnemyHpUI::kFlag); enemyHp->IsOpen())
        enemyHp->Close();
}

void MyPlayer::TakeEntityHitPoints() {
    const int now = entity_.HitPoints(), before = int(ValueOf(StatEnum::Hp));
    if (now != before)
        GetStatGroup().SetValue(StatEnum::Hp, float(now));
    // A gain, such as healing, changes the stat without a flinch or a shake.
    if (now < before) {
        GetAnimator().SetTrigger(PlayerParameter::kHit);
        ShakeCamera(Shake::ShakeStrength::Normal, kHurtShakeSeconds);
    }
}

// Food and equipment change the stats behind the player's back, so the bar goes by what it finds, not by who calls.
void MyPlayer::ShowHealth() {
    const float maxHp = ValueOf(StatEnum::MaxHp);
    // The filled share, from hit points over the maximum: 30 of 120 gives 0.25, 150 of 120 is
    // capped at 1, and a maximum of 0 gives 0 instead of a division by zero.
    const float health = maxHp > 0 ? std::min(ValueOf(StatEnum::Hp) / maxHp, 1.0f) : 0;
    if (!healthBar || shownHealth_ == health)
        return;
    // The first value is set outright, as there is no earlier share to animate from.
    if (shownHealth_)
        healthBar->Play(health, *shownHealth_);
    else
        healthBar->SetValue(health);
    shownHealth_ = health;
}

} // namespace QEL::inline Player

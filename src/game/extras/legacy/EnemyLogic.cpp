#include "game/extras/legacy/EnemyLogic.h"

#include "game/battle/BattleEventHandler.h"
#include "game/battle/BattleManager.h"
#include "game/battle/CombatTextManager.h"
#include "game/combat/AnimBufferManager.h"
#include "game/extras/legacy/EnemyStates.h"
#include "game/map/DynamicLogicManager.h"
#include "game/services/Cells.h"
#include "game/services/Settings.h"
#include "game/shell/GameManager.h"

namespace QEL::inline Logic {
namespace {

constexpr float kAttackSeconds = 1.5f;

AnimBufferManager& Gateway() {
    return *GameManager::Instance()->animBufferManager;
}

template <class... Each>
void Register(EnemyLogic::StateTable& states) {
    (states.try_emplace(Each::kName, std::make_unique<Each>()), ...);
}

} // namespace

EnemyLogic::EnemyLogic(EnemyInfoSO& info, float3 wpos) : wpos_(wpos) {
    so = &info;
    logicEnum = LogicEnum::Character;
}

void EnemyLogic::OnStart() {
    Register<EnemyIdleState, EnemyAttackState, EnemyAttack2State, EnemyFindState>(states_);
    ChangeState(EnemyFindState::kName);
}

void EnemyLogic::FixedStep() {
    if (!Gateway().HasComponent<Hp>(entity) || IsDeath()) {
        Die();
        return;
    }
    UpdatePos();
    const float3 target = Gateway().GetData<AttackTarget>(entity).pos;
    if (target != float3(0) && glm::distance(wpos_, target) <= kAttackRange)
        StopMove();
}

void EnemyLogic::ChangeState(std::string_view stateName) {
    if (states_.contains(stateName))
        ChangeState(*states_[stateName]);
}

void EnemyLogic::ChangeState(StateType& state) {
    if (currentState_)
        currentState_->Exit();
    lastState_ = std::exchange(currentState_, &state);
    state.Enter(*this);
}

float3 EnemyLogic::GetPos() const {
    return Gateway().GetData<AnimationRenderData>(entity).wpos;
}

void EnemyLogic::UpdatePos() {
    lastPos = std::exchange(wpos_, GetPos());
    lastCell = Utils::WorldToCell(lastPos);
    currentCell = Utils::WorldToCell(wpos_);
}

void EnemyLogic::SetDirection(float2 direction) {
    direction_ = direction;
    Gateway().SetData(entity, Movement{direction, Gateway().GetData<Movement>(entity).speed});
}

Routine EnemyLogic::SetAttackAnimation() {
    co_await Wait::Seconds(kAttackSeconds);
}

bool EnemyLogic::IsDeath() const {
    return stats_.GetValue(StatEnum::Hp) <= 0 && !stats_.GetAll().empty();
}

void EnemyLogic::Die() {
    if (!IsAlive()) // a second announcement would lower its spawner's count twice
        return;
    DynamicLogicManager::Instance()->Remove(*this);
    if (BattleManager* battle = BattleManager::Instance())
        battle->Remove(*this);
    BattleEventHandler::CallEnemyDieEvent(*this);
}

void EnemyLogic::Damage(float damage) {
    CombatTextManager::Instance()->CreateText(wpos_, fmt::format("{}", damage), SCTTYPE::DAMAGE, false);
    if (SceneObject* hit = PoolManager::Instance()->Get(Settings::hitPoolKey, *GameManager::Instance()->renderParent))
        hit->SetPosition(wpos_);
}

} // namespace QEL::inline Logic

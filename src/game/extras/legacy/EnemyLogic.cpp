/*
 * Mirrors an entity as a scene-side enemy: each fixed step copies its position from the entity,
 * halts it near its target, and retires the model once the entity has no health component or the
 * model's own stats run out. Named states are created at start, and one is current at a time.
 * Directions go the other way, from the model to the entity.
 */
#include "game/extras/legacy/EnemyLogic.h"

#include "game/battle/BattleEventHandler.h"
#include "game/battle/BattleManager.h"
#include "game/battle/ShowBlow.h"
#include "game/combat/AnimBufferManager.h"
#include "game/extras/legacy/EnemyStates.h"
#include "game/map/DynamicLogicManager.h"
#include "game/services/Cells.h"
#include "game/services/Settings.h"

namespace QEL::inline Logic {
namespace {

constexpr float kAttackSeconds = 1.5f;

// The table's keys are views of the static names, so they stay valid as long as the program runs.
// A name already present keeps its first state.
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
    // The component test comes first, so a model whose entity has lost its health leaves before
    // the reads of position and target below.
    if (!EntityGateway()->HasComponent<Hp>(entity) || IsDeath()) {
        Die();
        return;
    }
    UpdatePos();
    const float3 target = EntityGateway()->GetData<AttackTarget>(entity).pos;
    // A target at exactly the origin counts as no target.
    if (target != float3(0) && glm::distance(wpos_, target) <= kAttackRange)
        StopMove();
}

void EnemyLogic::ChangeState(std::string_view stateName) {
    if (states_.contains(stateName))
        ChangeState(*states_[stateName]);
}

// The old state exits before the new one enters. Enter also hands the state its parent, which some
// exits use, so a state must be entered before it is exited. Changing to the current state exits
// and re-enters it.
void EnemyLogic::ChangeState(StateType& state) {
    if (currentState_)
        currentState_->Exit();
    lastState_ = std::exchange(currentState_, &state);
    state.Enter(*this);
}

float3 EnemyLogic::GetPos() const {
    return EntityGateway()->GetData<AnimationRenderData>(entity).wpos;
}

void EnemyLogic::UpdatePos() {
    lastPos = std::exchange(wpos_, GetPos());
    lastCell = Utils::WorldToCell(lastPos);
    currentCell = Utils::WorldToCell(wpos_);
}

void EnemyLogic::SetDirection(float2 direction) {
    direction_ = direction;
    EntityGateway()->SetData(entity, Movement{direction, EntityGateway()->GetData<Movement>(entity).speed});
}

Routine EnemyLogic::SetAttackAnimation() {
    co_await Wait::Seconds(kAttackSeconds);
}

bool EnemyLogic::IsDeath() const {
    // An empty stat group would read as no health, hence the second test.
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
    ShowBlow(wpos_, damage, Settings::hitPoolKey);
}

} // namespace QEL::inline Logic

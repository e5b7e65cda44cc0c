// Announcements of the fights between scene-side characters. Main thread only.
#pragma once

#include "engine/core/Event.h"
#include "game/battle/DamageType.h"

namespace QEL::inline Battle::BattleEventHandler {

inline Event<const DamageType&> KillEvent;
inline Event<const DamageType&, float> DamageEvent; // once for each target that a card has hurt
inline Event<ICharacter&> EnemyDieEvent;

// clang-format off
inline void CallKillEvent(const DamageType& damageType)                { KillEvent.Raise(damageType); }
inline void CallDamageEvent(const DamageType& damageType, float value) { DamageEvent.Raise(damageType, value); }
inline void CallEnemyDieEvent(ICharacter& character)                   { EnemyDieEvent.Raise(character); }
// clang-format on

} // namespace QEL::inline Battle::BattleEventHandler

// The number that rises from a blow, whoever struck it.
#pragma once

#include "game/combat/Components.h"
#include "game/combat/DigitPacker.h"

namespace QEL::inline Battle {

inline void ShowDamage(CommandBuffer& ecb, const EntityTemplateConfig& templates, float2 where, double now, Atk atk) {
    constexpr float2 kOffset{-0.5f, 1};
    constexpr int kStyle = 0;
    FontMeshHelper::CreateCombatText(ecb, templates.combatTextTemplate, where + kOffset, now, atk.value, kStyle);
}

} // namespace QEL::inline Battle

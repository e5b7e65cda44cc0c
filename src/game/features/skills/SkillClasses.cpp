/*
 * Registers four skill asset classes with a store, each under a string that equals its C++ type
 * name.
 */
#include "game/features/skills/SkillClasses.h"

#include "game/features/skills/HealingCards.h"

namespace QEL::inline Skill {

void RegisterSkillClasses(AssetStore& store) {
    store.RegisterClass<SkillBuffSO>("SkillBuffSO");
    store.RegisterClass<Buff1SO>("Buff1SO");
    store.RegisterClass<Buff2SO>("Buff2SO");
    store.RegisterClass<Buff3SO>("Buff3SO");
}

} // namespace QEL::inline Skill

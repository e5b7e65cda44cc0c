// Every component of the entity world, and the templates from which its entities are copied.
#pragma once

#include "game/combat/components/Grids.h"
#include "game/combat/components/Loot.h"
#include "game/combat/components/Motion.h"
#include "game/combat/components/Stats.h"
#include "game/combat/components/Tags.h"
#include "game/combat/components/Targets.h"
#include "game/combat/components/TextRTS.h"

namespace QEL::inline Config {

/// There is one in the world.
struct EntityTemplateConfig {
    Entity animTemplate; // an animal
    Entity enemyTemplate;
    Entity bulletTemplate;
    Entity magicDeviceTemplate;
    Entity flowFieldGridTemplate;
    Entity enemyHashTileTemplate;
    Entity playerHashTileTemplate;
    Entity boomTemplate;
    Entity combatTextTemplate;
    Entity itemTemplate;
};

} // namespace QEL::inline Config

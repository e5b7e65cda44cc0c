// Anything that fights or eats: the player, a pasture animal, a magic device, an enemy's model.
#pragma once

#include "game/items/StatGroup.h"

namespace QEL::inline Other {

enum class Camp { Player, Enemy, Npc, Self };

} // namespace QEL::inline Other

namespace QEL::inline Map::inline Tile {

/// Every implementer is also `Tracked`, so that a `Handle<ICharacter>` works.
class ICharacter {
public:
    virtual StatGroup& GetStatGroup() = 0;
    void SetStatGroup(StatGroup stats) { GetStatGroup() = std::move(stats); }

    virtual Camp GetCamp() const = 0;
    virtual void SetCamp(Camp camp) = 0;

    virtual float3 WPos() const = 0;
    virtual void SetWPos(float3 wpos) = 0;

    virtual bool IsDeath() const = 0;
    virtual void Die() = 0;
    virtual void Damage(float damage) = 0;

    /// Pushes the stats to the character's entity, where it has one.
    virtual void UpdateEntityStat() = 0;

protected:
    virtual ~ICharacter() = default;
};

} // namespace QEL::inline Map::inline Tile

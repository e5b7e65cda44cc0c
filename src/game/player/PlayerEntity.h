// The player's double in the entity world, where its shooting, its hit points and its wallet live.
#pragma once

#include "engine/ecs/Entity.h"
#include "game/items/StatGroup.h"

namespace QEL::inline Player {

/// Before it is bound, and once the entity is gone, it reads as zeros and takes no writes.
class PlayerEntity {
public:
    /// Arms the entity, fills its hit points and gives it a flow field.
    void Bind(float2 position, int2 cell, const StatGroup& stats);
    bool IsBound() const { return bound_; }

    /// Also clears the shooter's target, which the simulation chooses afresh in every frame.
    void MoveTo(float2 position, int2 cell) const;
    void WriteStats(const StatGroup& stats) const;

    /// Never below zero.
    int HitPoints() const;
    int Coins() const;
    void SetCoins(int coins) const;

private:
    template <class T>
    T Read() const;
    template <class T>
    void Write(const T& value) const;

    Entity entity_;
    bool bound_ = false;
};

} // namespace QEL::inline Player

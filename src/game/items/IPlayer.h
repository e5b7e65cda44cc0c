// What the folders before `player/` need of the player. Reach it with `Locate<IPlayer>()`.
#pragma once

#include "game/items/ICharacter.h"

namespace QEL::inline Interface {

/// The base is virtual because the player is also a `Character`.
class IPlayer : public virtual ICharacter {
public:
    virtual int GetCoin() const = 0;
    virtual bool CheckCoin(int count) const = 0;
    /// Returns what is left, or 0 with nothing taken when the coins are short. A negative count adds coins.
    virtual int UseCoin(int count) = 0;

    virtual int2 CurrentCell() const = 0;
    virtual void SetDirection(float2 direction) = 0;
};

} // namespace QEL::inline Interface

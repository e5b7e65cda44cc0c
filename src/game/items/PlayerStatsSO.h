// The stats with which the player starts.
#pragma once

#include "game/items/StatGroup.h"

namespace QEL::inline Definitions {

class PlayerStatsSO : public Definition {
public:
    StatGroup statGroup;

    void Read(const Json& json) override;
};

} // namespace QEL::inline Definitions

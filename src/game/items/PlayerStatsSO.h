// The stats with which the player starts.
#pragma once

#include "engine/assets/Json.h"
#include "game/items/StatGroup.h"

namespace QEL::inline Definitions {

class PlayerStatsSO : public Definition {
public:
    StatGroup statGroup;

    void Read(const Json& json) override { statGroup.Read(json["StatGroup"]); }
};

} // namespace QEL::inline Definitions

// From a clip's name to its place in an animation atlas.
#pragma once

#include "engine/assets/Asset.h"
#include "game/services/Prelude.h"

#include <map>

namespace QEL::inline Definitions {

class AnimMapSO : public Definition {
public:
    std::map<std::string, int, std::less<>> map;

    void Read(const Json& json) override;

    /// Raises an error for a clip that is not listed.
    int IndexOf(std::string_view clip) const;
};

} // namespace QEL::inline Definitions

/*
 * Keeps a lookup from clip name to index, filled at load; asking for an absent name throws instead
 * of returning a default.
 */
#include "game/items/AnimMapSO.h"

#include "engine/core/Error.h"
#include "game/items/Records.h"

namespace QEL::inline Definitions {

void AnimMapSO::Read(const Json& json) {
    for (const auto& [clip, index] : json["map"].Members())
        map[clip] = AtLeast(index, 0);
}

int AnimMapSO::IndexOf(std::string_view clip) const {
    // The map's transparent std::less<> lets a string_view be looked up directly.
    const auto found = map.find(clip);
    if (found == map.end())
        throw Error("{}: map: there is no clip \"{}\"", Key(), clip);
    return found->second;
}

} // namespace QEL::inline Definitions

/*
 * Reads the rows that tie a tile's picture to a building definition and finds them by a linear
 * scan in file order.
 */
#include "game/map/ArchitectureMap.h"

#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Config {

void ArchMapBlock::Read(const Json& json) {
    key = json["key"].As<std::string>();
    path = json["path"].As<std::string>();
    // An empty path leaves `so` null, and MapData then lays the picture as a plain tile.
    so = path.empty() ? nullptr : LoadRes::Resolve<ArchitectureSO>(json["path"]);
}

void ArchitectureMap::Read(const Json& json) {
    ReadRecords(json, "map", map);
}

ArchMapBlock ArchitectureMap::Get(std::string_view key) const {
    const auto found = std::ranges::find(map, key, &ArchMapBlock::key);
    return found == map.end() ? ArchMapBlock() : *found;
}

} // namespace QEL::inline Config

// Which pictures in a map file stand for buildings, and for which.
#pragma once

#include "game/map/ArchitectureSO.h"

namespace QEL::inline Config {

struct ArchMapBlock {
    std::string key;  // a tile's picture
    std::string path; // the key of the building's definition
    ArchitectureSO* so = nullptr;

    void Read(const Json& json);
};

class ArchitectureMap : public Definition {
public:
    std::vector<ArchMapBlock> map;

    void Read(const Json& json) override;

    /// The first row for the picture; an empty one for a plain tile.
    ArchMapBlock Get(std::string_view key) const;
    std::string GetPath(std::string_view key) const { return Get(key).path; }
};

} // namespace QEL::inline Config

// Names of tile sprites in definitions.
#pragma once

#include "engine/gfx/SpriteAtlas.h"
#include "game/map/MapData.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Map {

/// A name that is empty or in the tile atlas; any other is an error of the file.
inline std::string ReadTileName(const Json& field) {
    auto name = field.As<std::string>();
    if (!name.empty() && !LoadRes::Load<SpriteAtlas>(MapData::kAtlasKey).Find(name))
        field.Fail(fmt::format("there is no sprite \"{}\" in {}", name, MapData::kAtlasKey));
    return name;
}

} // namespace QEL::inline Map

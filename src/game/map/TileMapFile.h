// A map in the JSON format of the Tiled editor: finite, with plain tile layers and an embedded collection of images.
#pragma once

#include "engine/assets/Json.h"
#include "game/services/Prelude.h"

namespace QEL::inline Serialize {

// Each record has one field for each key of the file, under the key's own name.

struct Grid {
    int width = 0, height = 0;
    std::string orientation;
};

struct PropertiesItem {
    std::string name, type, value;
};

struct TilesItem {
    int id = 0, imagewidth = 0, imageheight = 0;
    std::string image;
    std::vector<PropertiesItem> properties;

    /// The sprite's name: the path without its folder and extension.
    std::string ImageKey() const;
};

struct TilesetsItem {
    int columns = 0, firstgid = 0, margin = 0, spacing = 0, tilecount = 0, tilewidth = 0, tileheight = 0;
    std::string name;
    Grid grid;
    std::vector<TilesItem> tiles;
};

struct LayersItem {
    int id = 0, x = 0, y = 0, width = 0, height = 0;
    float opacity = 0;
    std::string name, type, visible;
    /// Tile numbers, top row first: 0 is an empty cell and n is the tile whose id is n - 1.
    std::vector<int> data;

    bool IsVisible() const { return visible != "false"; }
};

struct Root {
    /// Beyond this, two cells could share a key in the hash grid.
    static constexpr int kMaxSide = 512;

    int width = 0, height = 0, tilewidth = 0, tileheight = 0;
    int compressionlevel = 0, nextlayerid = 0, nextobjectid = 0;
    std::string infinite, orientation, renderorder, tiledversion, type, version;
    std::vector<LayersItem> layers;
    std::vector<TilesetsItem> tilesets;

    /// Raises an error for a map that the game cannot use.
    static Root Read(const Json& json);
};

} // namespace QEL::inline Serialize

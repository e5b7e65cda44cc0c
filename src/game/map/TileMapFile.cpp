/*
 * Reads the JSON of a Tiled map into plain records and raises an error at a key that the game
 * cannot use. `Root::Read` takes the sides first, since their product limits the tiles of each
 * layer, then the layers, then the tilesets. Tile images are read for the first tileset only, and
 * `ImageKey` turns their paths into sprite names.
 */
#include "game/map/TileMapFile.h"

#include <fmt/core.h>

namespace QEL::inline Serialize {
namespace {

// Each value is a reference into the record being filled, so the readers write straight to its
// fields. Use it only as an argument: the list does not outlive the call.
template <class T>
using Fields = std::initializer_list<std::pair<std::string_view, T&>>;

void ReadNumbers(const Json& json, Fields<int> fields) {
    for (const auto& [key, value] : fields)
        json.Read(key, value);
}

// `AsText` lets JSON booleans land in text fields: `infinite` is later compared with "true" and
// `visible` with "false".
void ReadTexts(const Json& json, Fields<std::string> fields) {
    for (const auto& [key, value] : fields)
        if (json.Has(key))
            value = json[key].AsText();
}

// The limit also keeps the cell count well inside an `int`: at most 512 * 512 = 262144.
int ReadSide(const Json& field) {
    const int side = field.As<int>();
    if (side < 1 || side > Root::kMaxSide)
        field.Fail(fmt::format("must be from 1 to {}", Root::kMaxSide));
    return side;
}

TilesItem ReadTile(const Json& json) {
    TilesItem tile{.id = json["id"].As<int>(), .image = json["image"].As<std::string>()};
    ReadNumbers(json, {{"imagewidth", tile.imagewidth}, {"imageheight", tile.imageheight}});
    for (const Json& item : json.Items("properties")) {
        PropertiesItem& property = tile.properties.emplace_back();
        ReadTexts(item, {{"name", property.name}, {"type", property.type}, {"value", property.value}});
    }
    return tile;
}

TilesetsItem ReadTileset(const Json& json) {
    TilesetsItem set;
    ReadTexts(json, {{"name", set.name}});
    ReadNumbers(json, {{"columns", set.columns},
                       {"firstgid", set.firstgid},
                       {"margin", set.margin},
                       {"spacing", set.spacing},
                       {"tilecount", set.tilecount},
                       {"tilewidth", set.tilewidth},
                       {"tileheight", set.tileheight}});
    if (json.Has("grid")) {
        ReadNumbers(json["grid"], {{"width", set.grid.width}, {"height", set.grid.height}});
        ReadTexts(json["grid"], {{"orientation", set.grid.orientation}});
    }
    return set;
}

LayersItem ReadLayer(const Json& json, int cellCount) {
    LayersItem layer{.id = json["id"].As<int>()};
    ReadNumbers(json, {{"x", layer.x}, {"y", layer.y}, {"width", layer.width}, {"height", layer.height}});
    ReadTexts(json, {{"name", layer.name}, {"type", layer.type}, {"visible", layer.visible}});
    json.Read("opacity", layer.opacity);
    // A hidden layer keeps no data and skips the checks below, so a map may hold layers of other
    // kinds as long as they are hidden. A layer without the key counts as visible.
    if (!layer.IsVisible())
        return layer;

    if (json.Has("type") && layer.type != "tilelayer")
        json["type"].Fail("only tile layers are supported");
    if (json.Has("encoding") && json["encoding"].AsText() != "csv")
        json["encoding"].Fail("compressed and base64 layers are not supported; save the layer format as CSV");
    const std::vector<Json> numbers = json["data"].Items();
    // Fewer numbers than cells are accepted, so `data` can be shorter than the map and must not be
    // indexed without a check.
    if (std::ssize(numbers) > cellCount)
        json["data"].Fail(fmt::format("holds {} tiles, but the map has {} cells", numbers.size(), cellCount));
    // A flipped tile carries flags in its top bits; like any number without a tile, it leaves its cell empty.
    constexpr float kLargestTileNumber = 1 << 28;
    // Compared as a float first, because a flagged number can be too large for an `int`: tile 5
    // flipped sideways is 2147483648 + 5, and becomes 0.
    for (const Json& number : numbers)
        layer.data.push_back(number.As<float>() >= kLargestTileNumber ? 0 : number.As<int>());
    return layer;
}

} // namespace

std::string TilesItem::ImageKey() const {
    std::string key = image;
    // After an erase the search goes on from the same place until nothing is found:
    // "atlis/tree.png" becomes "tree". Other folders in the path stay.
    for (const std::string_view part : {"atlis/", ".png"})
        for (std::size_t at = 0; (at = key.find(part, at)) != key.npos;)
            key.erase(at, part.size());
    return key;
}

Root Root::Read(const Json& json) {
    constexpr std::size_t kMaxLayers = 32;

    Root root{.width = ReadSide(json["width"]), .height = ReadSide(json["height"])};
    ReadNumbers(json, {{"tilewidth", root.tilewidth},
                       {"tileheight", root.tileheight},
                       {"compressionlevel", root.compressionlevel},
                       {"nextlayerid", root.nextlayerid},
                       {"nextobjectid", root.nextobjectid}});
    ReadTexts(json, {{"infinite", root.infinite},
                     {"orientation", root.orientation},
                     {"renderorder", root.renderorder},
                     {"tiledversion", root.tiledversion},
                     {"type", root.type},
                     {"version", root.version}});
    // Tested before the layers, because an infinite map stores its tiles in chunks instead of one
    // `data` array, and the error would then point at the wrong key.
    if (root.infinite == "true")
        json["infinite"].Fail("infinite maps are not supported");

    for (const Json& layer : json["layers"].Items())
        root.layers.push_back(ReadLayer(layer, root.width * root.height));
    if (root.layers.size() > kMaxLayers)
        json["layers"].Fail(fmt::format("holds more than {} layers", kMaxLayers));

    const std::vector<Json> tilesets = json["tilesets"].Items();
    if (tilesets.empty())
        json["tilesets"].Fail("must hold a tileset");
    for (const Json& tileset : tilesets)
        root.tilesets.push_back(ReadTileset(tileset));
    // Only the first tileset is used, so the others may be of any kind.
    for (const Json& tile : tilesets.front()["tiles"].Items())
        root.tilesets.front().tiles.push_back(ReadTile(tile));
    return root;
}

} // namespace QEL::inline Serialize

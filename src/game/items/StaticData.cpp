/*
 * Builds a table from numeric sprite names to their UVs and defines a fixed numbering of animation
 * clips. The table is built anew on each call.
 */
#include "game/items/StaticData.h"

#include "engine/gfx/SpriteAtlas.h"
#include "game/services/LoadRes.h"

#include <charconv>

namespace QEL::inline Config::StaticData {

ItemUVTable itemUVData() {
    ItemUVTable table;
    for (const Sprite& sprite : LoadRes::Load<SpriteAtlas>(kItemAtlasKey).Sprites()) {
        const char* end = sprite.name.data() + sprite.name.size();
        // The number must reach the end of the name: "12" is taken, while "12a" stops at the
        // letter and is skipped.
        if (int id = 0; std::from_chars(sprite.name.data(), end, id).ptr == end)
            table.emplace(id, sprite.Uv());
    }
    return table;
}

// The numbers run from 0 to 24 without a gap or a repeat. A const map has no operator[], so a
// lookup needs find or at.
const std::map<std::string, int> animMap = {
    {"Dog3-walk", 0},       {"boom-play", 1},          {"Skel-walk", 2},         {"Sheep0-walk", 3},
    {"Dog2-walk", 4},       {"Cow-walk", 5},           {"Cat-walk", 6},          {"fire-walk", 7},
    {"Dog1-walk", 8},       {"Slime-blue-walk", 9},    {"Slime-pink-walk", 10},  {"Char-walk", 11},
    {"Boomerang-walk", 12}, {"Chicken-walk", 13},      {"Slime-green-walk", 14}, {"Rat-walk", 15},
    {"Goblin-walk", 16},    {"Slime-orange-walk", 17}, {"Sword-walk", 18},       {"Zombie-walk", 19},
    {"Bat-walk", 20},       {"Arrow-walk", 21},        {"Sheep1-walk", 22},      {"Turret-idle", 23},
    {"Blueorb-walk", 24},
};

} // namespace QEL::inline Config::StaticData

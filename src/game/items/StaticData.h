// Constants and small tables that the object side and the entity world share.
#pragma once

#include "game/services/Prelude.h"

#include <map>
#include <string>
#include <unordered_map>

namespace QEL::inline Config::StaticData {

constexpr float bulletSpeed = 15;
constexpr float enemyRadius = 1.3f;
constexpr float playerRadius = 7;

constexpr const char* kItemAtlasKey = "Sprite/items1.spriteatlasv2";

/// From an item's id to its rectangle (x, y, width, height) as fractions of the item atlas.
using ItemUVTable = std::unordered_map<int, float4>;

/// Read from the atlas at each call, so keep the result.
ItemUVTable itemUVData();

/// An empty rectangle for an id that has no icon.
inline float4 RectOf(const ItemUVTable& table, int id) {
    const auto found = table.find(id);
    return found == table.end() ? float4(0) : found->second;
}

/// A fixed numbering of clips. What is drawn goes by an `AnimMapSO`, which follows the order of its atlas.
extern const std::map<std::string, int> animMap;

} // namespace QEL::inline Config::StaticData

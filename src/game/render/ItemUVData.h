// A table from item ids to rectangles of the item atlas, written out in a definition and baked into an entity.
#pragma once

#include "engine/assets/Json.h"
#include "engine/ecs/World.h"
#include "game/combat/Components.h"
#include "game/items/Baked.h"
#include "game/items/StaticData.h"

namespace QEL::inline Item {

struct ItemInfoData {
    StaticData::ItemUVTable uvs;

    static ItemInfoData Default() { return {}; }
};

class ItemUVData : public BakedDefinition<ItemInfoData> {
public:
    /// In the file, a list of { "id": 1, "uv": [x, y, width, height] }.
    StaticData::ItemUVTable uvs;

    void Read(const Json& json) override {
        for (const Json& row : json.Items("uvs"))
            uvs.emplace(row["id"].As<int>(), row["uv"].As<float4>());
    }

private:
    void BakeToBlobData(ItemInfoData& data) const override { data.uvs = uvs; }
};

} // namespace QEL::inline Item

namespace QEL::inline Config {

struct DataAuthoring {
    const ItemUVData& itemUVData;

    Entity Bake(World& world) const { return world.Create(ItemInfo{itemUVData.BakeToBlob()}); }
};

} // namespace QEL::inline Config

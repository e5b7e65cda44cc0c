// The rectangles of the item icons as a definition, for baking into the entity world.
#pragma once

#include "engine/assets/Json.h"
#include "game/items/Baked.h"
#include "game/items/StaticData.h"

namespace QEL::inline Item {

struct ItemInfoData {
    StaticData::ItemUVTable uvs;

    static ItemInfoData Default() { return {}; }
};

class ItemUVData : public BakedDefinition<ItemInfoData> {
public:
    StaticData::ItemUVTable uvs;

    /// {"uvs": [{"id": 9, "rect": [x, y, width, height]}, ...]}. Of two rows with one id, the first holds.
    void Read(const Json& json) override {
        for (const Json& row : json.Items("uvs"))
            uvs.emplace(row["id"].As<int>(), row["rect"].As<float4>());
    }

private:
    void BakeToBlobData(ItemInfoData& data) const override { data.uvs = uvs; }
};

} // namespace QEL::inline Item

// Rains coins over the map during the first second of every five. For debugging: nothing switches it on.
#pragma once

#include "engine/ecs/World.h"
#include "game/combat/DovoHelper.h"
#include "game/items/StaticData.h"

namespace QEL::inline NPC {

class RandomCreateItem : public System {
public:
    explicit RandomCreateItem(const StaticData::ItemUVTable& itemUVData)
        : System("RandomCreateItem"), uv_(StaticData::RectOf(itemUVData, kCoin.id)) {
        RequireForUpdate<EntityTemplateConfig>();
        enabled = false;
    }

private:
    static constexpr ItemData kCoin{9, 1};
    static constexpr double kPeriod = 5;
    static constexpr float kSpread = 39;

    void OnUpdate(World& world) override {
        if (std::fmod(world.ElapsedTime(), kPeriod) < 1)
            DovoHelper::CreateItem(world.commands, world.Singleton<EntityTemplateConfig>().itemTemplate, uv_,
                                   random_.NextFloat2() * kSpread, float(world.ElapsedTime()), kCoin);
    }

    float4 uv_;
    Xorshift random_{0xAF9643AE};
};

} // namespace QEL::inline NPC

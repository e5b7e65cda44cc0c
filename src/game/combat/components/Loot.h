// Loot tables, and the items that lie on the ground.
#pragma once

#include "engine/ecs/Blob.h"
#include "game/items/ItemData.h"
#include "game/services/Prelude.h"

namespace QEL::inline Definitions {

struct EnemyInfoData;

/// An enemy without one drops nothing.
struct EnemyInfoBlob {
    Blob<EnemyInfoData> data;
};

} // namespace QEL::inline Definitions

namespace QEL::inline Item {

/// Goes to the GPU as it is.
struct ItemRenderData {
    float4 uv{}; // x, y, width, height, as fractions of the item atlas
    float2 pos{};
    float4 mat{};
};
static_assert(sizeof(ItemRenderData) == 40);

/// An item hops (`startAnim`), then bobs (`idleAnim`, `canPickup`), then flies to the player (`pickuping`).
struct ItemAmimationData {
    bool startAnim = false, idleAnim = false, canPickup = false, pickuping = false;
    float2 startPos{};
    float startTime = 0; // of the hop, or of the present bob
    float duration = 0;  // of the hop
};

struct ItemInfoData;

struct ItemInfo {
    Blob<ItemInfoData> data;
};

} // namespace QEL::inline Item

namespace QEL::inline Player {

struct ItemBuffer {
    static constexpr std::size_t kInlineCapacity = 30;

    ItemData data;
};

} // namespace QEL::inline Player

/*
 * Turns a stack of items into single pickups from the pool, laid out around a point. While enabled
 * it takes part in saving and looks its parent up again after each scene load.
 */
#include "game/player/MapItemManager.h"

#include "game/services/EventHandler.h"

namespace QEL::inline Item {

const std::vector<ItemBlockComponent*>& MapItemManager::InstantiateItem(const ItemBlock& block, float3 itemPos,
                                                                        bool playAnim) {
    list_.clear();
    // The smallest square that holds all units: 5 give a side of 3, with offsets from -1.5 to 0.5.
    // An amount of 0 gives side 0, but then the loop never divides by it.
    const int side = int(std::ceil(std::sqrt(std::max(block.Amount(), 0))));
    for (int i = 0; i < block.Amount(); ++i) {
        auto* pickup = PoolManager::Instance()->Get<ItemBlockComponent>(ItemBlockComponent::poolKey,
                                                                        parentItem ? *parentItem : Object());
        if (!pickup)
            break;
        const int2 place(i / side, i % side);
        pickup->Object().SetPosition(itemPos + float3(float2(place) - float(side) / 2, 0));
        pickup->Init({block.itemSO, 1}, playAnim);
        list_.push_back(pickup);
    }
    return list_;
}

void MapItemManager::OnEnable() {
    ISaveableRegister();
    sceneLoaded_ = EventHandler::AfterSceneLoadEvent.Subscribe(
        [this](const std::string&) { parentItem = Stage::Get().FindByTag(kParentTag); });
}

void MapItemManager::OnDisable() {
    ISaveableDeregister();
    sceneLoaded_.Reset();
}

} // namespace QEL::inline Item

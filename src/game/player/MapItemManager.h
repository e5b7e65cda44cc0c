// Lays harvests and drops out on the ground as pickups.
#pragma once

#include "game/player/ItemBlockComponent.h"
#include "game/shell/SaveLoadManager.h"

namespace QEL::inline Item {

class MapItemManager : public SceneSingleton<MapItemManager>, public ISaveable {
public:
    static constexpr const char* kParentTag = "items_parent";

    /// Looked up by its tag after every scene load. While there is none, pickups hang under the manager.
    Handle<SceneObject> parentItem;

    /// One pickup for each unit, in a square that fills column by column. The next call reuses the list.
    const std::vector<ItemBlockComponent*>& InstantiateItem(const ItemBlock& block, float3 itemPos, bool playAnim);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<ItemBlockComponent*> list_;
    Subscription sceneLoaded_;
};

} // namespace QEL::inline Item

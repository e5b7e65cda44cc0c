// The records in which a scene's tiles, pickups and objects would be saved. The game keeps nothing between runs.
#pragma once

#include "game/items/ItemBlock.h"
#include "game/map/MyTiled.h"

#include <unordered_map>

namespace QEL::inline Save {

struct SerializeMapLayer {
    std::unordered_map<int2, Handle<MyTiled>, Int2Hash> tileds;
};

struct SerializeMap {
    std::vector<SerializeMapLayer> layers;
    std::string sceneName, saveID;
    float quitSceneTime = 0;
    bool isFirst = true;
};

struct SerializeMapItem {
    float3 pos{};
    ItemBlock block;
    bool canGather = false;
};

template <class T>
struct SerializeMapObjects {
    std::vector<T> objs;
    std::string sceneName;
};

} // namespace QEL::inline Save

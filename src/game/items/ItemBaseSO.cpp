#include "game/items/ItemBaseSO.h"

#include "engine/gfx/Sprite.h"
#include "game/items/Records.h"

#include <typeinfo>

namespace QEL::inline Definitions {

void ItemBaseSO::Read(const Json& json) {
    id = json["id"].As<int>();
    title = json["title"].As<std::string>();
    if (title.empty())
        json["title"].Fail("must not be empty");
    json.Read("desc", desc);
    icon = json["icon"].As<std::string>();
    ResolveSprite(json["icon"]); // a missing picture stops the start, not the first look into the bag
    ReadRecord(json, "recipe", recipe);
    json.Read("canUseInHotSlot", canUseInHotSlot);
}

bool ItemBaseSO::Equals(const ItemBaseSO* so) const {
    return so == this || (so && typeid(*so) == typeid(*this) && so->GetTitle() == GetTitle());
}

const Sprite& ItemBaseSO::MyIcon() const {
    return LoadSprite(icon);
}

} // namespace QEL::inline Definitions

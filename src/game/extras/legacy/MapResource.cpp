/*
 * Wears a gatherable object down by damage; when its count runs out it ends the player's
 * gathering, drops its items and clears the floor tile beneath.
 */
#include "game/extras/legacy/MapResource.h"

#include "engine/core/Log.h"
#include "game/map/MyMap.h"
#include "game/player/MapItemManager.h"
#include "game/player/MyPlayer.h"

namespace QEL::inline Map {

void MapResource::OnCreate() {
    hitBlinkLit_ = Object().Get<HitBlinkLit>();
}

// With a count of 3, a blow of 2 leaves 1 and returns true; another leaves -1, fells it and
// returns false.
bool MapResource::TakeDamage(int damage) {
    count -= damage;
    if (hitBlinkLit_)
        hitBlinkLit_->Play();
    if (count <= 0)
        Die();
    return count > 0;
}

void MapResource::Die() {
    if (std::exchange(felled_, true))
        return;
    Log::Info("砍完");
    MyPlayer::Instance()->StopGather();
    MapItemManager::Instance()->InstantiateItem(itemBlock, Object().Position(), true);
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Floor, Utils::WorldToCell(Object().Position()));
}

} // namespace QEL::inline Map

/*
 * Wears a resource down stroke by stroke. Interacting only makes the player start gathering; the
 * player's strokes then come back through `TakeDamage`, and the last one ends the gathering, drops
 * the items and takes the tile off the map.
 */
#include "game/player/MapResourceLogic.h"

#include "engine/core/Log.h"
#include "game/map/MyMap.h"
#include "game/player/MapItemManager.h"
#include "game/player/MyPlayer.h"
#include "game/shell/GameManager.h"

namespace QEL::inline Logic {

void MapResourceLogic::OnStart() {
    itemBlock_ = so->spawnbResource.Clone();
    hp_ = kHitPoints;
}

void MapResourceLogic::Interact() {
    MyPlayer::Instance()->StartGather(*this);
}

void MapResourceLogic::StopInteract() {
    if (MyPlayer* player = MyPlayer::Instance(); player && player->gatherTarget == this)
        player->StopGather();
}

bool MapResourceLogic::IsWooden() const {
    constexpr int kTreeId = 717;
    const auto* tree = dynamic_cast<const ResourceArchitectureSO*>(GameManager::Instance()->FindSO(kTreeId));
    return tree && tree->spawnbResource.itemSO == itemBlock_.itemSO;
}

bool MapResourceLogic::TakeDamage(int damage) {
    hp_ -= damage;
    // At 1 damage a stroke, the tenth brings 10 hit points to 0 and returns false.
    if (hp_ <= 0)
        Die();
    return hp_ > 0;
}

void MapResourceLogic::Die() {
    if (!IsAlive())
        return;
    Log::Info("砍完");
    // The player has to let go first, since its `gatherTarget` still points at this resource.
    StopInteract();
    MapItemManager::Instance()->InstantiateItem(itemBlock_, Utils::CellToWorld(pos), true);
    MyMap::Instance()->RemoveTiled(so->GetLayer(), pos);
}

} // namespace QEL::inline Logic

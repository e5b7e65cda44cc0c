/*
 * Asks for the bag's owner on each call, so no pointer to it is kept here.
 */
#include "game/items/PlayerBag.h"

#include "engine/core/Error.h"
#include "game/services/SceneSingleton.h"

namespace QEL::inline Inventory {

MyInventory& PlayerBag() {
    if (IBagOwner* owner = Locate<IBagOwner>())
        return owner->Inventory();
    throw Error("the scene has no bag");
}

} // namespace QEL::inline Inventory

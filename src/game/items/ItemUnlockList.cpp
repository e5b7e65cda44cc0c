/*
 * Fills the list from its JSON array, resolving each record's item reference to an item definition
 * as it goes.
 */
#include "game/items/ItemUnlockList.h"

#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL {

void LockItem::Read(const Json& json) {
    json.Read("unlock", unlock);
    so = LoadRes::Resolve<ItemSO>(json["so"]);
}

void ItemUnlockList::Read(const Json& json) {
    ReadRecords(json, "list", list);
}

} // namespace QEL

/*
 * Each Read fills the common item fields through ItemSO first, then the one value its kind adds.
 */
#include "game/items/ItemKinds.h"

#include "game/items/Records.h"

namespace QEL {

// Defined in QEL itself because the classes are spread over several inline namespaces.
void FuelItemSO::Read(const Json& json) {
    ItemSO::Read(json);
    ReadAtLeast(json, "burnTime", burnTime, 0);
}

void StatItemSO::Read(const Json& json) {
    ItemSO::Read(json);
    stat.Read(json["stat"]);
}

void QianHuaItemSO::Read(const Json& json) {
    ItemSO::Read(json);
    ReadAtLeast(json, "exp", exp, 0);
}

void Bag::Read(const Json& json) {
    ItemSO::Read(json);
    ReadAtLeast(json, "slots", slots_, 0);
}

std::string Bag::GetDesc() const {
    return fmt::format("{}\n{} slot bag", desc, slots_);
}

} // namespace QEL

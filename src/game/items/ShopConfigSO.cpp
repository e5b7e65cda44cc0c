/*
 * Reads the shop's weighted stock. A weight may be 0 but not negative, an amount is at least 1,
 * and a list without entries is rejected.
 */
#include "game/items/ShopConfigSO.h"

#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Definitions {

void MerchandiseProbability::Read(const Json& json) {
    item = LoadRes::Resolve<ItemSO>(json["item"]);
    probability = AtLeast(json["probability"], 0.0f);
    ReadAtLeast(json, "amount", amount, 1);
}

void ShopConfigSO::Read(const Json& json) {
    ReadRecords(json, "list", list);
    if (list.empty())
        json["list"].Fail("must offer something");
}

} // namespace QEL::inline Definitions

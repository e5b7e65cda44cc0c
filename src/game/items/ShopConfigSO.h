// The stock from which the shop rolls its offers.
#pragma once

#include "game/items/ItemSO.h"

namespace QEL::inline Definitions {

struct MerchandiseProbability {
    ItemSO* item = nullptr;
    float probability = 0; // a weight among the entries
    int amount = 1;
    int price = 0; // not in the file: the shop raises it on its own copies

    void Read(const Json& json);
    MerchandiseProbability Clone() const { return *this; }
};

class ShopConfigSO : public Definition {
public:
    std::vector<MerchandiseProbability> list;

    void Read(const Json& json) override;
};

} // namespace QEL::inline Definitions

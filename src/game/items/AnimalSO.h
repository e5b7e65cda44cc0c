// An animal: an item until it is put into a pasture, where it grows up and yields.
#pragma once

#include "game/items/FoodSO.h"

namespace QEL::inline Definitions {

/// All times are in seconds.
class AnimalSO : public ItemSO {
public:
    static constexpr int hunger = 100;

    float foodConsumption = 0.03f;
    int ripening = 0; // until it is adult
    int spawnResourceInterval = 0;
    int defecationInterval = 0;
    int life = 0;
    std::vector<ItemBlock> defecationResource;
    std::vector<ItemBlock> ripeningResource;
    std::vector<FoodSO*> likeFoods;
    StatGroup statGroup;
    std::vector<std::string> animations; // clip names; never empty once read

    void Read(const Json& json) override;
    void Use(Slot& from) override;
};

} // namespace QEL::inline Definitions

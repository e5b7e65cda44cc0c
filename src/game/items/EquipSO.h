// A weapon, a piece of armour or a trinket: it changes its wearer's stats.
#pragma once

#include "game/items/IEquip.h"
#include "game/items/ItemSO.h"

namespace QEL::inline Definitions {

enum class EquipType { Sword, Shield, Helmet, Shoes, Armor, Trinkets };

class EquipSO : public ItemSO, public IEquip {
public:
    EquipType equipType{};
    StatGroup modifiers;
    std::vector<ItemSO*> holes;
    int level = 1;
    int exp = 0;

    void Read(const Json& json) override;

    int HoleCount() const { return int(holes.size()); }

    /// In the colour of its quality.
    std::string GetTitle() const override;
    /// With a line for each modifier.
    std::string GetDesc() const override;

    void Equipped(ICharacter* character) override;
    void Unload(ICharacter* character) override;
};

} // namespace QEL::inline Definitions

// An item that acts on a character for as long as it lies in one of that character's slots.
#pragma once

#include "game/items/ICharacter.h"

#include <array>

namespace QEL::inline Definitions {

enum class EquipSlotType { LeftWeapon, RightWeapon, Helmet, Shoes, Armor, Trinkets, ActiveCard, PassiveCard, Food };

constexpr std::array<std::string_view, 9> kEquipSlotTypeNames = {
    "LeftWeapon", "RightWeapon", "Helmet", "Shoes", "Armor", "Trinkets", "ActiveCard", "PassiveCard", "Food"};

} // namespace QEL::inline Definitions

namespace QEL::inline Interface {

class IEquip {
public:
    /// The kind of slot that takes the item.
    EquipSlotType equipSlotType{};

    /// Both do nothing without a character, and leave it to the caller to push the stats to its entity.
    virtual void Equipped(ICharacter* character) = 0;
    virtual void Unload(ICharacter* character) = 0;

protected:
    virtual ~IEquip() = default;
};

} // namespace QEL::inline Interface

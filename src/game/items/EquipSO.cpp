/*
 * Loads a piece of equipment, renders its title and description as rich text, and applies its
 * modifiers to a character's stat group. Equipped adds the modifiers and Unload adds their
 * inverses, so the two must be called in pairs.
 */
#include "game/items/EquipSO.h"

#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Definitions {

namespace {

// In the order of the EquipType enumerators.
constexpr std::array<std::string_view, 6> kEquipTypeNames = {"Sword", "Shield", "Helmet", "Shoes", "Armor", "Trinkets"};

} // namespace

void EquipSO::Read(const Json& json) {
    ItemSO::Read(json);
    json.Read("equipType", equipType, kEquipTypeNames);
    json.Read("equipSlotType", equipSlotType, kEquipSlotTypeNames);
    ReadRecord(json, "modifiers", modifiers);
    for (const Json& hole : json.Items("holes"))
        holes.push_back(LoadRes::Resolve<ItemSO>(hole));
    ReadAtLeast(json, "level", level, 1);
    ReadAtLeast(json, "exp", exp, 0);
}

std::string EquipSO::GetTitle() const {
    // ItemBaseSO::Equals compares this text, so pieces with the same title but different quality
    // colours count as different items.
    return fmt::format("<color={}>{}</color>", QualityColor::Colors.at(quality), title);
}

std::string EquipSO::GetDesc() const {
    std::string lines;
    for (const MyStat& modifier : modifiers.GetAll())
        lines += fmt::format("{} + {}\n", StatString::Stats.at(modifier.type).name, modifier.Value());
    return fmt::format("{}\n<color=green><size=14>{}</size></color>", desc, lines);
}

void EquipSO::Equipped(ICharacter* character) {
    if (!character)
        return;
    // Nothing records that the piece is worn: a second call adds everything again.
    for (const MyStat& modifier : modifiers.GetAll())
        character->GetStatGroup().AddValue(modifier);
}

void EquipSO::Unload(ICharacter* character) {
    if (!character)
        return;
    // Computed from the current modifiers, which must therefore not change while the piece is
    // worn.
    for (const MyStat& modifier : modifiers.GetAll())
        character->GetStatGroup().AddValue(modifier.Inverse());
}

} // namespace QEL::inline Definitions

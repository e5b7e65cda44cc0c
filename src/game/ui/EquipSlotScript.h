// A view whose item is worn by a character.
#pragma once

#include "game/items/IEquip.h"
#include "game/ui/SlotScript.h"

namespace QEL::inline Interface {

/// The panel that lists the player's stats.
class IStatList {
public:
    virtual void UpdateAttr() = 0;

protected:
    virtual ~IStatList() = default;
};

} // namespace QEL::inline Interface

namespace QEL::inline Inventory {

/// The view itself equips what enters its slot and unloads what leaves it, however that happens (a drop, a sale, a
/// return to the bag), and pushes the stats to the entity. A device's card views are views of this kind, and the
/// device's panel also has the device put on any card that it does not carry yet. What a slot holds at the moment it
/// is bound counts as worn already.
class EquipSlotScript : public SlotScript {
public:
    explicit EquipSlotScript(EquipSlotType type = {}) : equipSlotType(type) {}

    EquipSlotType equipSlotType;
    Handle<ICharacter> equipTarget;

    bool Accepts(const ItemSO& item) const override;
    void UseItem() override {}
    void UpdateSlot() override;

protected:
    /// Binds the view to a slot of its own, unless it has been given one.
    void OnCreate() override;
    void OnBound() override { worn_ = Held(); }
    void OnStackChanged() override;
    void DropOn(SceneObject* hovered) override;

private:
    IEquip* Held() const { return IsEmpty() ? nullptr : dynamic_cast<IEquip*>(MyItemSo()); }

    Slot ownSlot_;
    IEquip* worn_ = nullptr;
};

} // namespace QEL::inline Inventory

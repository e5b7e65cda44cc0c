// The view of one of a device's card slots. A click returns the card to the bag; nothing can be dragged out.
#pragma once

#include "game/features/skills/SkillBuffSO.h"
#include "game/ui/EquipSlotScript.h"

namespace QEL::inline Inventory {

class CardSlotScript : public EquipSlotScript {
public:
    explicit CardSlotScript(BuffType type);

    BuffType buffType;
    Label* descLabel = nullptr;
    /// Raised after every redraw.
    OnUpdateItem OnUpdateItemEvent;

    bool Accepts(const ItemSO& item) const override;
    void UpdateSlot() override;
    void OnPointerClick(const PointerEvent& event) override;
    bool TakesDrag() const override { return false; }
};

} // namespace QEL::inline Inventory

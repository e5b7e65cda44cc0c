/*
 * Shows one unlock entry as a button and passes its clicks on, locked or not, leaving it to the
 * receiver to turn locked ones away.
 */
#include "game/features/furnace/RecipeLockSlot.h"

#include "game/ui/SlotWidgets.h"

namespace QEL::inline UI {

void RecipeLockSlot::Init(std::function<void(RecipeLockSlot&)> call, const LockItem& entry) {
    lockItem = entry;
    onClick_ = button_.clicked.Subscribe([this, call = std::move(call)] { call(*this); });
    // Decided once, from the copied entry; a later unlock shows only after another `Init`.
    icon_.sprite = entry.unlock ? &entry.so->MyIcon() : &lockSprite_;
}

void RecipeLockSlot::SetSelected(bool selected) {
    button_.sprite = &Theme::SlotFrame(selected);
}

void BuildRecipeLockSlot(SceneObject& object) {
    Button& button = object.Add<Button>(SlotAt(0, 0), &Theme::Art("slot"));
    object.Add<RecipeLockSlot>(button, AddIcon(object, Fill(3)), Theme::Art("lock"));
}

} // namespace QEL::inline UI

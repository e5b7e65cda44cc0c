/*
 * Builds an ingredient cell and fills it with an icon and a coloured count.
 */
#include "game/features/furnace/RecipeSlot.h"

#include "game/ui/SlotWidgets.h"

#include <fmt/core.h>

namespace QEL::inline UI {

void RecipeSlot::Init(const ItemSO* so, int need, int current) {
    itemSo = so;
    icon.sprite = so ? &so->MyIcon() : nullptr;
    icon.SetEnabled(so != nullptr);
    // Having 2 of 3 gives a red 2 before "/3"; having 3 of 3 gives a green 3, as only a real
    // shortage is red.
    amountText.SetText(so ? fmt::format("<color={}>{}</color>/{}", current < need ? "red" : "green", current, need)
                          : "");
}

RecipeSlot& AddRecipeSlot(SceneObject& parent, Placement place) {
    SceneObject& cell = AddPicture(parent, place, "slot").Object();
    Picture& icon = AddSlotIcon(cell);
    Label& amount = AddLabel(cell, At(0, place.size.y + 1, place.size.x, Theme::kLine), "", Anchor::kCenter);
    // A long count stays on its single line below the cell instead of breaking into a second.
    amount.style.wraps = false;
    return cell.Add<RecipeSlot>(icon, amount);
}

} // namespace QEL::inline UI

// One ingredient of a recipe: its icon, and how many the player has of how many are needed.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "game/items/ItemSO.h"

namespace QEL::inline UI {

class RecipeSlot : public Component {
public:
    RecipeSlot(Picture& itemIcon, Label& amountLabel) : icon(itemIcon), amountText(amountLabel) {}

    Picture& icon;
    Label& amountText;
    const ItemSO* itemSo = nullptr;

    /// Null leaves the cell blank.
    void Init(const ItemSO* so, int need, int current);
};

/// The amounts take one more line below `place`.
RecipeSlot& AddRecipeSlot(SceneObject& parent, Placement place);

} // namespace QEL::inline UI

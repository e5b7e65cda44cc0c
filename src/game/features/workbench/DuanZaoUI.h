// The workbench's forging tab: pick an item, set how many, and make them.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "game/ui/CraftItemNode.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class DuanZaoUI : public UIBase {
public:
    const ItemUnlockList* config = nullptr;
    SceneObject* itemContent = nullptr;
    Picture* icon = nullptr;
    Label* titleText = nullptr;
    Label* descText = nullptr;
    Label* ingredientsText = nullptr;
    Label* amountText = nullptr;
    /// What came of the last press of the button.
    Label* resultText = nullptr;
    /// From one up to as many as the bag has the ingredients for.
    Slider* slider = nullptr;

    /// With the item selected that was selected last, or else the first that is unlocked.
    void Open() override;
    void Close() override;

    void OnClickItem(CraftItemNode& node);
    void onValueChanged(float value) { UpdateInfo(selected_, int(value)); }
    void OnCraft();
    void UpdateInfo(const ItemSO* so, int amount);

private:
    /// The game goes on behind the window, and the bag changes with it.
    void OnFrame() override { Refresh(); }

    void InitItems();
    void Clear();
    void Refresh();

    std::vector<CraftItemNode*> temps_;
    /// Not its node, which goes back to the pool whenever the tab closes.
    ItemSO* selected_ = nullptr;
};

} // namespace QEL::inline UI

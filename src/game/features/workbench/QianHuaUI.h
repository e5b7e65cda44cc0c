// The workbench's strengthening tab: upgrade stones give a piece of equipment experience, and coins pay for the levels
// that it reaches. The piece's modifiers stay as they are.
#pragma once

#include "engine/canvas/Slider.h"
#include "game/features/workbench/CraftSlotScript.h"
#include "game/items/EquipConfig.h"
#include "game/items/ItemKinds.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class QianHuaUI : public UIBase, public ICraftSlotClick {
public:
    const EquipConfig* equipConfig = nullptr;
    QianHuaItemSO* qianHuaItemSO = nullptr;
    CraftSlotScript* qianhuaSlot = nullptr;
    /// The way to the next level, from 0 to 1.
    Slider* lvSlider = nullptr;
    /// The number of stones to spend.
    Slider* itemSlider = nullptr;
    Label* nameText = nullptr;
    Label* attrtext = nullptr;
    Label* lvtext = nullptr;
    Label* qianhuatext = nullptr;
    Label* cointext = nullptr;

    void Open() override;
    void Close() override;

    void OnCraftSlotClick(CraftSlotScript& slotScript) override;
    void OnSliderChange() { UpdateUI(); }
    /// Takes both the stones and the coins, or neither.
    void OnQianHuaButton();

    void ClearUI();
    void UpdateUI();
    void UpdateCoinText(int level, int newlevel);

private:
    /// What the chosen stones would make of a piece.
    struct Outcome {
        int exp, level;
        float progress;
    };

    ItemBlock ChosenStones() const { return {qianHuaItemSO, int(itemSlider->Value())}; }
    Outcome OutcomeFor(const EquipSO& piece) const;
    std::string ModifierLines(const EquipSO& piece, int rise) const;
    void UpdateStones();
    void PlayLevelBar(float progress, bool rises);

    TweenHandle levelBar_;
};

} // namespace QEL::inline UI

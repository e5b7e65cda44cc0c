// The panel of one magic device: its stats, its cards and its food. A click on one of its slots lists what the bag
// holds for that slot, to be dragged onto it.
#pragma once

#include "game/features/devices/CardSlotScript.h"
#include "game/features/devices/MagicDeviceLogic.h"
#include "game/ui/AutoCraftSlotScript.h"
#include "game/ui/HealthBar.h"
#include "game/ui/SliderText.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class MagicDeviceInfoUI : public UIBase {
public:
    static constexpr const char* kFlag = "magic_device_info";
    /// The sliders show the use rates in percent.
    static constexpr float kPercent = 100;

    Label *titleLabel = nullptr, *statNameLabel = nullptr, *statValueLabel = nullptr, *itemDescLabel = nullptr;
    HealthBar *hpBar = nullptr, *mpBar = nullptr;
    SliderText *hpSliderText = nullptr, *mpSliderText = nullptr;
    FuelSlotScript *hpSlot = nullptr, *mpSlot = nullptr;
    /// Each card view lies on a plate of its own, which is hidden when the device has no such slot.
    CardSlotScript* activeCardSlot = nullptr;
    std::vector<CardSlotScript*> passiveCardSlots;
    /// The grid of the bag's slots, and what stands in its place while it lists none.
    SceneObject* slotContent = nullptr;
    Label* emptyGridLabel = nullptr;

    using UIBase::Open;
    void Open(MagicDeviceLogic& magicDevice);
    void Close() override;

    void OnHpRateChange(float value);
    void OnMpRateChange(float value);
    void ShowItemInfo(SlotScript& slotScript);
    void OnChangeItem();

private:
    void OnStart() override;
    void OnFrame() override;

    std::vector<CardSlotScript*> CardViews() const;
    void Clear();
    void UpdateGrid(SlotScript& slotScript);
    void ClearGrid();
    void CreateGrid(const std::vector<Slot*>& slots);
    void UpdateStatUI();
    void UpdateHpMp();
    void UpdateFoodSlotUI();
    void UpdateCardSlotUI();

    Handle<MagicDeviceLogic> magicDevice_;
    SlotScript* currentSlot_ = nullptr; // whose kind of item the grid lists
};

MagicDeviceInfoUI& BuildMagicDevicePanel(SceneObject& parent);

} // namespace QEL::inline UI

/*
 * Binds one set of widgets to whichever device was opened last. Open stores the device and points
 * the food and card views at its slots; from then on each frame redraws the bars and stats, while
 * the sliders write the use rates back. A redraw of a card view leads to OnChangeItem, which has
 * the device register its cards. Clicking one of the panel's slots fills the grid with the bag's
 * matching items.
 */
#include "game/features/devices/MagicDeviceInfoUI.h"

#include "engine/core/Log.h"
#include "game/items/PlayerBag.h"
#include "game/ui/SlotWidgets.h"

#include <algorithm>

namespace QEL::inline UI {

void MagicDeviceInfoUI::OnStart() {
    Listen(SlotScript::OnClickSlotEvent, [this](SlotScript& view) { ShowItemInfo(view); });
    // The views are collected once here, so all card views must be in place before the panel
    // starts.
    for (CardSlotScript* view : CardViews())
        Listen(view->OnUpdateItemEvent, [this] { OnChangeItem(); });
    Listen(hpSliderText->slider.changed, [this](float value) { OnHpRateChange(value); });
    Listen(mpSliderText->slider.changed, [this](float value) { OnMpRateChange(value); });
}

void MagicDeviceInfoUI::OnFrame() {
    if (!IsOpen())
        return;
    // The handle tests false once the device is gone. Close then clears the texts and views, and
    // the IsOpen test above ends the work on later frames.
    if (!magicDevice_)
        return Close();
    // The game goes on behind the panel, and the device may be under attack.
    UpdateHpMp();
    UpdateStatUI();
}

void MagicDeviceInfoUI::Open(MagicDeviceLogic& magicDevice) {
    // Set before the updates below, since they all read the device through this handle.
    magicDevice_ = magicDevice;
    titleLabel->SetText(magicDevice.so->title);
    UpdateHpMp();
    UpdateStatUI();
    UpdateFoodSlotUI();
    UpdateCardSlotUI();
    if (currentSlot_)
        UpdateGrid(*currentSlot_); // the bag may have changed since
    UIBase::Open();
}

void MagicDeviceInfoUI::Close() {
    Clear();
    UIBase::Close();
}

void MagicDeviceInfoUI::Clear() {
    for (Label* label : {itemDescLabel, statNameLabel, statValueLabel})
        label->SetText("");
    hpSlot->ClearUI();
    mpSlot->ClearUI();
    for (CardSlotScript* view : CardViews())
        view->ClearUI();
}

void MagicDeviceInfoUI::OnHpRateChange(float value) {
    if (!magicDevice_)
        return;
    Log::Info("更新HP设置");
    // The slider counts in percent and the device in fractions: 53 is stored as 0.53.
    magicDevice_->hpUseRateValue = value / kPercent;
}

void MagicDeviceInfoUI::OnMpRateChange(float value) {
    if (!magicDevice_)
        return;
    Log::Info("更新MP设置");
    magicDevice_->mpUseRateValue = value / kPercent;
}

void MagicDeviceInfoUI::ShowItemInfo(SlotScript& slotScript) {
    // The click event also brings clicks on slots outside this panel, such as those in the grid.
    // Any skill card clicked while the panel is open gets described, but only the panel's own food
    // and card slots choose what the grid lists.
    if (const auto* card = dynamic_cast<SkillBuffSO*>(slotScript.MyItemSo()); card && IsOpen())
        itemDescLabel->SetText(card->GetDesc());
    if (&slotScript == hpSlot || &slotScript == mpSlot || std::ranges::count(CardViews(), &slotScript) > 0)
        UpdateGrid(slotScript);
}

void MagicDeviceInfoUI::OnChangeItem() {
    // The cards are registered before the stats are read for display.
    if (magicDevice_)
        magicDevice_->EquipCards();
    UpdateStatUI();
    UpdateHpMp();
}

std::vector<CardSlotScript*> MagicDeviceInfoUI::CardViews() const {
    std::vector<CardSlotScript*> views = passiveCardSlots;
    views.push_back(activeCardSlot);
    return views;
}

void MagicDeviceInfoUI::UpdateGrid(SlotScript& slotScript) {
    // Deselecting comes first, so a second click on the same slot leaves it selected.
    if (currentSlot_)
        currentSlot_->SetSelected(false);
    currentSlot_ = &slotScript;
    slotScript.SetSelected(true);

    ClearGrid();
    // The empty test must come first, as Accepts is given the dereferenced item.
    CreateGrid(PlayerBag().GetItems(
        [&](const Slot& slot) { return !slot.IsEmpty() && slotScript.Accepts(*slot.MyItemSo()); }));
}

void MagicDeviceInfoUI::ClearGrid() {
    ReleaseSlotViews(*slotContent);
}

void MagicDeviceInfoUI::CreateGrid(const std::vector<Slot*>& slots) {
    for (Slot* slot : slots)
        TakeSlotView(*slotContent, *slot);
    emptyGridLabel->SetText(slots.empty() ? "背包里没有\n能放进这一格的物品" : "");
}

void MagicDeviceInfoUI::UpdateStatUI() {
    if (!magicDevice_)
        return;
    std::string names, values;
    for (const MyStat& stat : magicDevice_->GetStatGroup().GetAll()) {
        // A stat without an entry in the table is left out of both columns, which keeps each name
        // level with its value.
        const auto row = StatString::Stats.find(stat.type);
        if (row == StatString::Stats.end())
            continue;
        names += fmt::format("<sprite name=\"{}\">{}\n", row->second.icon, row->second.name);
        // The cast drops the fraction: 12.9 is shown as 12.
        values += fmt::format("{}{}\n", int(stat.Value()), stat.addType == StatAddType::PerValue ? "%" : "");
    }
    statNameLabel->SetText(names);
    statValueLabel->SetText(values);
}

void MagicDeviceInfoUI::UpdateHpMp() {
    if (!magicDevice_)
        return;
    hpBar->SetValue(magicDevice_->HpFraction());
    mpBar->SetValue(magicDevice_->MpFraction());
}

void MagicDeviceInfoUI::UpdateFoodSlotUI() {
    // Rounded, because the slider writes back what it is given, and 0.53 times 100 falls just short of 53.
    hpSliderText->slider.SetValue(std::round(magicDevice_->hpUseRateValue * kPercent));
    mpSliderText->slider.SetValue(std::round(magicDevice_->mpUseRateValue * kPercent));
    hpSlot->SetMySlot(&magicDevice_->hpSlot);
    mpSlot->SetMySlot(&magicDevice_->mpSlot);
}

void MagicDeviceInfoUI::UpdateCardSlotUI() {
    // A null slot means that the device lacks this place, and hides the plate around the view.
    const auto bind = [this](CardSlotScript& view, Slot* slot) {
        view.equipTarget = *magicDevice_;
        view.SetMySlot(slot);
        view.Object().Parent()->SetActive(slot != nullptr);
    };
    bind(*activeCardSlot, &magicDevice_->activeCardSlot);
    std::deque<Slot>& passive = magicDevice_->passiveCardSlots;
    // With three views and a device of one passive slot, view 0 gets that slot and views 1 and 2
    // get null. Slots beyond the number of views are not shown.
    for (std::size_t i = 0; i < passiveCardSlots.size(); ++i)
        bind(*passiveCardSlots[i], i < passive.size() ? &passive[i] : nullptr);
}

} // namespace QEL::inline UI

/*
 * Keeps the list of panels, gives input to the topmost open one, and draws slot views. Panels call
 * `UpdateInteractable` whenever they open or close; the drawing functions are static and need no
 * registry.
 */
#include "game/ui/UIManager.h"

#include "engine/core/Error.h"

namespace QEL::inline Manager {
namespace {

void ShowCount(IClickable& view, bool shown) {
    if (Label* label = view.MyStackText()) {
        if (shown)
            label->SetText(std::to_string(view.MyCount()));
        label->SetEnabled(shown);
    }
}

} // namespace

void UIManager::OnCreate() {
    for (UIBase* panel : Stage::Get().FindAll<UIBase>())
        if (!panel->childUI)
            AddUI(*panel);
}

void UIManager::AddUI(UIBase& ui) {
    if (!Find(ui.flag))
        list_.emplace_back(ui);
}

void UIManager::UpdateInteractable() {
    // Drops the handles that have become null, so the loops below can dereference every entry.
    std::erase(list_, nullptr);
    UIBase* top = nullptr;
    for (UIBase* panel : list_)
        if (panel->IsOpen() && (!top || panel->Object().SiblingIndex() > top->Object().SiblingIndex()))
            top = panel;

    // With open panels at indices 2 and 5, the one at 2 is locked and the one at 5 freed, while a
    // closed one at 7 keeps its state. When nothing is open, all are freed.
    for (UIBase* panel : list_) {
        if (!top || panel == top)
            panel->SetInteractable(true);
        else if (panel->Object().SiblingIndex() < top->Object().SiblingIndex())
            panel->SetInteractable(false);
    }
}

void UIManager::SetSlot(IClickable& view, const Slot* slot) {
    // No slot and an empty slot both give null here, and so look the same.
    const ItemSO* item = slot && !slot->IsEmpty() ? slot->MyItemSo() : nullptr;
    ShowCount(view, item != nullptr);
    if (Picture* icon = view.MyIcon()) {
        if (item)
            icon->sprite = &item->MyIcon();
        icon->SetEnabled(item != nullptr);
    }
}

void UIManager::UpdateStackSize(IClickable& view) {
    ShowCount(view, view.MyCount() >= 2);
    if (Picture* icon = view.MyIcon())
        icon->SetEnabled(view.MyCount() != 0);
}

UIBase* UIManager::Find(std::string_view flag) const {
    for (UIBase* panel : list_)
        if (panel && panel->flag == flag)
            return panel;
    return nullptr;
}

UIBase& UIManager::PanelOf(std::string_view flag) const {
    if (UIBase* panel = Find(flag))
        return *panel;
    throw Error("there is no panel \"{}\"", flag);
}

UIBase* UIManager::FindExactly(const std::type_info& type) const {
    // A derived class does not match, which is what lets `GetUI` use a `static_cast`.
    for (UIBase* panel : list_)
        if (panel && typeid(*panel) == type)
            return panel;
    return nullptr;
}

} // namespace QEL::inline Manager

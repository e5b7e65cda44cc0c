/*
 * Lists the forgeable items as pooled nodes and shows the details of the selected one. A click
 * selects an item, the slider sets the number of copies, and the button hands both to Forging.
 * Refresh() runs in each frame as well as after a click or a successful forging, so that limits,
 * amounts and colours follow the bag.
 */
#include "game/features/workbench/DuanZaoUI.h"

#include "game/features/workbench/CraftUI.h"
#include "game/features/workbench/Forging.h"
#include "game/items/PlayerBag.h"

#include <fmt/core.h>

namespace QEL::inline UI {
namespace {

constexpr int kMostAtOnce = 99;
/// Of the icons of items for which ingredients are lacking.
constexpr float kOutOfReachAlpha = 0.45f;

} // namespace

void DuanZaoUI::Open() {
    SetShown(true);
    InitItems();
    // With no earlier selection, the first unlocked node takes the click and sets selected_, after
    // which the other nodes no longer match. Locked nodes ignore the click, so the search passes
    // over them.
    for (CraftItemNode* node : temps_)
        if (!selected_ || node->so == selected_)
            OnClickItem(*node);
}

void DuanZaoUI::Close() {
    Clear();
    SetShown(false);
}

void DuanZaoUI::InitItems() {
    Clear();
    for (const LockItem& entry : config->list) {
        // The pool may give no node, in which case the entry is left out of the list.
        if (auto* node = PoolManager::Instance()->Get<CraftItemNode>(PoolKey::CraftItem, *itemContent)) {
            node->Object().scale = float3(1);
            node->Init([this](CraftItemNode& clicked) { OnClickItem(clicked); }, entry);
            temps_.push_back(node);
        }
    }
}

void DuanZaoUI::Clear() {
    for (const CraftItemNode* node : std::exchange(temps_, {}))
        PoolManager::Instance()->Release(PoolKey::CraftItem, &node->Object());
}

void DuanZaoUI::OnClickItem(CraftItemNode& node) {
    if (!node.unlock)
        return;
    selected_ = node.so;
    for (CraftItemNode* each : temps_)
        each->SetSelected(each == &node);
    // The message was about the previous item, so it goes when another is picked.
    resultText->SetText("");
    slider->SetValue(1);
    Refresh();
}

void DuanZaoUI::OnCraft() {
    if (!selected_)
        return;
    const int copies = int(slider->Value());
    switch (Forging::Forge(*selected_, copies)) {
    case Forging::Result::LacksIngredients:
        return resultText->SetText("材料不足");
    case Forging::Result::LacksRoom:
        return resultText->SetText("背包放不下");
    case Forging::Result::Done:
        resultText->SetText(fmt::format("<color=green>{}个已放入背包</color>", copies));
        // The product may be equipment, which the shared grid below the page must then show.
        CraftUI::Registered().UpdateEquitGrid();
        return Refresh();
    }
}

void DuanZaoUI::Refresh() {
    if (!selected_)
        return;
    // The upper end follows the bag: ingredients for 3 copies give a range of 1 to 3, and 99 is
    // the cap.
    slider->SetRange(1, float(Forging::Affordable(*selected_, kMostAtOnce)));
    UpdateInfo(selected_, int(slider->Value()));
    // Judged for a single copy, whatever the slider says.
    for (CraftItemNode* node : temps_)
        node->icon.color.a = node->so->recipe.IsCollect(1) ? 1 : kOutOfReachAlpha;
}

void DuanZaoUI::UpdateInfo(const ItemSO* so, int amount) {
    if (!so)
        return;
    icon->sprite = &so->MyIcon();
    titleText->SetText(so->GetTitle());
    descText->SetText(so->GetDesc());
    amountText->SetText(fmt::format("制作：{}个", slider->Value()));

    std::string lines;
    for (const ItemBlock& ingredient : so->recipe.recipeitems) {
        // At 3 copies with 2 needed for each, need is 6; a bag that holds 5 turns the number red.
        const int need = amount * ingredient.Amount(), have = PlayerBag().GetItemTotal(ingredient.itemSO).Amount();
        lines += fmt::format("<color=#A1EC44>{} x{}</color>\t<color={}>({})</color>\n", ingredient.GetNickName(), need,
                             have < need ? "#F12F2F" : "#33FB27", have);
    }
    ingredientsText->SetText(lines);
}

} // namespace QEL::inline UI

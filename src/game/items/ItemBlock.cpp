/*
 * Loads, changes and compares a stack, raising OnChangeEvent after a change of count; loading
 * raises nothing.
 */
#include "game/items/ItemBlock.h"

#include "game/items/ItemSO.h"
#include "game/items/Records.h"
#include "game/services/LoadRes.h"

namespace QEL::inline Item {

void ItemBlock::Read(const Json& json) {
    itemSO = LoadRes::Resolve<ItemSO>(json["item"]);
    amount_ = AtLeast(json["amount"], 1);
}

void ItemBlock::SetAmount(int amount) {
    // Raises even when the amount is the same as before.
    amount_ = amount;
    OnChangeEvent.Raise();
}

void ItemBlock::Clear() {
    // Cleared before SetAmount, so listeners see no item and 0 together.
    itemSO = nullptr;
    SetAmount(0);
}

void ItemBlock::Swap(ItemBlock& from) {
    // Both stacks are complete before either event is raised.
    std::swap(itemSO, from.itemSO);
    std::swap(amount_, from.amount_);
    OnChangeEvent.Raise();
    from.OnChangeEvent.Raise();
}

bool ItemBlock::Equals(const ItemBlock& block) const {
    // Two empty stacks are not equal, as a null item fails at once.
    return itemSO && itemSO->Equals(block.itemSO) && amount_ == block.amount_;
}

std::string ItemBlock::GetNickName() const {
    return itemSO ? itemSO->GetNickName() : "";
}

std::string ItemBlock::ToString() const {
    return fmt::format("{} x{}", GetNickName(), amount_);
}

} // namespace QEL::inline Item

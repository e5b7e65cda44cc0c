/*
 * Changes a slot's stack while keeping the item's name apart from its count. RoomFor sets the
 * limit for AddItems, GreedyAddItems and MergeSlot, whereas AddItem and Give may exceed it.
 */
#include "game/items/Slot.h"

#include <algorithm>

namespace QEL::inline Inventory {

bool Slot::IsFull() const {
    return !IsEmpty() && MyItemSo() && MyCount() >= MyItemSo()->stackSize;
}

bool Slot::CheckItem(const ItemSO* itemSo) const {
    return MyItemSo() && MyItemSo()->Equals(itemSo);
}

int Slot::RoomFor(const ItemSO* itemSo) const {
    if (!itemSo)
        return 0;
    // A slot that has run out takes any item, whatever it still names.
    if (IsEmpty() || !MyItemSo())
        return itemSo->stackSize;
    // A furnace overfills its output, so the count may exceed the stack size.
    return CheckItem(itemSo) ? std::max(itemSo->stackSize - MyCount(), 0) : 0;
}

bool Slot::CanAddItems(const ItemBlock& block) const {
    const int room = RoomFor(block.itemSO);
    // Without the first test, a block of 0 units would pass even for a null item or a full slot.
    return room > 0 && room >= block.Amount();
}

void Slot::AddItem() {
    if (MyItemSo())
        items_.SetAmount(MyCount() + 1);
}

bool Slot::AddItems(const ItemBlock& block) {
    if (!CanAddItems(block))
        return false;
    Put(block.itemSO, block.Amount());
    return true;
}

int Slot::GreedyAddItems(ItemBlock& block) {
    const int room = RoomFor(block.itemSO);
    if (room == 0)
        return 0;
    const int moved = std::min(room, block.Amount());
    Put(block.itemSO, moved);
    block.SetAmount(block.Amount() - moved);
    return moved;
}

void Slot::RemoveItem(int count) {
    if (MyCount() >= count)
        items_.SetAmount(MyCount() - count);
}

void Slot::RemoveItem(const ItemBlock& block) {
    if (!IsEmpty() && CheckItem(block.itemSO))
        RemoveItem(block.Amount());
}

void Slot::ClearItem() {
    Clear();
    items_.itemSO = nullptr;
}

bool Slot::CanUseItem() const {
    return !IsEmpty() && MyItemSo() && MyItemSo()->CanUse();
}

void Slot::UseItem() {
    if (CanUseItem())
        MyItemSo()->Use(*this);
}

bool Slot::MergeSlot(Slot* from) {
    if (!from || IsEmpty() || IsFull() || !CheckItem(from->MyItemSo()))
        return false;
    // With a stack size of 999, 990 here and 20 there, 9 units move and 11 stay behind.
    const int moved = std::min(RoomFor(MyItemSo()), from->MyCount());
    items_.SetAmount(MyCount() + moved);
    from->RemoveItem(moved);
    return true;
}

// An empty or full slot refuses the merge, so its stack is exchanged instead, even for one of the
// same item.
void Slot::SwapSlot(Slot& from) {
    if (&from != this && !MergeSlot(&from))
        items_.Swap(from.items_);
}

bool Slot::Give(Slot& from) {
    ItemSO* given = from.MyItemSo();
    // Stricter than RoomFor: a slot that has run out but still names another item refuses the
    // unit.
    if (!from.CanUseItem() || (MyItemSo() && !CheckItem(given)))
        return false;
    from.RemoveItem();
    Put(given, 1);
    return true;
}

// Checks no limit itself, so a caller bound by the stack size must ask for room first. An empty
// slot is renamed at a count of 0 before the units are added.
void Slot::Put(ItemSO* itemSo, int count) {
    if (IsEmpty() || !MyItemSo())
        items_ = {itemSo, 0};
    items_.SetAmount(MyCount() + count);
}

} // namespace QEL::inline Inventory

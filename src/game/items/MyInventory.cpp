/*
 * Stores stacks in a row of slots and moves units by asking each slot what it can accept. Adding
 * and removing a stack both check the whole row first, so a refused request changes nothing.
 * Lookups that return slots funnel into two searches that take a predicate, one for the first
 * match and one for all matches. The pointers they return lead to the inventory's own slots, so a
 * change made through them is real.
 */
#include "game/items/MyInventory.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace QEL::inline Inventory {

namespace {

// The emptiness test is needed because a slot that has run out can still name its item.
auto Holding(const ItemSO* itemSo) {
    return [=](const Slot& slot) { return !slot.IsEmpty() && slot.CheckItem(itemSo); };
}

auto Holding(ITEM_TYPE type) {
    return [=](const Slot& slot) { return !slot.IsEmpty() && slot.MyItemSo() && slot.MyItemSo()->itemType == type; };
}

} // namespace

// Growing a deque at its end keeps pointers to the existing slots valid, which a vector would not
// promise.
void MyInventory::AddSlots(int count) {
    for (int i = 0; i < count; ++i)
        slots_.emplace_back();
}

bool MyInventory::CanAddStackItem(const ItemBlock& newItems) const {
    // Summed in 64 bits, since the room of many slots together could exceed an int.
    std::int64_t room = 0;
    for (const Slot& slot : slots_)
        if (&slot.MyItems() != &newItems) // a stack of this very inventory is no room for itself
            room += slot.RoomFor(newItems.itemSO);
    return newItems.Amount() > 0 && room >= newItems.Amount();
}

bool MyInventory::AddStackItem(ItemBlock& block) {
    if (!CanAddStackItem(block))
        return false;
    // The first pass fills slots that already name the item, the second any that has room. With a
    // stack size of 999, an untyped slot followed by one holding 990, and 20 units to add, the
    // second slot takes 9 and then the first takes 11.
    for (const bool onlyItsOwn : {true, false})
        for (Slot& slot : slots_)
            if (block.Amount() > 0 && &slot.MyItems() != &block && (!onlyItsOwn || slot.CheckItem(block.itemSO)))
                slot.GreedyAddItems(block);
    return true;
}

bool MyInventory::CanTakeItem(const ItemBlock& block) const {
    return block.Amount() > 0 && GetItemTotal(block.itemSO).Amount() >= block.Amount();
}

bool MyInventory::RemoveItems(const ItemBlock& block) {
    if (!CanTakeItem(block))
        return false;
    int owed = block.Amount();
    // Slots are drained in order until one covers the rest. Owing 8 from stacks of 5 and 10 clears
    // the first, leaves 3 owed and reduces the second to 7.
    for (Slot* slot : GetItems(block.itemSO)) {
        if (slot->MyCount() >= owed) {
            for (; owed > 0; --owed)
                slot->RemoveItem();
            break;
        }
        // Must come before Clear, which sets the count to 0.
        owed -= slot->MyCount();
        slot->Clear();
    }
    return true;
}

void MyInventory::RemoveItem(const ItemSO* itemSo) {
    if (Slot* slot = GetItem(itemSo))
        slot->RemoveItem();
}

void MyInventory::Split(Slot& slot) {
    // Compared by address, so an equal stack in another inventory does not pass.
    if (!GetItem([&](const Slot& own) { return &own == &slot; }))
        return Log::Error("该Slot不在本仓库中");
    Slot* empty = GetItem(&Slot::IsEmpty);
    if (!empty)
        return Log::Warning("拆分失败, 空间已满");
    // Half of an overfull stack may be more than a slot holds.
    const ItemBlock half(slot.MyItemSo(), std::min(slot.MyCount() / 2, empty->RoomFor(slot.MyItemSo())));
    slot.RemoveItem(half.Amount());
    empty->AddItems(half);
}

void MyInventory::Clear() {
    for (Slot& slot : slots_)
        slot.Clear();
}

ItemBlock MyInventory::GetItemTotal(ItemSO* itemSo) const {
    int total = 0;
    for (const Slot& slot : slots_)
        if (slot.CheckItem(itemSo))
            total += slot.MyCount();
    return {itemSo, total};
}

bool MyInventory::IsInItem(const ItemSO* itemSo) const {
    return std::ranges::any_of(slots_, Holding(itemSo));
}

int MyInventory::MyEmptySlotCount() const {
    return int(std::ranges::count_if(slots_, &Slot::IsEmpty));
}

// One stack below its limit makes this false, even when no slot is empty.
bool MyInventory::IsFull() const {
    return std::ranges::all_of(slots_, &Slot::IsFull);
}

Slot* MyInventory::GetItem(const SlotTest& match) {
    const auto found = std::ranges::find_if(slots_, match);
    return found == slots_.end() ? nullptr : &*found;
}

Slot* MyInventory::GetItem(const ItemSO* itemSo) {
    return GetItem(Holding(itemSo));
}

Slot* MyInventory::FindItemByType(ITEM_TYPE type) {
    return GetItem(Holding(type));
}

std::vector<Slot*> MyInventory::GetItems(const SlotTest& match) {
    std::vector<Slot*> found;
    for (Slot& slot : slots_)
        if (match(slot))
            found.push_back(&slot);
    return found;
}

std::vector<Slot*> MyInventory::GetItems(const ItemSO* itemSo) {
    return GetItems(Holding(itemSo));
}

std::vector<Slot*> MyInventory::GetItems(ITEM_TYPE type) {
    return GetItems(Holding(type));
}

// Empty slots are included, so an index in the result is also the slot's index.
std::vector<ItemBlock*> MyInventory::GetAllItems() {
    std::vector<ItemBlock*> stacks;
    stacks.reserve(slots_.size());
    for (Slot& slot : slots_)
        stacks.push_back(&slot.MyItems());
    return stacks;
}

} // namespace QEL::inline Inventory

// A row of slots, and the rules for putting stacks into it and taking them out.
#pragma once

#include "game/items/Slot.h"

#include <deque>
#include <typeinfo>

namespace QEL::inline Manager {

using ItemCountChanged = Event<ItemSO*>;

} // namespace QEL::inline Manager

namespace QEL::inline Inventory {

/// Slots never move in memory. Every query answers in slot order.
class MyInventory : public Tracked {
public:
    using SlotTest = std::function<bool(const Slot&)>;

    ItemCountChanged itemCountChangedEvent;

    explicit MyInventory(int count) { AddSlots(count); }

    std::deque<Slot>& MySlots() { return slots_; }
    const std::deque<Slot>& MySlots() const { return slots_; }
    void AddSlots(int count);
    void OnItemCountChanged(ItemSO* itemSo) const { itemCountChangedEvent.Raise(itemSo); }

    /// False also for a stack without an item or without units.
    bool CanAddStackItem(const ItemBlock& newItems) const;
    /// Moves the whole stack in, leaving `block` at 0, or changes nothing. Stacks of the item are topped up first.
    bool AddStackItem(ItemBlock& block);
    bool AddStackItem(ItemBlock&& block) { return AddStackItem(block); }

    bool CanTakeItem(const ItemBlock& block) const;
    /// Takes out as much as `block` names, or nothing.
    bool RemoveItems(const ItemBlock& block);
    void RemoveItem(const ItemSO* itemSo);

    /// Moves the smaller half of one of this inventory's stacks into the first empty slot.
    void Split(Slot& slot);
    void Clear();
    void Destroy() { Clear(); }

    ItemBlock GetItemTotal(ItemSO* itemSo) const;
    bool IsInItem(const ItemSO* itemSo) const;
    int MyEmptySlotCount() const;
    bool IsExistEmptySlot() const { return MyEmptySlotCount() > 0; }
    bool IsFull() const;

    // A test sees every slot; the queries by item, type or class skip the empty ones.
    Slot* GetItem(const SlotTest& match);
    Slot* GetItem(const ItemSO* itemSo);
    Slot* FindItemByType(ITEM_TYPE type);
    std::vector<Slot*> GetItems(const SlotTest& match);
    std::vector<Slot*> GetItems(const ItemSO* itemSo);
    std::vector<Slot*> GetItems(ITEM_TYPE type);

    /// Items of exactly this class: a subclass does not match.
    template <std::derived_from<ItemSO> T>
    std::vector<Slot*> GetItems() {
        return GetItems([](const Slot& slot) {
            const ItemSO* item = slot.MyItemSo();
            return !slot.IsEmpty() && item && typeid(*item) == typeid(T);
        });
    }

    std::vector<Slot*> GetAllEmptySlot() { return GetItems(&Slot::IsEmpty); }
    std::vector<ItemBlock*> GetAllItems();

private:
    std::deque<Slot> slots_;
};

} // namespace QEL::inline Inventory

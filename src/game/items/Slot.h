// One cell of an inventory or a machine, and the elementary moves of items between such cells.
#pragma once

#include "game/items/ItemSO.h"

namespace QEL::inline Inventory {

/// A slot keeps one stack object for life, so a view bound to the stack's event stays bound as items come and go.
/// A slot that has run out may still name its item. It is then *typed*, but counts as empty.
class Slot : public Tracked {
public:
    ItemBlock& MyItems() { return items_; }
    const ItemBlock& MyItems() const { return items_; }
    virtual ItemSO* MyItemSo() const { return items_.itemSO; }
    int MyCount() const { return items_.Amount(); }

    bool IsEmpty() const { return MyCount() <= 0; }
    bool IsFull() const;
    /// Whether the slot names this item, even if it has run out of it.
    bool CheckItem(const ItemSO* itemSo) const;
    /// How many more units of the item fit.
    int RoomFor(const ItemSO* itemSo) const;

    bool CanAddItems(const ItemBlock& block) const;
    /// One more unit of what the slot names, beyond the stack size if need be.
    void AddItem();
    /// Adds a copy of the whole stack, or nothing.
    bool AddItems(const ItemBlock& block);
    /// Moves as much as fits out of `block`, and returns how much that was.
    int GreedyAddItems(ItemBlock& block);

    /// Removes that many units, or none when there are fewer.
    void RemoveItem(int count = 1);
    void RemoveItem(const ItemBlock& block);
    /// Leaves the slot typed.
    void Clear() { items_.SetAmount(0); }
    /// Leaves it untyped.
    void ClearItem();

    bool CanUseItem() const;
    void UseItem();

    /// Tops up this slot from one of the same item. False when this one is empty or full.
    bool MergeSlot(Slot* from);
    /// Merges, or else exchanges the two stacks.
    void SwapSlot(Slot& from);
    /// Takes one unit, beyond the stack size if need be, unless this slot names another item.
    bool Give(Slot& from);

    /// Empties the slot and tells its views. Plain destruction tells nobody: the views' handles just expire.
    virtual void Dispose() { items_.Clear(); }

private:
    void Put(ItemSO* itemSo, int count);

    ItemBlock items_;
};

/// Shows an item that it does not hold.
class LazySlot : public Slot {
public:
    ItemSO* tempItem = nullptr;

    ItemSO* MyItemSo() const override { return tempItem; }
};

} // namespace QEL::inline Inventory

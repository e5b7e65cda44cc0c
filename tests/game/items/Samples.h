// Items and owners of items, made in code.
#pragma once

#include "engine/scene/Component.h"
#include "game/items/ICharacter.h"
#include "game/items/PlayerBag.h"

namespace Testing {

// Sets only the title and stack size. Blocks point to the item, so the caller must keep the
// returned object alive for as long as a slot names it.
template <class T = QEL::ItemSO>
T SampleItem(const std::string& title, int stackSize = 10) {
    T item;
    item.title = title;
    item.stackSize = stackSize;
    return item;
}

// Empty slots are counted as 0, so the list is as long as the inventory and its positions match
// the slots.
inline std::vector<int> CountsOf(const QEL::MyInventory& inventory) {
    std::vector<int> counts;
    for (const QEL::Slot& slot : inventory.MySlots())
        counts.push_back(slot.MyCount());
    return counts;
}

/// Writes the stacks into the first slots, whatever their stack sizes allow.
inline void Lay(QEL::MyInventory& inventory, const std::vector<QEL::ItemBlock>& stacks) {
    // There must not be more stacks than slots. Slots beyond the last stack keep what they held,
    // so a shorter list doesn't clear the rest.
    for (std::size_t i = 0; i < stacks.size(); ++i)
        inventory.MySlots()[i].MyItems() = stacks[i];
}

struct SampleBagOwner : Engine::Component, QEL::IBagOwner {
    // The default lets it be spawned without arguments.
    explicit SampleBagOwner(int slots = 4) : bag(slots) {}

    QEL::MyInventory bag;

    QEL::MyInventory& Inventory() override { return bag; }
};

/// Has stats and does nothing else.
struct InertCharacter : virtual QEL::ICharacter {
    QEL::StatGroup stats;
    // Counts the stat updates, so a test can tell how often its character was told of a change.
    int pushes = 0;

    QEL::StatGroup& GetStatGroup() override { return stats; }
    void UpdateEntityStat() override { ++pushes; }

    QEL::Camp GetCamp() const override { return QEL::Camp::Player; }
    void SetCamp(QEL::Camp) override {}
    Engine::float3 WPos() const override { return {}; }
    void SetWPos(Engine::float3) override {}
    bool IsDeath() const override { return false; }
    void Die() override {}
    void Damage(float) override {}
};

struct SampleCharacter : Engine::Tracked, InertCharacter {};

} // namespace Testing

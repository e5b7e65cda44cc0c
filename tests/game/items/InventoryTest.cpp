/*
 * Tests stacks of items as they enter, leave and move between the slots of an inventory. Tables of
 * small cases lay out the slots, make one move and compare the counts that are left; other tests
 * cover splitting, searching and the register of inventories. The last test makes thousands of
 * random moves on two inventories and compares them with a ledger after each. The fixture's items
 * must outlive the slots, which refer to them by address.
 */
#include "Samples.h"
#include "engine/core/Random.h"
#include "game/items/FoodSO.h"
#include "game/items/InventoryManager.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

#include <array>

namespace QEL {
namespace {

using namespace Testing;

class Inventories : public testing::Test {
protected:
    ItemSO wood = SampleItem("wood"), stone = SampleItem("stone");
    // Shares its title with the wood but not its class, so it must never stack with it or be
    // counted as it.
    FoodSO namesake = SampleItem<FoodSO>("wood");
    MyInventory bag{3};
};

// With stacks of 10, adding 14 to {0, 10, 5} tops up the 5 first and puts the other 9 in the empty
// slot. Adding 16 fails, since the room is 10 + 5 = 15. A slot holding 25 has no room, not -15, so
// it must not cancel the 2 free places beside it.
TEST_F(Inventories, TakeAWholeStackOrNothing) {
    const struct {
        const char* what;
        std::vector<ItemBlock> before;
        ItemBlock added;
        bool fits;
        std::vector<int> after;
    } cases[] = {
        {"tops up first", {{}, {&wood, 10}, {&wood, 5}}, {&wood, 14}, true, {9, 10, 10}},
        {"one too many", {{}, {&wood, 10}, {&wood, 5}}, {&wood, 16}, false, {0, 10, 5}},
        {"retypes", {{&stone, 0}, {&stone, 1}, {&stone, 1}}, {&wood, 10}, true, {10, 1, 1}},
        {"a typed slot counts once", {{&wood, 0}, {&stone, 1}, {&stone, 1}}, {&wood, 20}, false, {0, 1, 1}},
        {"another class is no room", {{&namesake, 1}, {&wood, 8}, {&stone, 1}}, {&wood, 5}, false, {1, 8, 1}},
        {"an overfull slot takes no room away", {{&wood, 25}, {&wood, 8}, {&stone, 1}}, {&wood, 2}, true, {25, 10, 1}},
        {"no item", {}, {nullptr, 3}, false, {0, 0, 0}},
        {"no units", {}, {&wood, 0}, false, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MyInventory inventory(3);
        Lay(inventory, c.before);
        ItemBlock block = c.added;
        EXPECT_EQ(inventory.AddStackItem(block), c.fits);
        EXPECT_EQ(CountsOf(inventory), c.after);
        // The block is passed by reference: it is emptied when all of it fits and left untouched
        // when it doesn't.
        EXPECT_EQ(block.Amount(), c.fits ? 0 : c.added.Amount());
    }
}

// The bag has 3 + 5 = 8 wood, as the namesake doesn't count, so 9 is refused without taking
// anything. Taking 7 empties the first slot and leaves 5 - 4 = 1 in the last.
TEST_F(Inventories, GiveUpAWholeStackOrNothing) {
    Lay(bag, {{&wood, 3}, {&namesake, 9}, {&wood, 5}});
    EXPECT_FALSE(bag.RemoveItems({&wood, 9}));
    EXPECT_EQ(CountsOf(bag), (std::vector{3, 9, 5}));
    EXPECT_TRUE(bag.RemoveItems({&wood, 7}));
    EXPECT_EQ(CountsOf(bag), (std::vector{0, 9, 1}));
}

TEST_F(Inventories, SplitOnlyTheirOwnSlotsAndOnlyWithRoom) {
    const LogCapture log;
    Lay(bag, {{&wood, 7}, {&stone, 1}});
    Slot stranger;
    stranger.AddItems({&wood, 4});
    bag.Split(stranger);
    bag.Split(bag.MySlots()[0]);
    // The first split turned 7 into 4 and 3 and used the last free slot, so this one finds no room
    // and must change nothing.
    bag.Split(bag.MySlots()[0]);

    EXPECT_EQ(CountsOf(bag), (std::vector{4, 1, 3}));
    EXPECT_EQ(log.Count("该Slot不在本仓库中"), 1);
    EXPECT_EQ(log.Count("拆分失败, 空间已满"), 1);
}

TEST_F(Inventories, FindByExactClassAndSkipEmptySlots) {
    Lay(bag, {{&wood, 0}, {&namesake, 1}, {&wood, 2}});
    // Food is also an item, but the search wants the exact class, so it passes over the namesake
    // as well as the slot with no units.
    EXPECT_EQ(bag.GetItems<ItemSO>(), std::vector{&bag.MySlots()[2]});
    EXPECT_EQ(bag.GetItem(&wood), &bag.MySlots()[2]);
    EXPECT_EQ(bag.FindItemByType(ITEM_TYPE::Material), &bag.MySlots()[1]);
}

TEST_F(Inventories, TheRegisterOutlivesItsInventories) {
    Stage stage;
    auto& manager = Spawn<InventoryManager>();
    Lay(bag, {{&wood, 0}, {&stone, 2}});
    manager.AddInventory(bag);
    {
        MyInventory box(1);
        Lay(box, {{&wood, 1}});
        manager.AddInventory(box);
        EXPECT_EQ(manager.GetAllSlots().size(), 2u);
    }
    // The box was destroyed without being taken off the register, so its slot must drop out by
    // itself. The wood slot with no units is not listed either.
    EXPECT_EQ(manager.GetAllSlots(), std::vector{&bag.MySlots()[1]});
}

// Like stacks merge up to 10: 8 and 4 become 10 and 2. When the target is already full, nothing
// could merge, so the two change places instead.
TEST_F(Inventories, ADropMergesLikeStacksAndSwapsAllOthers) {
    const struct {
        ItemBlock to, from;
        std::string after;
    } cases[] = {
        {{&wood, 3}, {&wood, 4}, "wood x7, wood x0"},
        {{&wood, 8}, {&wood, 4}, "wood x10, wood x2"},
        {{&wood, 10}, {&wood, 4}, "wood x4, wood x10"},
        {{&stone, 3}, {&wood, 4}, "wood x4, stone x3"},
        {{}, {&wood, 4}, "wood x4,  x0"},
    };
    for (const auto& c : cases) {
        Lay(bag, {c.to, c.from});
        Slot &to = bag.MySlots()[0], &from = bag.MySlots()[1];
        std::string shownTo, shownFrom;
        // The texts are filled only by the change events, so a side that changes without raising
        // one shows up as an empty string. The subscriptions are made after the slots are laid and
        // end before the strings they write to.
        const auto toView = to.MyItems().OnChangeEvent.Subscribe([&] { shownTo = to.MyItems().ToString(); });
        const auto fromView = from.MyItems().OnChangeEvent.Subscribe([&] { shownFrom = from.MyItems().ToString(); });
        to.SwapSlot(from);
        EXPECT_EQ(shownTo + ", " + shownFrom, c.after);
    }
}

TEST_F(Inventories, ASlotIsGivenOnlyWhatItNamesButBeyondItsStackSize) {
    Lay(bag, {{&wood, 3}, {&wood, 10}, {&stone, 0}});
    auto& slots = bag.MySlots();
    EXPECT_TRUE(slots[1].Give(slots[0]));
    // A slot with no units still names its stone and refuses wood; clearing it removes the name,
    // and then the same gift is accepted.
    EXPECT_FALSE(slots[2].Give(slots[0]));
    slots[2].ClearItem();
    EXPECT_TRUE(slots[2].Give(slots[0]));
    EXPECT_EQ(CountsOf(bag), (std::vector{1, 11, 1}));
}

TEST_F(Inventories, RandomMovesNeitherMakeNorLoseAUnit) {
    ItemSO sword = SampleItem("sword", 1);
    const std::array<ItemSO*, 4> items = {&wood, &stone, &namesake, &sword};
    std::array<int, items.size()> ledger{};
    MyInventory box(5);
    // The upper bound of the range is exclusive, so this yields 0 or 1.
    const auto anyInventory = [&]() -> MyInventory& { return Random::Range(0, 2) ? bag : box; };
    const auto anySlotOf = [](MyInventory& of) -> Slot& {
        return of.MySlots()[Random::Range(0, int(of.MySlots().size()))];
    };

    // A fixed seed makes each run repeat the same moves, so a failing step can be reached again.
    Random::Seed(3);
    for (int step = 0; step < 50000; ++step) {
        // Amounts run from 0 to 15, so some are empty and some exceed a stack of 10, and nearly
        // all exceed the sword's stack of 1.
        const int kind = Random::Range(0, int(items.size())), amount = Random::Range(0, 16);
        ItemBlock block(items[kind], amount);
        MyInventory& inventory = anyInventory();
        // Both may turn out to be the same slot, which puts moves of a slot onto itself under test
        // too.
        Slot &slot = anySlotOf(inventory), &other = anySlotOf(anyInventory());
        const int move = Random::Range(0, 10);
        switch (move) {
        case 0:
            // Counts the amount noted beforehand, because a successful add empties the block.
            ledger[kind] += inventory.AddStackItem(block) ? amount : 0;
            break;
        case 1:
            ledger[kind] += slot.AddItems(block) ? amount : 0;
            break;
        case 2:
            // This one may take only part of the block and returns how many units it took.
            ledger[kind] += slot.GreedyAddItems(block);
            break;
        case 3:
            inventory.Split(slot);
            break;
        case 4:
            slot.MergeSlot(&other);
            break;
        case 5:
            slot.SwapSlot(other);
            break;
        case 6:
            slot.Give(other);
            break;
        case 7:
            // Hands over the slot's own block, possibly one of the same inventory, so the source
            // is drained while the target is being filled. Like the splits, merges, swaps and
            // gifts, it leaves the ledger alone.
            inventory.AddStackItem(other.MyItems());
            break;
        default:
            // Moves 8 and 9 both end here, which gives removal two chances in ten against the
            // three moves that add.
            ledger[kind] -= inventory.RemoveItems(block) ? amount : 0;
        }
        // Checking after each move, not just at the end, names the one that broke the balance.
        for (std::size_t i = 0; i < items.size(); ++i)
            ASSERT_EQ(bag.GetItemTotal(items[i]).Amount() + box.GetItemTotal(items[i]).Amount(), ledger[i])
                << "move " << move << " at step " << step;
        ASSERT_GE(std::min(slot.MyCount(), other.MyCount()), 0);
    }
}

} // namespace
} // namespace QEL

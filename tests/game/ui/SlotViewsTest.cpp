/*
 * Lays stacks into slots, shows them through slot views and plays drags and taps to see what
 * moves, what is refused and what follows. A view points at a slot and the slot holds the stack,
 * so several tests change one of them behind the other's back. Holding makes a slot with its view,
 * and WeaponView adds a wearer whose attack shows whether equipment really counts. Definitions are
 * compared by address, so an item has one definition throughout a test.
 */
#include "game/features/workbench/CraftSlotScript.h"
#include "game/items/EquipSO.h"
#include "game/items/ItemClasses.h"
#include "game/items/ItemKinds.h"
#include "game/items/Samples.h"
#include "game/shell/ControlStates.h"
#include "game/ui/AutoCraftSlotScript.h"
#include "game/ui/EquipSlotScript.h"
#include "game/ui/FilterShowSlotScript.h"
#include "game/ui/HotSlotScript.h"
#include "game/ui/SlotWidgets.h"
#include "support/Desk.h"

#include <gtest/gtest.h>

using namespace QEL;
using namespace Testing;

namespace {

struct SlotViewsTest : testing::Test, Desk {
    // The item classes are registered before any test loads an asset, so that a definition arrives
    // as its own class and the casts to EquipSO succeed.
    SlotViewsTest() { RegisterItemClasses(assets); }

    // Hands out the shared definition and not a copy: a flag changed through it holds for all
    // stacks of that item.
    ItemSO* Def(const std::string& name) { return &assets.Load<ItemSO>("SO/Items/" + name + ".asset"); }

    /// A view of a new slot that holds `stack`.
    template <class View = SlotScript, class... Args>
    View& Holding(ItemBlock stack, Args... args) {
        // The number of slots so far gives the position, 40 apart, so views do not cover each
        // other and a drag hits the intended one.
        View& view = AddSlotView<View>(screen, SlotAt(40 * float(slots.size()), 100), "", args...);
        slots.emplace_back().MyItems() = stack;
        view.SetMySlot(&slots.back());
        return view;
    }

    // Makes an empty weapon slot whose contents act on `wearer`. The attack is noted in `bare`
    // before anything is worn, and the tests measure bonuses from there. A second call would
    // overwrite the wearer's stats, bonuses included.
    EquipSlotScript& WeaponView() {
        wearer.stats = dynamic_cast<EquipSO&>(*Def("Equip/IronSword")).modifiers; // any group with an attack
        bare = Attack();
        auto& view = Holding<EquipSlotScript>({}, EquipSlotType::LeftWeapon);
        view.equipTarget = wearer;
        return view;
    }

    float Attack() const { return wearer.stats.GetValue(StatEnum::Atk); }
    float BonusOf(const std::string& name) {
        return dynamic_cast<EquipSO&>(*Def(name)).modifiers.GetValue(StatEnum::Atk);
    }

    // A deque, because views keep pointers to these slots and growing at the end leaves its
    // elements where they are. A vector could move them.
    std::deque<Slot> slots;
    SampleCharacter wearer;
    float bare = 0;
    DragObject& dragIcon = BuildDragObject(stage.Kept());
};

TEST_F(SlotViewsTest, ADropMergesOrExchangesAndTheViewsFollow) {
    auto &wood = Holding({Def("Wood"), 900}), &more = Holding({Def("Wood"), 200}), &stone = Holding({Def("Stone"), 1});
    // A stack takes at most 999, so 99 of the 200 go over and 101 stay behind.
    Drag(more, wood);
    EXPECT_EQ(wood.stackSize->Text(), "999");
    // Different items cannot merge, so the 101 wood and the stone change places.
    Drag(more, stone);
    // Dropped where there is no slot, the stack stays where it was.
    Drag(stone, float2(5, 5));
    EXPECT_EQ(stone.stackSize->Text(), "101");
    EXPECT_EQ(more.icon->sprite, &Def("Stone")->MyIcon());

    // A view given back to the pool lets go of its slot. Neither the change to that slot nor a
    // drop on the view may have an effect any more.
    more.OnPoolRelese();
    slots[1].AddItem();
    Drag(stone, more);
    EXPECT_FALSE(more.icon->IsEnabled());
    EXPECT_EQ(stone.MyCount(), 101);
}

// Build mode and windows above make the interface beneath them non-interactable; that stops buttons, not stacks.
TEST_F(SlotViewsTest, ANonInteractableGroupStillLetsStacksBeDragged) {
    auto &wood = Holding({Def("Wood"), 5}), &stone = Holding({Def("Stone"), 1});
    screen.Add<Group>().interactable = false;
    Drag(wood, stone);
    EXPECT_EQ(stone.MyItemSo(), Def("Wood"));
    EXPECT_EQ(wood.MyItemSo(), Def("Stone"));
}

TEST_F(SlotViewsTest, ADragWhoseSourceChangesMeanwhileDropsNothingAndLeavesNoIcon) {
    // Four ways for a source to change in mid-drag: its slot is emptied, the view is cleared, the
    // item is exchanged directly in the slot, or the view is pointed at another slot. The last one
    // holds wood as well, so comparing items alone would not notice it.
    const std::function<void(SlotScript&)> changes[] = {[](SlotScript& view) { view.Clear(); },
                                                        [](SlotScript& view) { view.ClearUI(); },
                                                        [&](SlotScript& view) { view.MyItems()->itemSO = Def("Coal"); },
                                                        [&](SlotScript& view) {
                                                            view.SetMySlot(Holding({Def("Wood"), 3}).MySlot());
                                                        }};
    for (const auto& change : changes) {
        auto &from = Holding({Def("Wood"), 5}), &to = Holding({Def("Stone"), 2});
        // The drag is played by hand, so that the change falls between picking up and dropping.
        Send::MouseDown(Spot(from).position);
        Send::MouseMove(Spot(to).position);
        Step();
        EXPECT_TRUE(dragIcon.image.IsEnabled());
        change(from);
        Send::MouseUp(Spot(to).position);
        Step();
        EXPECT_FALSE(dragIcon.image.IsEnabled());
        EXPECT_EQ(to.MyItemSo(), Def("Stone"));
    }
}

TEST_F(SlotViewsTest, StatsFollowWhatReallyLiesInTheEquipmentSlot) {
    auto& weapon = WeaponView();
    auto &iron = Holding({Def("Equip/IronSword"), 1}), &wooden = Holding({Def("Equip/WoodSword"), 1});
    Drag(iron, weapon);
    EXPECT_EQ(Attack(), bare + BonusOf("Equip/IronSword"));
    // One drop passes the new stats on once, not once for each step of the exchange.
    EXPECT_EQ(wearer.pushes, 1);

    // The swords change places, so the iron bonus has to go as the wooden one comes. From here on
    // `wooden` shows the iron sword.
    Drag(weapon, wooden);
    EXPECT_EQ(Attack(), bare + BonusOf("Equip/WoodSword"));
    // An amount of 0 counts as empty although a sword is named, so the worn one moves out and
    // nothing is put on in return.
    Drag(weapon, Holding({Def("Equip/IronSword"), 0}));
    EXPECT_EQ(Attack(), bare) << "a slot that only names a sword gives nothing";

    Drag(wooden, weapon);
    // No drag is involved here, so the bonus has to follow the slot itself and not the drop.
    weapon.RemoveItem(); // as selling does
    EXPECT_EQ(Attack(), bare);
}

TEST_F(SlotViewsTest, NothingWrongGetsIntoAnEquipmentSlotFromEitherSide) {
    auto& weapon = WeaponView();
    Drag(Holding({Def("Equip/IronSword"), 1}), weapon);
    const float armed = Attack();
    // The other sides are a piece for another part of the body, something that is no equipment, an
    // empty slot that takes only fuel, and the weapon slot itself. Both directions are tried,
    // because an exchange could bring the wrong item in even when the drag starts at the weapon.
    for (SlotScript* other : std::initializer_list<SlotScript*>{
             &Holding({Def("Equip/StrawHat"), 1}), &Holding({Def("Wood"), 9}),
             &Holding<FuelSlotScript>({}, std::type_index(typeid(FuelItemSO))), &weapon}) {
        Drag(*other, weapon);
        Drag(weapon, *other);
        EXPECT_EQ(weapon.MyItemSo(), Def("Equip/IronSword"));
        EXPECT_EQ(Attack(), armed);
    }
}

// A piece dismantled or strengthened through the view of a worn one would keep its bonus.
TEST_F(SlotViewsTest, AWorkbenchViewFollowsADropFromTheBagButNotFromWhatIsWorn) {
    MyInventory& bag = Spawn<SampleBagOwner>(2).bag;
    bag.AddStackItem({Def("Equip/WoodSword"), 1});
    bag.AddStackItem({Def("Equip/WoodShield"), 1});
    auto& weapon = WeaponView();
    Drag(Holding({Def("Equip/IronSword"), 1}), weapon);
    auto& atTheBench = AddSlotView<CraftSlotScript>(screen, SlotAt(0, 200));
    atTheBench.SetMySlot(&bag.MySlots()[0]);
    auto& inTheBag = AddSlotView(screen, SlotAt(40, 200));
    inTheBag.SetMySlot(&bag.MySlots()[1]);

    // The bench refuses what is worn and goes on showing the bag's first slot.
    Drag(weapon, atTheBench);
    EXPECT_EQ(atTheBench.MySlot(), &bag.MySlots()[0]);
    EXPECT_EQ(weapon.MyItemSo(), Def("Equip/IronSword"));
    // Nothing is moved by this drop: the bench view is pointed at the slot that the dragged piece
    // lies in.
    Drag(inTheBag, atTheBench);
    EXPECT_EQ(atTheBench.MySlot(), &bag.MySlots()[1]);
    EXPECT_EQ(atTheBench.Equipment(), Def("Equip/WoodShield"));
}

TEST_F(SlotViewsTest, AMachineTakesOnlyItsOwnKindAndGivesUpOnlyWhatFits) {
    MyInventory& bag = Spawn<SampleBagOwner>().bag;
    auto& output = Holding<AutoCraftSlotScript>({Def("Charcoal"), 0});
    auto& fuel = Holding<FuelSlotScript>({}, std::type_index(typeid(FuelItemSO)));
    auto &stone = Holding({Def("Stone"), 4}), &charcoal = Holding({Def("Charcoal"), 4});
    // The output names its product while it holds none, which shows as a faint icon.
    EXPECT_EQ(output.icon->color.a, 0.3f);

    Drag(stone, output);
    Drag(stone, fuel);
    // With drops switched off even the matching item is refused.
    output.takesDrops = false;
    Drag(charcoal, output);
    EXPECT_TRUE(output.IsEmpty() && fuel.IsEmpty());
    Drag(charcoal, fuel);
    // Fuel goes in by a drop but does not come out by one, so all 4 stay.
    Drag(fuel, charcoal);
    EXPECT_EQ(fuel.MyCount(), 4);

    // The bag is full of single stones, so the first tap finds no room and leaves the fuel alone.
    // Once a slot is cleared, the second tap moves all 4.
    Lay(bag, std::vector(4, ItemBlock(Def("Stone"), 1)));
    Tap(fuel);
    EXPECT_EQ(fuel.MyCount(), 4);
    bag.MySlots()[2].Clear();
    Tap(fuel);
    EXPECT_TRUE(fuel.IsEmpty());
    EXPECT_EQ(bag.GetItemTotal(Def("Charcoal")).Amount(), 4);
}

TEST_F(SlotViewsTest, TheHotBarUsesItemsAndItsMirrorActsForIt) {
    struct Preview : Component, IBuildPreview {
        int hides = 0;
        void ShowGrid() override {}
        void Hide() override { ++hides; }
    };
    const auto& preview = Spawn<Preview>();
    auto& hot = Holding<HotSlotScript>({});
    // The mirror has no slot of its own: what is dropped on it lies in `hot`, and what is dragged
    // from it leaves `hot`.
    auto& mirror = AddSlotView<LinkHotSlotScript>(screen, SlotAt(0, 0), "", hot);
    auto& bag = Holding({Def("Wood"), 3});
    Drag(bag, mirror);
    // Wood cannot be used yet, so the tap leaves all 3.
    Tap(hot);
    EXPECT_EQ(hot.MyCount(), 3);
    Def("Wood")->canUseInHotSlot = true;
    Tap(hot);
    EXPECT_EQ(mirror.stackSize->Text(), "2");
    Drag(mirror, bag);
    EXPECT_EQ(bag.MyCount(), 2);

    // The definition is shared, so the wood in the bag is now something to build. Moving it onto
    // the bar and off again must hide the preview once in all.
    Def("Wood")->itemType = ITEM_TYPE::Build;
    Drag(bag, hot);
    Drag(hot, bag);
    EXPECT_EQ(preview.hides, 1);
}

// The filter works by class: coal is a fuel item and is shown, stone is not and its icon is
// switched off.
TEST_F(SlotViewsTest, AFilterHidesOtherClasses) {
    const std::type_index fuel = typeid(FuelItemSO);
    EXPECT_TRUE(Holding<FilterShowSlotScript>({Def("Coal"), 1}, fuel).icon->IsEnabled());
    EXPECT_FALSE(Holding<FilterShowSlotScript>({Def("Stone"), 1}, fuel).icon->IsEnabled());
}

} // namespace

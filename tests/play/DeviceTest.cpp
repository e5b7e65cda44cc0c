/*
 * Covers magic devices from building to destruction: their slots and cards, their panel and the
 * entity behind each tile. A device lives in two places, as tile logic found through DeviceAt and
 * as an entity in the gateway, and the tests change one side and check the other. The single panel
 * shows the device last interacted with, so InteractWith has to come before any use of its slots.
 * Card objects are shared between devices, and BufferManager tells which of them a device has
 * registered.
 */
#include "engine/gfx/Light2D.h"
#include "game/features/devices/MagicDeviceInfoUI.h"
#include "game/features/skills/BufferManager.h"
#include "game/items/EnemyInfoSO.h"
#include "game/map/MyMap.h"
#include "game/shell/GameManager.h"
#include "support/BagHands.h"
#include "support/Gateway.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct DeviceTest : PlayTest {
    static constexpr int2 kCell{22, 17}, kOtherCell{18, 17};

    AnimBufferManager& gateway = Gateway();
    MagicDeviceInfoUI& panel = Panel<MagicDeviceInfoUI>();

    // The cell must hold a device: the pointer is dereferenced unchecked, and another kind of tile
    // makes the cast throw.
    static MagicDeviceLogic& DeviceAt(int2 cell) { return dynamic_cast<MagicDeviceLogic&>(*LogicAt(cell)); }
    // Yields the one shared item object, so cards are compared by identity.
    static SkillBuffSO* Card(std::string_view name) { return dynamic_cast<SkillBuffSO*>(&ItemNamed(name)); }
    static auto CardsAt(int2 cell) { return BufferManager::Instance()->CardsOf(DeviceAt(cell)); }

    // A built device adds one and loses it when it goes. Tests compare with a count taken
    // beforehand.
    std::size_t FlowFields() const { return gateway.world.Select<FlowFieldTag>().Count(); }

    /// It outlasts the test.
    Entity AddZombie(int2 cell, int atk) {
        const auto& zombie = LoadRes::Load<EnemyInfoSO>("SO/Enemies/Zombie.asset");
        const Entity enemy = gateway.AddEnemy(zombie, Utils::CellToWorld(cell), 1);
        // Enough health to outlast the shooting, while any hit shows as a value below 100,000.
        gateway.SetData(enemy, Hp{100'000});
        gateway.SetData(enemy, Atk{atk});
        return enemy;
    }

    /// Lists what fits the empty slot, and drags the item onto it.
    void Insert(std::string_view item, SlotScript& slot) {
        // The slot must be empty, since tapping a filled one sends its content back to the bag.
        Tap(slot);
        Drag(ViewOf(item), slot);
    }

    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        // Names come in the order of the tree, and empty slots are skipped.
        for (const SlotScript* view : panel.slotContent->GetAllInTree<SlotScript>())
            if (!view->IsEmpty())
                names.push_back(view->MyItemSo()->Name());
        return names;
    }
};

TEST_F(DeviceTest, IsBuiltShootsIsBeatenAndItsCellIsBuiltOnAgain) {
    const std::size_t fieldsBefore = FlowFields();
    ASSERT_TRUE(BuildFromHotBar("MagicDevice0", kCell));
    EXPECT_EQ(FlowFields(), fieldsBefore + 1);
    ASSERT_TRUE(WalkTo({15, 18}));

    // Out of the farmer's reach: whatever hits it has come from the device.
    const Entity enemy = AddZombie({27, 19}, 30);
    ASSERT_TRUE(PassUntil([&] { return gateway.GetData<Hp>(enemy).value < 100'000; }, 3));
    // Confirms that the farmer was too far away to have dealt the damage.
    ASSERT_GT(Distance2D(gateway.GetData<AnimationRenderData>(enemy).wpos, Farmer().WPos()), 8);
    Shoot("device_shoots");

    ASSERT_TRUE(PassUntil([] { return !LogicAt(kCell); }, 30));
    // The zombie would otherwise go on to attack the device that is built next.
    gateway.Remove(enemy);
    EXPECT_EQ(FlowFields(), fieldsBefore);

    ASSERT_TRUE(WalkTo({20, 18}));
    ASSERT_TRUE(BuildFromHotBar("MagicDevice1", kCell));
    Pass(1);
    Shoot("device_rebuilt");
    // The new device must not take over the health of the one that fell in the same cell.
    EXPECT_EQ(DeviceAt(kCell).HpFraction(), 1);
    EXPECT_EQ(FlowFields(), fieldsBefore + 1);
}

TEST_F(DeviceTest, CardsAndFoodGoIntoTheSlotsThatTakeThemAndComeBack) {
    for (const char* card : {"Fireball", "Nova", "Drain"})
        Give(card);
    Give("Bread", 3);
    Give("ManaPotion", 2);
    Place("MagicDevice1", kCell);
    ASSERT_TRUE(InteractWith(kCell));
    ASSERT_TRUE(panel.IsOpen());
    Shoot("device_empty");

    Tap(*panel.passiveCardSlots[0]);
    EXPECT_THAT(Listed(), ElementsAre("Drain"));
    // A passive card dropped on the active slot is refused, so nothing gets registered.
    Drag(ViewOf("Drain"), *panel.activeCardSlot);
    EXPECT_THAT(CardsAt(kCell), IsEmpty());

    Insert("Bread", *panel.hpSlot);
    Insert("ManaPotion", *panel.mpSlot);
    EXPECT_EQ(DeviceAt(kCell).hpSlot.MyCount(), 3);
    EXPECT_EQ(DeviceAt(kCell).mpSlot.MyCount(), 2);

    Insert("Drain", *panel.passiveCardSlots[1]);
    Insert("Fireball", *panel.activeCardSlot);
    EXPECT_THAT(CardsAt(kCell), ElementsAre(Card("Drain"), Card("Fireball")));
    Tap(ViewOf("Nova"));
    EXPECT_EQ(panel.itemDescLabel->Text(), Card("Nova")->GetDesc());
    ShootAtAllSizes("device_filled");

    // Dropping a card on a filled slot swaps them: Nova goes in and Fireball returns to the bag.
    Drag(ViewOf("Nova"), *panel.activeCardSlot);
    EXPECT_THAT(CardsAt(kCell), ElementsAre(Card("Drain"), Card("Nova")));
    EXPECT_EQ(Count("Fireball"), 1);

    Tap(*panel.activeCardSlot);
    EXPECT_EQ(Count("Nova"), 1);
    EXPECT_EQ(panel.activeCardSlot->descLabel->Text(), "");

    FillBag();
    Tap(*panel.passiveCardSlots[1]);
    EXPECT_THAT(CardsAt(kCell), ElementsAre(Card("Drain"))) << "a full bag leaves the card where it is";
}

TEST_F(DeviceTest, ACardStaysRegisteredWhereverACopyOfItIsLeft) {
    Give("Drain", 3);
    Place("MagicDevice0", kCell);
    Place("MagicDevice1", kOtherCell);
    ASSERT_TRUE(InteractWith(kOtherCell));
    Insert("Drain", *panel.passiveCardSlots[0]);

    ASSERT_TRUE(InteractWith(kCell));
    // Of three cards one is in the other device, and the remaining two fill both passive slots
    // here.
    for (CardSlotScript* slot : panel.passiveCardSlots)
        Insert("Drain", *slot);
    // The card is listed once however many copies are inserted, so taking out the first must not
    // unregister it while the second remains.
    Tap(*panel.passiveCardSlots[0]);
    EXPECT_THAT(CardsAt(kCell), ElementsAre(Card("Drain")));
    Tap(*panel.passiveCardSlots[1]);
    EXPECT_THAT(CardsAt(kCell), IsEmpty());
    EXPECT_THAT(CardsAt(kOtherCell), ElementsAre(Card("Drain")));
}

TEST_F(DeviceTest, EachDeviceKeepsItsOwnUseRates) {
    Place("MagicDevice0", kCell);
    Place("MagicDevice1", kOtherCell);
    // Times 100, 0.53f comes out just under 53, so cutting off the fraction would show 52.
    DeviceAt(kOtherCell).hpUseRateValue = 0.53f;

    ASSERT_TRUE(InteractWith(kCell));
    Slider& slider = panel.hpSliderText->slider;
    Drag(slider, Spot(slider).position + float2(300, 0));
    // Both devices share one slider. Loading the second device's rate into it must not write that
    // rate back to the first, which keeps the 1 from the drag.
    ASSERT_TRUE(InteractWith(kOtherCell));
    EXPECT_EQ(slider.Value(), 53);
    EXPECT_EQ(DeviceAt(kCell).hpUseRateValue, 1);
    EXPECT_EQ(DeviceAt(kCell).mpUseRateValue, 0.5f);
}

TEST_F(DeviceTest, ThePanelFollowsTheFightAndClosesWithItsDevice) {
    Give("Fireball", 2);
    Place("MagicDevice0", kOtherCell);
    Place("MagicDevice0", kCell);
    // kCell is filled last, so the shared card has most recently been given to the device that is
    // about to fall.
    for (const int2 cell : {kOtherCell, kCell}) {
        ASSERT_TRUE(InteractWith(cell));
        Insert("Fireball", *panel.activeCardSlot);
    }

    const Entity entity = DeviceAt(kCell).entity;
    gateway.SetData(entity, Hp{20});
    // The health is set on the entity and needs frames to reach the panel.
    Step(2);
    EXPECT_EQ(panel.hpBar->bar.Fraction(), 20 / DeviceAt(kCell).GetStatGroup().GetValue(StatEnum::MaxHp));
    EXPECT_THAT(DeviceAt(kCell).GetTileInfo(), HasSubstr("<color=#DBCBAB>生命</color> 20\n"));

    gateway.SetData(entity, Hp{0});
    Step(3);
    EXPECT_FALSE(panel.IsOpen());
    // The card object has a single parent, which must pass to the surviving device instead of
    // pointing at the destroyed one.
    EXPECT_EQ(Card("Fireball")->parent.Get(), &DeviceAt(kOtherCell)) << "the card acts for the one that is left";
}

TEST_F(DeviceTest, ADeviceWithoutManaShowsAnEmptyBar) {
    Place("MagicDevice0", kCell);
    DeviceAt(kCell).GetStatGroup().SetValue(StatEnum::MaxMp, 0);
    ASSERT_TRUE(InteractWith(kCell));
    // Dividing 0 by 0 would give NaN, which compares unequal to 0.
    EXPECT_EQ(panel.mpBar->bar.Fraction(), 0);
}

TEST_F(DeviceTest, TileAndEntityNeverOutliveEachOther) {
    const std::size_t fieldsBefore = FlowFields();
    Place("MagicDevice0", kCell);
    Place("MagicDevice0", kOtherCell);
    const std::size_t lightsBefore = Stage::Get().FindAll<Light2D>().size();
    // Read while the tile still exists, as DeviceAt cannot find it afterwards.
    const Entity withoutTile = DeviceAt(kOtherCell).entity;

    // One device is removed through its entity and the other through its tile. After a step both
    // halves of each must be gone.
    gateway.Remove(DeviceAt(kCell).entity);
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, kOtherCell);
    Step();
    EXPECT_EQ(LogicAt(kCell), nullptr);
    EXPECT_FALSE(gateway.HasComponent<Hp>(withoutTile));
    EXPECT_EQ(Stage::Get().FindAll<Light2D>().size(), lightsBefore - 2) << "each takes its light with it";
    EXPECT_EQ(FlowFields(), fieldsBefore);
}

TEST_F(DeviceTest, AutoUseEatsOnlyBelowTheUseRate) {
    Place("MagicDevice0", kCell);
    MagicDeviceLogic& device = DeviceAt(kCell);
    device.hpSlot.AddItems({&ItemNamed("Bread"), 5});
    device.mpSlot.AddItems({&ItemNamed("ManaPotion"), 5});
    // At 60 percent health all five loaves stay, at 40 percent one is eaten and four are left.
    for (const auto& [health, left] : {std::pair{0.6f, 5}, {0.4f, 4}}) {
        device.GetStatGroup().SetValue(StatEnum::Hp, health * device.GetStatGroup().GetValue(StatEnum::MaxHp));
        device.AutoUse();
        EXPECT_EQ(device.hpSlot.MyCount(), left);
    }
    // The potions stay untouched in both rounds, since only health was lowered.
    EXPECT_EQ(device.mpSlot.MyCount(), 5);
}

} // namespace
} // namespace Testing

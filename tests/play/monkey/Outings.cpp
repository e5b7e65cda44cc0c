/*
 * Prepares each outing of the monkey and afterwards leads the game back to normal play. Restock
 * and SetOut take their choices from the Dice they are given; ReturnToPlay draws nothing and works
 * through the same taps and keys as a player. The helpers share the running Session and its
 * singletons, so a session must exist before a call. A step of the way back that does not work
 * ends in Require, which throws.
 */
#include "play/monkey/Outings.h"

#include "game/items/EnemyInfoSO.h"
#include "game/map/MyMap.h"
#include "game/scenes/Fixtures.h"
#include "game/shell/GameManager.h"
#include "game/shell/InputManager.h"
#include "game/ui/DragObject.h"
#include "support/BagHands.h"
#include "support/Gateway.h"

#include <span>

namespace Testing {
namespace {

struct Site {
    std::string_view building;
    int2 origin;
    /// From the origin to the cell that answers.
    int2 door{};
};

// The third value is the door offset, left at zero where the origin itself answers. For the
// Pasture it is (1, 0), so its door is (30, 25).
constexpr Site kSites[] = {{"Furnace", {14, 20}},      {"Workbench", {16, 20}}, {"Box", {17, 21}},
                           {"MainBox", {23, 20}},      {"Trough", {13, 17}},    {"MagicDevice0", {18, 16}},
                           {"MagicDevice1", {19, 16}}, {"Tree", {15, 17}},      {"Pasture", {29, 25}, {1, 0}}};

/// By folder, so that the few kinds of card or animal turn up as often as the many kinds of equipment.
constexpr std::string_view kShelves[] = {"SO/Animal/",      "SO/Architectures/", "SO/Items/",      "SO/Items/Buff/",
                                         "SO/Items/Equip/", "SO/Items/Food/",    "SO/Items/Mine/", "SO/Items/Seeds/"};
constexpr std::string_view kStaples[] = {"Wood", "Stone", "Coal", "CopperOre", "UpgradeStone"};
constexpr std::string_view kBuildable[] = {"Wall", "CropBed", "CarrotSeed", "Trough", "House", "MagicDevice0"};

ItemSO& AnyItem(Dice& dice) {
    static std::map<std::string, std::vector<std::string>, std::less<>> shelves;
    // Filled on the first call only. The key is the folder with its trailing slash, so it matches
    // the entries of kShelves. The map outlives a single game and therefore keeps names, which
    // ItemNamed looks up again on each call.
    if (shelves.empty())
        for (const ItemSO* item : AssetStore::Get().LoadLabel<ItemSO>("SO"))
            shelves[item->Key().substr(0, item->Key().rfind('/') + 1)].push_back(item->Name());
    if (dice.Chance(0.2f))
        return Session::ItemNamed(dice.OneOf(kStaples));
    // First a folder, then an item in it. Each folder in kShelves has to hold at least one loaded
    // item, because the result of find is dereferenced directly.
    return Session::ItemNamed(dice.OneOf(shelves.find(dice.OneOf(kShelves))->second));
}

// The amount is capped at the item's stackSize, so a caller can pass the largest int to ask for a
// full stack. With a stackSize of 64, a roll of 120 gives 64.
void Put(Slot& slot, ItemSO& item, int amount) {
    slot.MyItems().itemSO = &item;
    slot.MyItems().SetAmount(std::min(amount, item.stackSize));
}

// Clears the cell first, so that the farmer is not put inside an obstacle. The direction is set
// upwards, which is towards the door when Visit calls this, and then to zero, so that no steering
// is left over while the three frames run.
void StandAt(int2 cell) {
    MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, cell);
    MyPlayer& farmer = Session::Farmer();
    farmer.SetWPos(Utils::CellToWorld(cell));
    farmer.SetDirection({0, 1});
    farmer.SetDirection({});
    Step(3);
}

void TapIfThere(std::string_view name) {
    if (const SceneObject* widget = FindReachable(name))
        Tap(*widget);
}

void Visit(const Site& site) {
    const int2 door = site.origin + site.door;
    // Builds only when nothing with logic answers at the door, so a building from an earlier
    // outing is used again. The check looks at the door, while Place takes the origin.
    if (const MyTiled* tile = MapData::Get(MapLayerEnum::Obstacle, door); !tile || !tile->logic)
        Session::Place(site.building, site.origin);
    // The cell below the door: for the Furnace at (14, 20) the farmer stands at (14, 19).
    StandAt(door - int2(0, 1));
    TapIfThere("icon_hand");
}

void SendBruteTo(int2 cell) {
    AnimBufferManager& gateway = Gateway();
    gateway.AddEnemy(LoadRes::Load<EnemyInfoSO>("SO/Enemies/Zombie.asset"), Utils::CellToWorld(cell), 8);
}

// Any input state other than the normal one counts as building.
bool IsBuilding() {
    return InputManager::Instance()->CurrentState() != &InputManager::Instance()->normalState;
}

// Tapping a hot bar slot that holds a building is also how SetOut enters build mode. The state is
// read again before each tap, so the tapping stops as soon as the mode is left.
void LeaveBuildMode() {
    for (const HotSlotScript* view : Locate<HotInventory>()->Views())
        if (IsBuilding() && !view->IsEmpty() && dynamic_cast<const ArchitectureSO*>(view->MyItemSo()))
            Tap(*view);
}

/// False when there is none to tap.
bool TapCloseButtons() {
    bool tapped = false;
    for (const Element* element : Stage::Get().FindAll<Element>()) {
        // The raycast comes right before the tap, so a close button that lies under another panel
        // is passed over. ReturnToPlay calls again to reach the next layer.
        if (const SceneObject& object = element->Object();
            object.name == "close" && Canvas::Raycast(Spot(object).position) == &object) {
            Tap(object);
            tapped = true;
        }
    }
    return tapped;
}

// Movement is read while the key is still down. The last frame lets the release take effect, so
// that the next key is tried without this one. ReturnToPlay tries S and then W, so an obstacle on
// one side alone is not taken for disobedience.
bool Obeys(const char* key) {
    Send::KeyDown(key);
    Step(3);
    const bool walks = Session::Farmer().IsMoving();
    Send::KeyUp(key);
    Step();
    return walks;
}

// Death excuses every complaint, since a dead farmer cannot be brought back to play; PlayGame ends
// the game in that case.
void Require(bool condition, std::string_view complaint) {
    if (!condition && !Session::Farmer().IsDeath())
        throw Error("there is no way back to play: {}", complaint);
}

} // namespace

void Restock(Dice& dice) {
    // One time in five every slot is filled to its stack size: a used slot keeps its item and an
    // empty one gets a random item. Otherwise each slot has an even chance of being replaced, with
    // at most 3 or at most 120 pieces.
    const bool toTheBrim = dice.Chance(0.2f);
    for (Slot& slot : PlayerBag().MySlots()) {
        if (toTheBrim)
            Put(slot, slot.IsEmpty() ? AnyItem(dice) : *slot.MyItemSo(), std::numeric_limits<int>::max());
        else if (dice.Chance(0.5f))
            Put(slot, AnyItem(dice), dice.Between(0, dice.Chance(0.5f) ? 3 : 120));
    }
}

void SetOut(Dice& dice) {
    // In about one outing of a hundred, damage of one less than the Hp value and an enemy at the
    // farmer's own cell bring death within reach.
    if (MyPlayer& farmer = Session::Farmer(); dice.Chance(0.01f)) {
        farmer.Damage(farmer.GetStatGroup().GetValue(StatEnum::Hp) - 1);
        SendBruteTo(farmer.CurrentCell());
    }
    // The bounds are cumulative: 65 in 100 visit a building, 15 open the bag, 15 start to build
    // and 5 stand on a portal. A roll of 80 still opens the bag, and 81 builds.
    const int roll = dice.Between(1, 100);
    if (roll <= 65) {
        const Site& site = dice.OneOf(kSites);
        Visit(site);
        // The enemy is sent to the row above the origin, while the farmer stands in the row below
        // the door.
        if (dice.Chance(0.15f))
            SendBruteTo(site.origin + int2(0, 1));
    } else if (roll <= 80) {
        TapIfThere("icon_bag");
    } else if (roll <= 95) {
        Put(*HotView(0).MySlot(), Session::ItemNamed(dice.OneOf(kBuildable)), dice.Between(1, 12));
        Tap(HotView(0));
    } else {
        StandAt(dice.Chance(0.5f) ? Places::kHomePortal : Places::kMeadowPortal);
    }
}

// The order matters. The curtain blocks raycasts, so taps reach nothing until it has lifted; build
// mode is left next, then the panels are closed, and only then is the state checked.
void ReturnToPlay() {
    MyPlayer& farmer = Session::Farmer();
    const auto isCurtained = [] { return Stage::Get().FindByName("Fader")->GetAllInTree<Group>()[0]->blocksRaycasts; };
    Require(Session::PassUntil([&] { return !isCurtained(); }, 3), "the curtain stays down");
    LeaveBuildMode();
    Require(!IsBuilding(), "build mode cannot be left");
    // Each pass closes the buttons in reach, which can uncover others. The loop ends when a pass
    // taps nothing, after ten passes, or when the farmer dies.
    for (int layer = 0; layer < 10 && !farmer.IsDeath() && TapCloseButtons(); ++layer) {
    }
    if (isCurtained()) // the pause was all that kept the farmer from a portal
        return ReturnToPlay();

    // Panels without a Group and those flagged "interactable" are exempt from having to be closed.
    for (const UIBase* panel : Stage::Get().FindAll<UIBase>())
        if (panel->Object().Get<Group>() && panel->flag != "interactable")
            Require(!panel->IsOpen(), panel->flag + " stays open");
    Require(!GameManager::Instance()->IsPause() && Time::Scale() == 1, "the game stays paused");
    Require(!DragObject::Instance()->image.IsEnabled(), "an icon stays in the air");
    Require(!InputManager::Instance()->IsMouseDown(), "the map stays pressed");

    Step(2);
    Require(!farmer.IsMoving(), "the farmer walks on");
    // Steering towards what the farmer is gathering does not end the gathering.
    Require(Obeys("S") || Obeys("W"), "the farmer does not obey");
}

} // namespace Testing

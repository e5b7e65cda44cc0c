/*
 * Checks a running game in two ways. CheckUnitsKept counts the units of each item before and after
 * a handling and throws if they differ without a trade or an expected meal. CheckState holds the
 * slots, stats, cards, coins and position of one moment against the rules. Both work from the
 * lists of slots, devices and pastures that Survey gathers, which are kept until a tile is added
 * or removed.
 */
#include "play/monkey/Audit.h"

#include "engine/canvas/Button.h"
#include "game/features/bag/BagUI.h"
#include "game/features/bag/HotInventory.h"
#include "game/features/devices/MagicDeviceLogic.h"
#include "game/features/furnace/FurnaceLogic.h"
#include "game/features/pasture/PastureLogic.h"
#include "game/features/skills/BufferManager.h"
#include "game/features/storage/BoxLogic.h"
#include "game/items/EquipSO.h"
#include "game/items/FoodSO.h"
#include "game/services/EventHandler.h"
#include "game/services/Settings.h"
#include "game/shell/GameManager.h"
#include "support/Gateway.h"

#include <set>

namespace Testing {
namespace {

/// The buttons without a name are an item's own actions, such as eating it.
constexpr std::string_view kTradingButtons[] = {"",         "出售一个", "全部出售", "购买", "建造",
                                                "开始打造", "开始分解", "开始强化", "屠宰"};

} // namespace

Audit::Audit() {
    // Only buttons that exist by now are heard. A press on one pardons every change in the
    // handling under way.
    for (Button* button : Stage::Get().FindAll<Button>())
        if (std::ranges::count(kTradingButtons, button->Object().name) > 0)
            subscriptions_.push_back(button->clicked.Subscribe([this] { traded_ = true; }));
    // The lists hold pointers into the buildings' logic, so a change of the map makes them stale.
    for (auto* mapChanged : {&EventHandler::AddTileEvent, &EventHandler::RemoveTileEvent})
        subscriptions_.push_back(mapChanged->Subscribe([this](const MyTiled&) { surveyed_ = false; }));
}

void Audit::CheckUnitsKept(const std::function<void()>& handling) {
    traded_ = false;
    // Units are taken off before and put on after: 12 wood that become 11 leave -1, and a mere
    // move leaves 0.
    AddToBalance(-1);
    handling();
    AddToBalance(+1);
    for (auto& [item, gain] : balance_) {
        // A meal excuses a loss of food but not a gain, and only in the one handling for which it
        // was expected.
        const bool eaten = mayEat_ && gain < 0 && dynamic_cast<const FoodSO*>(item);
        if (gain != 0 && !traded_ && !eaten)
            throw Error("moving stacks about changed the number of {} by {:+}", item->Name(), gain);
        // The entries outlast the call, so each must be back at 0 for the next count.
        gain = 0;
    }
    mayEat_ = false;
}

void Audit::CheckState() {
    Survey();
    CheckStacks();
    CheckBonuses();
    CheckCards();
    const MyPlayer& farmer = Session::Farmer();
    if (farmer.GetCoin() < 0)
        throw Error("the wallet holds {}", farmer.GetCoin());
    if (const int2 cell = farmer.CurrentCell(); !MapData::CheckPos(cell) || MapData::IsWater(cell))
        throw Error("the farmer is off the land, at {}, {}", cell.x, cell.y);
}

void Audit::Survey() {
    if (std::exchange(surveyed_, true))
        return;
    slots_ = furnaceOutputs_ = {};
    devices_ = {};
    pastures_ = {};
    const auto addAll = [this](const std::deque<Slot>& slots) {
        for (const Slot& slot : slots)
            slots_.push_back(&slot);
    };
    addAll(PlayerBag().MySlots());
    addAll(Locate<HotInventory>()->GetMyInventory().MySlots());
    for (const EquipSlotScript* view : Session::Panel<BagUI>().equipSlotScripts)
        slots_.push_back(view->MySlot());

    // Cells are numbered row by row: in a map 100 wide, 205 is the cell 5, 2.
    for (int i = 0; i < Settings::mapSize.x * Settings::mapSize.y; ++i) {
        ILogicBase* logic = Session::LogicAt({i % Settings::mapSize.x, i / Settings::mapSize.x});
        if (auto* storage = dynamic_cast<StorageLogic*>(logic)) {
            addAll(storage->Inventory().MySlots());
        } else if (const auto* furnace = dynamic_cast<FurnaceLogic*>(logic)) {
            slots_.insert(slots_.end(), {&furnace->fuel, &furnace->doneItem});
            // Listed apart as well, since CheckStacks lets these outputs exceed the stack size.
            furnaceOutputs_.push_back(&furnace->doneItem);
        } else if (const auto* device = dynamic_cast<MagicDeviceLogic*>(logic)) {
            slots_.insert(slots_.end(), {&device->hpSlot, &device->mpSlot, &device->activeCardSlot});
            addAll(device->passiveCardSlots);
            devices_.push_back(device);
        } else if (const auto* pasture = dynamic_cast<PastureLogic*>(logic)) {
            addAll(pasture->foodInventory.MySlots());
            addAll(pasture->coproductInventory.MySlots());
            pastures_.push_back(pasture);
        }
    }
}

// Surveying here lets the second count take in a building that the handling has just added or
// removed.
void Audit::AddToBalance(int sign) {
    Survey();
    for (const Slot* slot : slots_)
        if (!slot->IsEmpty())
            balance_[slot->MyItemSo()] += sign * slot->MyCount();
    // An animal counts as one unit of its item, so moving it from a slot into a pasture keeps the
    // sum.
    for (const PastureLogic* pasture : pastures_)
        for (int place = 0; place < PastureLogic::MAX_COUNT; ++place)
            if (const AnimalLogic* animal = pasture->AnimalAt(place))
                balance_[animal->so] += sign;
}

void Audit::CheckStacks() const {
    for (const Slot* slot : slots_) {
        // With no item the limit is 0, so a count without an item is an error too, except in a
        // furnace output.
        const int most = slot->MyItemSo() ? slot->MyItemSo()->stackSize : 0;
        if (slot->MyCount() < 0 || (slot->MyCount() > most && std::ranges::count(furnaceOutputs_, slot) == 0))
            throw Error("a slot holds {}", slot->MyItems().ToString());
    }
}

// Equipment adds to the bases, which the shop's boosts leave alone.
void Audit::CheckBonuses() const {
    // Starts from the stats copied at construction, so that each check adds the modifiers of what
    // is worn now just once.
    StatGroup expected = bareStats_;
    for (const EquipSlotScript* view : Session::Panel<BagUI>().equipSlotScripts) {
        if (view->IsEmpty())
            continue;
        if (!view->Accepts(*view->MyItemSo()))
            throw Error("{} is worn in the wrong place", view->MyItemSo()->Name());
        for (const MyStat& modifier : dynamic_cast<EquipSO&>(*view->MyItemSo()).modifiers.GetAll())
            expected.AddValue(modifier);
    }
    const StatGroup& stats = Session::Farmer().GetStatGroup();
    for (const MyStat& stat : expected.GetAll())
        if (const float base = stats.GetStat(stat.type).BaseValue(); std::abs(base - stat.BaseValue()) > 0.01f)
            throw Error("stat {} is {}, but what is worn makes it {}", int(stat.type), base, stat.BaseValue());

    const AnimBufferManager& gateway = Gateway();
    // Without a player entity there is nothing to compare. The stat is cut to a whole number
    // first, so 7.8 has to match 7.
    if (const Entity body = gateway.MainPlayer();
        body && gateway.GetData<Atk>(body).value != int(stats.GetValue(StatEnum::Atk)))
        throw Error("the farmer's shots do not have the farmer's attack");
}

void Audit::CheckCards() const {
    for (const MagicDeviceLogic* device : devices_) {
        // Sets compare kinds alone: the same card in two slots counts once, and order does not
        // matter.
        std::set<const ItemSO*> slotted;
        const auto add = [&](const Slot& slot) {
            if (!slot.IsEmpty())
                slotted.insert(slot.MyItemSo());
        };
        add(device->activeCardSlot);
        std::ranges::for_each(device->passiveCardSlots, add);
        const std::vector<SkillBuffSO*> cards = BufferManager::Instance()->CardsOf(*device);
        if (slotted != std::set<const ItemSO*>(cards.begin(), cards.end()))
            throw Error("a device holds {} kinds of card and carries {}", slotted.size(), cards.size());
    }
}

} // namespace Testing

/*
 * Plays out single chores through taps, drags and wheel turns, then reads the game's state to
 * learn what came of them. Those done at a station start with Visit, which goes up to it and waits
 * for a reading pause; then the entry or offer is tapped and the window closed. Bag chores open
 * the bag by its icon instead. Build and Eat each have a hot bar slot of their own, so that
 * neither disturbs the other.
 */
#include "play/bot/Chores.h"

#include "game/features/farming/PlantLogic.h"
#include "game/features/furnace/AutoCraftUI.h"
#include "game/features/shop/ShopUI.h"
#include "game/features/workbench/DuanZaoUI.h"
#include "game/items/FoodSO.h"
#include "game/map/SpawnResourceSettingSO.h"
#include "support/BagHands.h"

namespace Testing::Chores {
namespace {

constexpr int kBuildSlot = 0, kFoodSlot = 1;
/// A person needs time to find the way round a window, and the sun does not wait.
constexpr float kReadingSeconds = 2;
constexpr float kPickupSeconds = 1;

void Visit(std::string_view picture) {
    if (!Session::InteractWith(Session::Nearest(picture).value()))
        throw Error("there is no way to the {}", picture);
    Session::Pass(kReadingSeconds);
}

/// Turns the wheel until the entry of the list can be tapped.
void Choose(const SceneObject& list, const Component& entry) {
    const auto inView = [&] {
        const SceneObject* hit = Canvas::Raycast(Spot(entry).position);
        return hit == &entry.Object();
    };
    const float2 window = Spot(*list.Parent()).position;
    Send::MouseMove(window);
    // PassUntil calls this repeatedly: each call looks afresh and turns at most one notch. An
    // entry at y 500 in a window at y 300 gives +1, one at y 100 gives -1.
    const auto scroll = [&] {
        if (inView())
            return true;
        Send::Wheel(Spot(entry).position.y > window.y ? 1 : -1);
        return false;
    };
    if (!Session::PassUntil(scroll, 2))
        throw Error("an entry of \"{}\" cannot be scrolled into view", list.name);
    Tap(entry);
}

// Some slot in the bag window must have the piece's type, since the search result is dereferenced
// at once.
EquipSlotScript& PlaceFor(const EquipSO& piece) {
    return **std::ranges::find(Session::Panel<BagUI>().equipSlotScripts, piece.equipSlotType,
                               &EquipSlotScript::equipSlotType);
}

} // namespace

bool Gather(const ItemSO& material) {
    const auto distance = [](int2 cell) { return Distance2D(cell, Session::Farmer().WPos()); };
    // One candidate for each spawner of the material that has its picture on the map; the closest
    // to the farmer is then taken.
    std::vector<int2> cells;
    for (const auto& spawner : LoadRes::Load<SpawnResourceSettingSO>("Config/Resources.asset").spawnDatas)
        if (spawner.resSO->spawnbResource.itemSO == &material)
            if (const auto cell = Session::Nearest(spawner.resSO->buildShowConfig.front().sprite))
                cells.push_back(*cell);
    if (cells.empty() || !Session::InteractWith(std::ranges::min(cells, {}, distance)))
        return false;

    // Success means that this count rose: up to 10 seconds to finish with the target, then 3 for
    // the loot to arrive.
    const int before = Held(material);
    Session::PassUntil([] { return !Session::Farmer().gatherTarget; }, 10);
    return Session::PassUntil([&] { return Held(material) > before; }, 3);
}

void Smelt(const ItemSO& bar, int amount) {
    const AutoCraftUI& window = Session::Panel<AutoCraftUI>();
    Visit("furnace");
    for (const RecipeLockSlot* entry : window.recipeContent->GetAllInTree<RecipeLockSlot>())
        if (entry->lockItem.so == &bar)
            Choose(*window.recipeContent, *entry);
    Drag(ViewOf("Wood"), *window.fuelSlot);
    TapOn("开始熔炼");
    // The limit allows one craft time more than the bars need: 3 bars at 5 seconds each get 20.
    // When it runs out, the slots are tapped all the same.
    Session::PassUntil([&] { return window.mergeSlot->MyCount() >= amount; }, bar.recipe.craftTime * float(amount + 1));
    Tap(*window.mergeSlot);
    Tap(*window.fuelSlot);
    TapOn("close");
}

void Forge(const ItemSO& product) {
    const SceneObject& list = *Locate<DuanZaoUI>()->itemContent;
    Visit("workbench");
    for (const CraftItemNode* entry : list.GetAllInTree<CraftItemNode>())
        if (entry->Object().IsActive() && entry->so == &product)
            Choose(list, *entry);
    TapOn("开始打造");
    TapOn("close");
}

void Equip(const EquipSO& piece) {
    TapOn("icon_bag");
    Drag(ViewOf(piece.Name()), PlaceFor(piece));
    TapOn("close");
}

bool IsWorn(const EquipSO& piece) {
    return !PlaceFor(piece).IsEmpty() && PlaceFor(piece).MyItemSo() == &piece;
}

void Build(const ItemSO& building, std::span<const int2> cells) {
    const HotSlotScript& stack = MoveToHotBar(building.Name(), kBuildSlot);
    Session::Pass(kReadingSeconds);
    Tap(stack);
    for (const int2 cell : cells) {
        Tap(Session::ScreenOf(cell));
        TapOn("建造");
        if (stack.IsEmpty())
            return;
    }
    Tap(stack);

    TapOn("icon_bag");
    // What is left goes to the first empty bag slot, of which there must be one, and so frees the
    // building slot.
    Drag(stack, ViewOf(*std::ranges::find_if(PlayerBag().MySlots(), &Slot::IsEmpty)));
    TapOn("close");
}

bool Harvest(int2 bed) {
    const auto* plant = dynamic_cast<PlantLogic*>(Session::LogicAt(bed));
    if (!plant || !plant->IsRipen() || !Session::InteractWith(bed))
        return false;
    Session::Pass(kPickupSeconds);
    // A plant that is still there after the pause gives false.
    return !Session::LogicAt(bed);
}

bool Eat() {
    // The bag is searched only once the food slot has run out, for the item that restores the
    // most. A best worth of 0 means that nothing heals.
    if (HotView(kFoodSlot).IsEmpty()) {
        const auto worth = [](const Slot& slot) { return slot.IsEmpty() ? 0 : Nourishment(slot.MyItemSo()); };
        const Slot& best = *std::ranges::max_element(PlayerBag().MySlots(), {}, worth);
        if (worth(best) == 0)
            return false;
        MoveToHotBar(best.MyItemSo()->Name(), kFoodSlot);
    }
    Tap(HotView(kFoodSlot));
    return true;
}

void SellAll(const ItemSO& item) {
    TapOn("icon_bag");
    Tap(ViewOf(item.Name()));
    TapOn("全部出售");
    TapOn("close");
}

int Shop(const std::function<bool(const IShopProp&)>& wanted, int rerolls) {
    const ShopUI& shop = Session::Panel<ShopUI>();
    Visit("main_box");
    int bought = 0;
    while (true) {
        for (const ShopItem* card : shop.shopItems) {
            if (card->IsLive() && wanted(*card->Offer())) {
                Tap(*card->buyButton);
                // A card that is still live after the tap was not bought and adds 0.
                bought += !card->IsLive();
            }
        }
        // With 2 rerolls the offers are seen up to three times, as the count goes 2, 1, 0. A
        // purchase ends the loop sooner.
        if (bought > 0 || rerolls-- == 0)
            break;
        Tap(*shop.rollButton);
        Session::Pass(kReadingSeconds);
    }
    TapOn("close");
    return bought;
}

int Held(const ItemSO& item) {
    return Session::Count(item.Name());
}

// Anything but food gives 0, and so does null, which the cast passes through.
float Nourishment(const ItemSO* item) {
    if (const auto* food = dynamic_cast<const FoodSO*>(item))
        for (const MyStat& stat : food->restoreStats)
            if (stat.type == StatEnum::Hp)
                return stat.Value();
    return 0;
}

} // namespace Testing::Chores

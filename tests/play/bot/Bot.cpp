/*
 * Plays the game day by day as a simple player would, led by a list of habits. LiveADay sets the
 * order: deal with enemies left from the night, collect loot, shop, tend the garden, work through
 * the wishes, then guard the post until dawn. A wish is met by stocking its ingredients, which may
 * mean smelting and gathering, then forging it and wearing or building the result. The deeds are
 * counted from what can be seen afterwards, such as coins gained or a device standing, not from
 * the attempt. Work by day gives way when night is near.
 */
#include "play/bot/Bot.h"

#include "game/items/ItemKinds.h"
#include "game/map/BuildingKinds.h"
#include "game/shell/TimeManager.h"
#include "play/bot/Chronicle.h"

#include <limits>

namespace Testing {
namespace {

using namespace Chores;

constexpr int2 kPost{20, 17}, kGardenGate{15, 16};
// Filled in this order, as Vacant keeps it. Each cell lies within three columns and two rows of
// the post.
constexpr int2 kEmplacements[] = {{18, 17}, {22, 17}, {20, 15}, {20, 19}, {18, 15}, {22, 19},
                                  {22, 15}, {18, 19}, {17, 16}, {23, 16}, {17, 18}, {23, 18}};
/// Round the edge of the devices' range, where the loot falls.
constexpr int2 kMorningWalk[] = {{19, 11}, {26, 14}, {26, 21}, {20, 24}};
constexpr int2 kBeds[] = {{14, 15}, {13, 15}, {12, 15}, {12, 14}, {13, 14}, {14, 14}};
constexpr const char* kJunk[] = {"Gel", "BatWing", "UpgradeStone", "Wheat", "Pumpkin", "WoodSword", "CopperSword"};

constexpr int kSecondsToGetHome = 8;
constexpr int kSeedMoney = 40;
constexpr int kSafeCrowd = 5, kWorthAWalk = 40;
constexpr float kEatBelow = 0.7f;

// True when fewer than 8 seconds are left before nightfall. The loops that gather and fulfil
// wishes ask again on each round, so they break off in time to get home.
bool IsLate() {
    return TimeManager::Instance()->GetNightArrivalTime() < kSecondsToGetHome;
}

std::vector<int2> Vacant(std::span<const int2> cells) {
    std::vector<int2> vacant(cells.begin(), cells.end());
    std::erase_if(vacant, [](int2 cell) { return !MapData::IsEmptyTiled(MapLayerEnum::Obstacle, cell); });
    return vacant;
}

// Returns the first item of the wanted kind, or null. The cast also gives null for a slot that has
// no item.
template <class Kind>
const Kind* FirstInBag() {
    for (const Slot& slot : PlayerBag().MySlots())
        if (const auto* item = dynamic_cast<const Kind*>(slot.MyItemSo()); item && !slot.IsEmpty())
            return item;
    return nullptr;
}

} // namespace

// Each mention of a device is a wish for one more, and the order is the order of work. With the
// largest int as the number of meals, health alone decides when to buy food.
Bot::Habits Bot::Builder() {
    Habits habits{.keepsAFarm = true, .mealsADay = std::numeric_limits<int>::max()};
    for (const std::string_view item :
         {"MagicDevice0", "WoodSword", "MagicDevice0", "WoodShield", "CopperSword", "MagicDevice0", "MagicDevice0",
          "BoneNecklace", "IronSword", "MagicDevice0", "MagicDevice0", "IronHelm", "MagicDevice0", "IronShield",
          "MagicDevice0", "MagicDevice0", "MagicDevice0", "MagicDevice0"})
        habits.wishes.push_back({item});
    return habits;
}

// Wishes have to be listed by rising day, because LiveADay stops at the first one that is not yet
// due. This plan comes to one device on each of the 8 days, and a sword from day 2.
Bot::Habits Bot::Newcomer() {
    constexpr int kDaysPlanned = 8;
    Habits habits{.wishes = {{"MagicDevice0", 1}, {"CopperSword", 2}}, .mealsADay = 1};
    for (int day = 2; day <= kDaysPlanned; ++day)
        habits.wishes.push_back({"MagicDevice0", day});
    return habits;
}

void Bot::LiveADay() {
    const TimeManager& clock = *TimeManager::Instance();
    ++day_;
    try {
        StandGuardWhile([] { return EnemiesInView() > kSafeCrowd; });
        if (LootOnTheGround() > kWorthAWalk)
            std::ranges::for_each(kMorningWalk, Session::WalkTo);
        if (habits_.keepsAFarm || (habits_.mealsADay > 0 && Health() < kEatBelow))
            GoShopping();
        if (habits_.keepsAFarm)
            TendTheBeds();
        auto& wishes = habits_.wishes;
        // A wish that cannot be met is passed over and kept for the next day, so it does not hold
        // up those behind it. A fulfilled one is erased, and erase returns the next position.
        for (auto wish = wishes.begin(); wish != wishes.end() && wish->day <= day_ && !IsLate();)
            wish = Fulfil(Session::ItemNamed(wish->item)) ? wishes.erase(wish) : wish + 1;
        if (habits_.keepsAFarm)
            SellJunk();
        // The first call waits out the rest of the day and the second the night. Both are needed,
        // since the second would return at once by daylight.
        StandGuardWhile([&] { return !clock.IsNight(); });
        StandGuardWhile([&] { return clock.IsNight(); });
    } catch (const Error&) {
        if (!Session::Farmer().IsDeath()) // the death screen puts every button out of reach
            throw;
    }
}

void Bot::SellJunk() {
    for (const char* junk : kJunk) {
        if (const int coins = Session::Farmer().GetCoin(); Session::Count(junk) > 0) {
            SellAll(Session::ItemNamed(junk));
            // Counts the kinds of junk whose sale brought in coins, not the pieces sold.
            deeds.sold += Session::Farmer().GetCoin() > coins;
        }
    }
}

void Bot::GoShopping() {
    int meals = habits_.mealsADay;
    const auto wanted = [&](const IShopProp& offer) {
        const ItemSO* item = offer.item.itemSO;
        // Health is tested first, so an offer seen in good health uses up no meal. With one meal a
        // day the first food is taken and the second refused.
        if (Nourishment(item) > 0)
            return Health() < kEatBelow && meals-- > 0;
        if (!habits_.keepsAFarm)
            return false;
        if (dynamic_cast<const PlantSO*>(item))
            return !FirstInBag<PlantSO>();
        if (const auto* boost = dynamic_cast<const StatItemSO*>(item))
            return boost->stat.type != StatEnum::Speed && Session::Farmer().GetCoin() >= offer.price + kSeedMoney;
        return false;
    };
    deeds.bought += Shop(wanted, habits_.keepsAFarm && !FirstInBag<PlantSO>() ? 2 : 0);
}

void Bot::TendTheBeds() {
    // Harvest is called for its effect on each bed as well as for the count. It comes first so
    // that emptied beds are found vacant and sown in the same visit.
    deeds.harvested += int(std::ranges::count_if(kBeds, Harvest));
    if (const PlantSO* seeds = FirstInBag<PlantSO>(); seeds && !Vacant(kBeds).empty() && Session::WalkTo(kGardenGate))
        Build(*seeds, Vacant(kBeds));
}

// Returns false when an ingredient cannot be had, which keeps the wish. Once forging has been
// tried it returns true, even if there is no vacant spot to build on.
bool Bot::Fulfil(const ItemSO& wish) {
    // Smelting burns wood, and so may undo what was stocked before it.
    while (!wish.recipe.IsCollect(1))
        for (const ItemBlock& part : wish.recipe.recipeitems)
            if (!Stock(*part.itemSO, part.Amount()))
                return false;
    Forge(wish);
    deeds.forged += Held(wish) > 0;

    if (const auto* piece = dynamic_cast<const EquipSO*>(&wish)) {
        Equip(*piece);
        deeds.equipped += IsWorn(*piece);
    } else if (const std::vector<int2> spots = Vacant(kEmplacements); !spots.empty() && Session::WalkTo(kPost)) {
        Build(wish, spots);
        deeds.built += Session::LogicAt(spots.front()) != nullptr;
    }
    return true;
}

// The amount is the total to hold, not how many to add. For 2 missing bars that take 3 ore each,
// it first stocks 6 ore, by the same method, and then 2 wood. Whatever smelting does not supply is
// left to the gathering loop.
bool Bot::Stock(const ItemSO& item, int amount) {
    const int missing = amount - Held(item);
    if (missing > 0 && !item.recipe.recipeitems.empty()) {
        const ItemBlock& ore = item.recipe.recipeitems.front();
        if (!Stock(*ore.itemSO, ore.Amount() * missing) || !Stock(Session::ItemNamed("Wood"), missing) || IsLate())
            return false;
        Smelt(item, missing);
        deeds.smelted += Held(item) >= amount;
    }
    while (Held(item) < amount && !IsLate() && Gather(item))
        ++deeds.gathered;
    return Held(item) >= amount;
}

// Looks at the danger every half second and eats when health is below 0.7. Death ends the wait
// too, since otherwise a dead farmer could be kept here as long as enemies remain.
void Bot::StandGuardWhile(const std::function<bool()>& danger) {
    constexpr float kReactionSeconds = 0.5f;
    if (danger())
        Session::WalkTo(kPost);
    while (danger() && !Session::Farmer().IsDeath()) {
        if (Health() < kEatBelow)
            Eat();
        Session::Pass(kReactionSeconds);
    }
}

} // namespace Testing

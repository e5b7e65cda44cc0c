#include "engine/input/Input.h"
#include "game/features/furnace/FurnaceLogic.h"
#include "game/features/pasture/PastureUI.h"
#include "game/map/MyMap.h"
#include "game/shell/GameManager.h"
#include "game/shell/TimeManager.h"
#include "support/Allocations.h"
#include "support/BagHands.h"
#include "support/Frames.h"
#include "support/Gateway.h"
#include "support/PlayTest.h"

namespace Testing {
namespace {

struct Census {
    std::size_t entities, components, tweens, routines;
    int subscriptions;
    long bytes;
};

struct Month : PlayTest {
    static constexpr int2 kFurnace{14, 20}, kWorkbench{16, 20}, kBox{17, 21}, kShop{23, 20};
    static constexpr int2 kPost{20, 18}, kBed{20, 16}, kWall{17, 17}, kBarn{29, 25}, kBarnDoor{30, 25};
    /// The last one stands alone, and is there to fall.
    static constexpr int2 kDevices[] = {{18, 18}, {22, 18}, {19, 15}, {21, 15}, {10, 12}};

    AnimBufferManager& gateway = Gateway();
    int devicesBuilt = 0;

    /// In the longest frames that the game takes at face value, which keeps a month short.
    static void HurryUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            Input::Get().Update(Time::kMaxDelta);
            RunFrames(1, Time::kMaxDelta);
        }
    }

    static void Open(int2 cell) {
        Farmer().SetWPos(Utils::CellToWorld(cell - int2(0, 1)));
        Step(2);
        LogicAt(cell)->Interact();
        Step();
    }

    void Fortify(int day) {
        for (const int2 cell : kDevices) {
            if (!dynamic_cast<ICharacter*>(LogicAt(cell))) {
                Place("MagicDevice0", cell);
                ++devicesBuilt;
            }
        }
        Farmer().GetStatGroup().SetValue(StatEnum::Hp, 1e6f);
        Farmer().GetStatGroup().SetValue(StatEnum::Atk, 10.0f * float(day));
        Farmer().UpdateEntityStat();
    }

    /// A little of everything that makes and drops objects.
    void DoChores() {
        PlayerBag().Clear();
        Give("CopperOre", 10);
        Give("Chicken");
        auto& furnace = dynamic_cast<FurnaceLogic&>(*LogicAt(kFurnace));
        furnace.fuel.AddItems({&ItemNamed("Coal"), 2});
        furnace.SetCraftItem(&ItemNamed("CopperBar"));
        for (const int2 cell : {kFurnace, kWorkbench, kBox, kShop, kDevices[0]}) {
            Open(cell);
            TapOn("close");
        }

        Open(kBarnDoor);
        auto& pasture = Panel<PastureUI>();
        Tap(*pasture.pastureItems[0]);
        TapOn("屠宰");
        Drag(ViewOf("Chicken"), *pasture.pastureItems[0]);
        TapOn("close");

        Open(kBed);
        Pass(2);
        Place("CarrotSeed", kBed);
        const int2 tree = Nearest("tree").value();
        Open(tree);
        EXPECT_TRUE(PassUntil([tree] { return !LogicAt(tree); }, 20));
        Pass(2);

        Farmer().SetWPos(Utils::CellToWorld(kPost));
        MyMap::Instance()->RemoveTiled(MapLayerEnum::Obstacle, kWall);
        Step(2);
        EXPECT_TRUE(BuildFromHotBar("Wall", kWall));
    }

    /// Takes away what walks or lies on the map.
    template <class Tag>
    void Sweep() {
        std::vector<Entity> found;
        gateway.world.Select<>().With<Tag>().ForEach([&](EntityRow row) { found.push_back(row.entity); });
        for (const Entity entity : found)
            gateway.Remove(entity);
    }

    Census TakeCensus() {
        Pass(2 * kBulletLifetime); // a device may fire once more
        Sweep<ItemTag>();
        app.Draw();
        const Stage& stage = Stage::Get();
        return {gateway.world.Select<>().Count(),
                stage.FindAll<Component>().size(),
                stage.tweens.Size(),
                stage.routines.Size(),
                Subscription::LiveCount(),
                BytesInUse()};
    }
};

TEST_F(Month, NothingPilesUpInThirtyDays) {
    const TimeManager& clock = *TimeManager::Instance();
    Place("Pasture", kBarn);
    Place("CropBed", kBed);
    Place("CarrotSeed", kBed);

    // Pools and buffers take some days to reach their full size.
    constexpr int kSettledDay = 10, kLastDay = 30;
    Census settled{}, last{};
    int daysOfGrowth = 0;
    for (int day = 1; day <= kLastDay; ++day) {
        Sweep<EnemyTag>();
        Fortify(day);
        DoChores();
        const Census yesterday = std::exchange(last, TakeCensus());
        if (day <= kSettledDay)
            settled = last;
        else if (last.bytes > yesterday.bytes + 1000)
            ++daysOfGrowth;
        HurryUntil([&] { return clock.IsNight(); });
        HurryUntil([&] { return !clock.IsNight(); });
    }
    EXPECT_FALSE(Farmer().IsDeath());
    EXPECT_GT(devicesBuilt, std::ssize(kDevices)) << "no device fell";

    // The allowances are for a pool that gains an object or two. One object leaked a day would exceed them.
    EXPECT_EQ(last.entities, settled.entities);
    EXPECT_LE(last.components, settled.components + 16);
    EXPECT_LE(last.tweens, settled.tweens + 2);
    EXPECT_LE(last.routines, settled.routines);
    EXPECT_LE(last.subscriptions, settled.subscriptions + 4);
    // A larger horde than any before may still double a buffer. That happens now and then; a leak grows every day.
    EXPECT_LE(daysOfGrowth, 6);
    EXPECT_LE(last.bytes, settled.bytes + 250'000);
}

} // namespace
} // namespace Testing

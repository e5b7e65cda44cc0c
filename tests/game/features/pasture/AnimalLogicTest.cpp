/*
 * Runs hens in a pasture through game time and checks growth, yields, feeding, walking and death.
 * Animals draw food from the pasture's food inventory and put what they yield into its coproduct
 * inventory, so most tests fill the first, let time pass and count the second. The fixture spawns
 * the DynamicLogicManager before adding animals. Timings and stats are set in the constructor, and
 * a test may change them before it adds a hen.
 */
#include "game/features/pasture/PastureLogic.h"
#include "game/items/Samples.h"
#include "game/map/DynamicLogicManager.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace QEL;

struct AnimalLogicTest : testing::Test {
    Stage stage;
    ItemSO dung, egg;
    FoodSO bread, hay, grain;
    AnimalSO hen;
    PastureLogic pasture;

    AnimalLogicTest() {
        Spawn<DynamicLogicManager>();
        // Only hay and grain restore hunger, and only grain is on the hen's list of likes; bread
        // restores Hp alone and egg is no food.
        dung.title = "dung", egg.title = "egg", bread.title = "bread", hay.title = "hay", grain.title = "grain";
        bread.restoreStats = {{StatEnum::Hp, 5}};
        hay.restoreStats = grain.restoreStats = {{StatEnum::Hunger, 6}};
        hen.ripening = 60, hen.defecationInterval = 30, hen.spawnResourceInterval = 45;
        hen.defecationResource = {{&dung, 1}};
        hen.ripeningResource = {{&egg, 2}};
        hen.likeFoods = {&grain};
        hen.statGroup = {{StatEnum::Hp, 20}, {StatEnum::MaxHunger, 100}, {StatEnum::Hunger, 10}};
    }

    AnimalLogic& AddHen(int place = 0) {
        constexpr CellBox kRange{{9, 12}, {13, 16}};
        auto animal = std::make_unique<AnimalLogic>(hen, kRange, pasture.foodInventory, pasture.coproductInventory);
        animal->SetWPos({11, 14, 0});
        return pasture.AddAnimal(std::move(animal), place);
    }

    int Yielded(ItemSO& item) const { return pasture.coproductInventory.GetItemTotal(&item).Amount(); }
};

TEST_F(AnimalLogicTest, YieldsOneIntervalAfterGrowingUpAndShowsTheProgressOfEachInterval) {
    // Adult at 60, the hen drops dung at 90, 120 and 150, and two eggs at 105 and again at 150.
    // Progress follows the dung interval of 30: at 75 it is 15 / 30 = 0.5, at 106 it is 16 / 30 =
    // 0.53, and before adulthood it is 0.
    const struct {
        float time;
        int dung, eggs;
        float progress;
    } rows[] = {{59, 0, 0, 0},    {75, 0, 0, 0.5f},   {89, 0, 0, 0.97f},
                {93, 1, 0, 0.1f}, {106, 1, 2, 0.53f}, {153, 3, 4, 0.1f}};

    RunSeconds(20); // the animal's clock is its own
    const AnimalLogic& animal = AddHen();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.time);
        RunSeconds(row.time - animal.Age());
        EXPECT_EQ(Yielded(dung), row.dung);
        EXPECT_EQ(Yielded(egg), row.eggs);
        EXPECT_NEAR(animal.GetSpawnTimePre(), row.progress, 0.01f);
    }
}

TEST_F(AnimalLogicTest, EatsWhatItLikesFirstThenWhateverFillsItAndStopsWhenFed) {
    Lay(pasture.foodInventory, {{&egg, 5}, {&bread, 5}, {&hay, 5}, {&grain, 1}});
    const AnimalLogic& animal = AddHen();
    RunFrames(1);
    // The liked grain goes first, although it lies in the last filled slot.
    EXPECT_EQ(CountsOf(pasture.foodInventory), (std::vector{5, 5, 5, 0, 0, 0, 0}));
    RunFrames(10);
    EXPECT_EQ(CountsOf(pasture.foodInventory), (std::vector{5, 5, 4, 0, 0, 0, 0}));
    // 10 + 6 for the grain + 6 for one hay. At 22 the hen is fed and leaves the rest.
    EXPECT_EQ(animal.Hunger(), 22);
    // The animal eats into its own stats; those of the shared AnimalSO must not move.
    EXPECT_EQ(hen.statGroup.GetValue(StatEnum::Hunger), 10);
}

TEST_F(AnimalLogicTest, SaysThatItIsHungryAtEveryTickUntilItIsFed) {
    const LogCapture log;
    AddHen();
    RunFrames(3);
    Lay(pasture.foodInventory, {{&grain, 5}}); // two mouthfuls are enough
    RunSeconds(1);
    // Three ticks without food, then two at hunger 10 and 16, each with a meal; at 22 it falls
    // silent.
    EXPECT_EQ(log.Count("饿了"), 3 + 2);
}

TEST_F(AnimalLogicTest, WalksFromRestToRestInsideItsRange) {
    const AnimalLogic& animal = AddHen();
    float walked = 0;
    for (int second = 0; second < 120; ++second) {
        const float2 before = animal.WPos();
        RunSeconds(1);
        const float2 now = animal.WPos();
        walked += Distance2D(before, now);
        // The clamp returns its input only for a point inside the box. The upper corner is (12,
        // 15), one less than the range's (13, 16), whose end is exclusive.
        ASSERT_EQ(glm::clamp(now, float2(9, 12), float2(12, 15)), now);
    }
    // The box is 3 by 3, with a diagonal of about 4.2, so more than 8 cannot come from a single
    // walk.
    EXPECT_GT(walked, 8);
}

TEST_F(AnimalLogicTest, WithoutHungerItCountsAsDeadAndDoesNothing) {
    hen.statGroup = {{StatEnum::Hp, 20}};
    const AnimalLogic& animal = AddHen();
    // Long enough for dung at 90 and eggs at 105, had the hen been alive.
    RunSeconds(110);
    EXPECT_EQ(Yielded(dung) + Yielded(egg), 0);
    EXPECT_EQ(animal.WPos(), float3(11, 14, 0));
    EXPECT_EQ(animal.GetHungerPre(), 0);
}

TEST_F(AnimalLogicTest, DyingEmptiesOnlyItsOwnPlaceAndEndsItsYields) {
    AddHen(1);
    AddHen(3).Die();
    EXPECT_EQ(pasture.AnimalAt(3), nullptr);
    RunSeconds(106);
    // Two eggs are the yield of one hen at 105; a second living hen would make it four.
    EXPECT_EQ(Yielded(egg), 2);
}

} // namespace
} // namespace Testing

// Whole games, from the login screen on, that hold the data to its promises. After a retune, try more seeds and read
// how the nights went: DUSKFIELD_SEEDS=12 play_tests --gtest_filter='*Survival*'
#include "game/items/EnemyInfoSO.h"
#include "game/shell/TimeManager.h"
#include "play/bot/Bot.h"
#include "play/bot/Chronicle.h"
#include "support/PlayTest.h"

#include <cstdlib>

namespace Testing {
namespace {

int SeedCount() {
    const char* count = std::getenv("DUSKFIELD_SEEDS");
    return count ? std::atoi(count) : 2;
}

Options SignedOut(int seed) {
    Options options = SessionOptions(seed);
    options.signedIn = false;
    return options;
}

struct Survival : PlayTest, testing::WithParamInterface<int> {
    Survival() : PlayTest(SignedOut(GetParam())) {
        TapOn("登录游戏");
        AwaitPlay();
    }

    ~Survival() override { fmt::print("{}", chronicle.ToString()); }

    static bool IsDead() { return Farmer().IsDeath(); }

    Chronicle chronicle;
};

TEST_P(Survival, AnIdlerIsForgivenTheFirstNightAndDeadByTheFourth) {
    ASSERT_TRUE(PassUntil(IsDead, 4 * TimeManager::Instance()->TotalTime()));
    ASSERT_GE(chronicle.nights.size(), 3u);
    EXPECT_GT(chronicle.nights[0].lowestHealth, 0.75f);
    EXPECT_LT(chronicle.nights[1].lowestHealth, 0.75f);
}

// Over seeds 1 to 12 the aim is half health and two devices after the third night on most seeds, and the dawn after
// the fourth on at least half. Each of those seeds does better, so all of it is asserted.
TEST_P(Survival, OneWhoDoesWhatTheReadmeSaysOutlivesTheFourthNight) {
    Bot bot(Bot::Newcomer());
    while (chronicle.nights.size() < 4 && !IsDead())
        bot.LiveADay();
    ASSERT_GE(chronicle.nights.size(), 4u);
    EXPECT_EQ(chronicle.nights[0].devices, 1);
    EXPECT_GE(chronicle.nights[2].devices, 3);
    EXPECT_GT(chronicle.nights[2].attack, chronicle.nights[0].attack);
    EXPECT_GE(chronicle.nights[2].lowestHealth, 0.5f);
    EXPECT_GE(chronicle.nights[2].fewestDevices, 2);
    EXPECT_TRUE(chronicle.nights[3].sawTheDawn);
}

TEST_P(Survival, OneWhoBuildsAndEquipsSeesTheSixthNight) {
    Bot bot(Bot::Builder());
    const auto liveThrough = [&](std::size_t nights) {
        while (chronicle.nights.size() < nights && !IsDead())
            bot.LiveADay();
        return !IsDead();
    };
    ASSERT_TRUE(liveThrough(3));
    EXPECT_GE(chronicle.nights[0].devices, 1);
    const auto [gathered, sold, bought, forged, built, harvested, smelted, equipped] = bot.deeds;
    EXPECT_THAT((std::array{gathered, sold, bought, forged, built, harvested, smelted, equipped}),
                testing::Each(testing::Gt(0)));

    liveThrough(6);
    ASSERT_GE(chronicle.nights.size(), 6u);
    EXPECT_GE(chronicle.nights[2].largestCrowd, 48);
    for (const Chronicle::Night& night : chronicle.nights)
        EXPECT_LT(night.mostLitter, 150);
    for (const TrophyLottery& entry : LoadRes::Load<EnemyInfoSO>("SO/Enemies/GreenSlime.asset").trophy.lotteries)
        EXPECT_THAT(chronicle.loot, testing::Contains(entry.item.itemSO->id));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Survival, testing::Range(1, 1 + SeedCount()), testing::PrintToStringParamName());

} // namespace
} // namespace Testing

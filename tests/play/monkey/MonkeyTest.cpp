// DUSKFIELD_MONKEY_EVENTS sets the length of the run, and DUSKFIELD_MONKEY_SEED the seed of its first game. The next
// game has the next seed, so one that fails can be played again by itself.
#include "play/monkey/Monkey.h"

#include "game/shell/TimeManager.h"
#include "play/monkey/Outings.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Testing {
namespace {

constexpr int kEventsPerOuting = 125, kOutingsPerGame = 100;

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

/// Ends one outing after the farmer's death, at the latest. Returns the number of events.
int PlayGame(int seed, int mostEvents) {
    Session session(SessionOptions(seed));
    Dice dice(seed);
    TimeManager::Instance()->dayTime = TimeManager::Instance()->nightTime = float(dice.Between(5, 25));
    Session::Farmer().UseCoin(dice.Chance(0.1f) ? -std::numeric_limits<int>::max() : -dice.Between(0, 2000));
    Monkey monkey(session.app, dice);

    int events = 0;
    for (bool wasDead = false; events < mostEvents && !wasDead; events += kEventsPerOuting) {
        wasDead = Session::Farmer().IsDeath();
        if (!wasDead) {
            Restock(dice);
            SetOut(dice);
        }
        monkey.Play(kEventsPerOuting, dice.Chance(0.5f) ? 0.02f : 0.4f);
        monkey.LetGo();
        // In a window smaller than its panels, the way out is to make the window larger.
        session.app.Resize(Screen::kDefaultSize);
        ReturnToPlay();
    }
    return events;
}

TEST(Monkey, BreaksNothing) {
    const int wanted = FromEnvironment("DUSKFIELD_MONKEY_EVENTS", 10'000);
    int events = 0, games = 0;
    for (int seed = FromEnvironment("DUSKFIELD_MONKEY_SEED", 1); events < wanted; ++seed, ++games) {
        fmt::print("seed {}, after {} events\n", seed, events);
        std::fflush(stdout); // a sanitizer ends the process without that
        EXPECT_NO_THROW(events += PlayGame(seed, std::min(wanted - events, kEventsPerOuting * kOutingsPerGame)));
        if (HasFailure())
            return;
    }
    fmt::print("{} events in {} games\n", events, games);
}

} // namespace
} // namespace Testing

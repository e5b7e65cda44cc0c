/*
 * Samples the running game at each fixed step and folds the figures into the latest night. Dusk
 * opens a record, later steps lower its minima and raise its maxima, and dawn only marks whether
 * the farmer lived, so the record stays open until the next dusk. Before the first dusk nothing is
 * noted.
 */
#include "play/bot/Chronicle.h"

#include "engine/gfx/Camera.h"
#include "game/services/EventHandler.h"
#include "game/shell/GameManager.h"
#include "support/Gateway.h"

namespace Testing {

// Counts against the default screen size, whatever size the window has now.
int EnemiesInView() {
    const Camera& camera = *Camera::Main();
    const Rect screen{{0, 0}, Screen::kDefaultSize};
    int count = 0;
    Entities().Select<const LocalTransform>().With<EnemyTag>().ForEach(
        [&](const LocalTransform& enemy) { count += screen.Contains(camera.WorldToScreen(enemy.position)); });
    return count;
}

int LootOnTheGround() {
    return int(Entities().Select<>().With<ItemTag>().Count());
}

int DevicesStanding() {
    return int(Entities().Select<>().With<PlayerTag, AnimationRenderData>().Count());
}

float Health() {
    return Session::StatOf(StatEnum::Hp) / Session::StatOf(StatEnum::MaxHp);
}

// The callbacks hold `this`, so the object must stay where it is while subscribed.
Chronicle::Chronicle()
    : dusk_(EventHandler::NightEvent.Subscribe([this] { OnDusk(); })),
      dawn_(EventHandler::DayEvent.Subscribe([this] { OnDawn(); })),
      steps_(Stage::Get().everyFixedStep.Subscribe([this] { Observe(); })) {}

std::string Chronicle::ToString() const {
    std::string text;
    // A lowest health of 0.35 prints as 35%.
    for (int number = 0; const Night& night : nights)
        text +=
            fmt::format("night {}: health {:3.0f}%, crowd {:3}, litter {:3}, devices {:2} (fewest {:2}), attack {:2}, "
                        "coins {:3}{}\n",
                        ++number, 100 * night.lowestHealth, night.largestCrowd, night.mostLitter, night.devices,
                        night.fewestDevices, night.attack, night.coins, night.sawTheDawn ? ", dawn" : "");
    return text + (Session::Farmer().IsDeath() ? "died\n" : "");
}

// fewestDevices starts from the count at dusk, because Observe can only lower it and would keep a
// 0.
void Chronicle::OnDusk() {
    if (!Session::Farmer().IsDeath())
        nights.push_back({.fewestDevices = DevicesStanding(),
                          .devices = DevicesStanding(),
                          .attack = int(Session::StatOf(StatEnum::Atk)),
                          .coins = Session::Farmer().GetCoin()});
}

// A dawn may come before any dusk, when there is no night to mark.
void Chronicle::OnDawn() {
    if (!nights.empty())
        nights.back().sawTheDawn = !Session::Farmer().IsDeath();
}

void Chronicle::Observe() {
    if (nights.empty())
        return;
    Night& night = nights.back();
    night.lowestHealth = std::min(night.lowestHealth, Health());
    night.largestCrowd = std::max(night.largestCrowd, EnemiesInView());
    night.mostLitter = std::max(night.mostLitter, LootOnTheGround());
    night.fewestDevices = std::min(night.fewestDevices, DevicesStanding());
    Entities().Select<const ItemData>().ForEach([this](const ItemData& item) { loot.insert(item.id); });
}

} // namespace Testing

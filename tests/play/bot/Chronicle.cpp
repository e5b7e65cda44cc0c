#include "play/bot/Chronicle.h"

#include "engine/gfx/Camera.h"
#include "game/services/EventHandler.h"
#include "game/shell/GameManager.h"
#include "support/Gateway.h"

namespace Testing {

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

float Health() {
    return Session::StatOf(StatEnum::Hp) / Session::StatOf(StatEnum::MaxHp);
}

Chronicle::Chronicle()
    : dusk_(EventHandler::NightEvent.Subscribe([this] { OnDusk(); })),
      steps_(Stage::Get().everyFixedStep.Subscribe([this] { Observe(); })) {}

std::string Chronicle::ToString() const {
    std::string text;
    for (int number = 0; const Night& night : nights)
        text += fmt::format("night {}: health {:3.0f}%, crowd {:3}, litter {:3}, devices {:2}, attack {:2}, coins {}\n",
                            ++number, 100 * night.lowestHealth, night.largestCrowd, night.mostLitter, night.devices,
                            night.attack, night.coins);
    return text + (Session::Farmer().IsDeath() ? "died\n" : "");
}

void Chronicle::OnDusk() {
    if (!Session::Farmer().IsDeath())
        nights.push_back({.devices = int(Entities().Select<>().With<PlayerTag, AnimationRenderData>().Count()),
                          .attack = int(Session::StatOf(StatEnum::Atk)),
                          .coins = Session::Farmer().GetCoin()});
}

void Chronicle::Observe() {
    if (nights.empty())
        return;
    Night& night = nights.back();
    night.lowestHealth = std::min(night.lowestHealth, Health());
    night.largestCrowd = std::max(night.largestCrowd, EnemiesInView());
    night.mostLitter = std::max(night.mostLitter, LootOnTheGround());
    Entities().Select<const ItemData>().ForEach([this](const ItemData& item) { loot.insert(item.id); });
}

} // namespace Testing

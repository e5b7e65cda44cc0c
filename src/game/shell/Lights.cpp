/*
 * Two kinds of lamp follow the night and day events: one waits a random time and listens only
 * while enabled, the other switches immediately.
 */
#include "game/shell/Lights.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/gfx/Light2D.h"
#include "game/services/EventHandler.h"
#include "game/shell/TimeManager.h"

namespace QEL::inline Other {

void LightScript::OnCreate() {
    // A lamp created during the night has missed the night event, so it catches up here.
    if (const TimeManager* clock = TimeManager::Instance(); clock && clock->IsNight())
        Start(Switch(true));
}

void LightScript::OnEnable() {
    night_ = EventHandler::NightEvent.Subscribe([this] { Start(Switch(true)); });
    day_ = EventHandler::DayEvent.Subscribe([this] { Start(Switch(false)); });
}

void LightScript::OnDisable() {
    night_.Reset();
    day_.Reset();
}

Routine LightScript::Switch(bool on) {
    // Tested before the wait only, so clearing the flag during the delay does not stop a switch
    // already begun.
    if (!playAnim)
        co_return;
    const float delay = Random::Range(0.0f, randomTime_);
    co_await Wait::Seconds(delay);
    if (on)
        Log::Info("天黑事件执行:{0}", delay);
    else
        Log::Info("天亮事件执行:{0}", delay);
    light2D_.SetEnabled(on);
}

} // namespace QEL::inline Other

void Other::LightOff::OnCreate() {
    using namespace QEL;
    auto* light = Object().Get<Light2D>();
    Listen(EventHandler::NightEvent, [light] { light->SetEnabled(true); });
    Listen(EventHandler::DayEvent, [light] { light->SetEnabled(false); });
}

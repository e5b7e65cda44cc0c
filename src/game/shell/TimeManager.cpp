/*
 * Advances one clock in fixed steps and derives both phases from it, while the display is
 * refreshed each frame. Each turn raises its event, fades the sun and changes the music.
 */
#include "game/shell/TimeManager.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/core/Log.h"
#include "engine/gfx/Light2D.h"
#include "game/services/EventHandler.h"
#include "game/services/SoundManager.h"

namespace QEL::inline Manager {
namespace {

constexpr float kDaylight = 1;
constexpr float kMoonlight = 0.012f;
constexpr float kTwilightSeconds = 1;

} // namespace

void TimeManager::OnFixedStep() {
    // Zero occurs at the first step, so the game opens with a full dawn. By default the cycle
    // wraps at 90 + 45 = 135 s.
    if (t_ >= TotalTime() || t_ == 0) {
        t_ = 0;
        night_ = false;
        OnDayCall();
    }
    if (t_ >= dayTime && !night_) {
        night_ = true;
        OnNightCall();
    }
    // Added after the tests, so the next step no longer finds 0 and dawn is not called twice.
    t_ += Time::kFixedDelta;
}

void TimeManager::OnFrame() {
    if (night_) {
        // Drains by night and fills by day: at 112.5 s it shows 1 - 22.5 / 45 = 0.5.
        bar_.SetFraction(1 - (t_ - dayTime) / nightTime);
        timeText_.SetText(fmt::format("距离曙光降临\n{0}", GetDayArrivalTime()));
    } else {
        bar_.SetFraction(t_ / dayTime);
        timeText_.SetText(fmt::format("距离黑暗降临\n{0}", GetNightArrivalTime()));
    }
}

void TimeManager::OnDayCall() {
    Log::Info("天亮了");
    EventHandler::CallDayEvent();
    FadeSun(kMoonlight, kDaylight);
    SoundManager::Instance()->PlayBgm(SoundTypes::Bgm0);
}

void TimeManager::OnNightCall() {
    Log::Info("天黑了");
    EventHandler::CallNightEvent();
    FadeSun(kDaylight, kMoonlight);
    SoundManager::Instance()->PlayBgm(SoundTypes::Bgm1);
}

void TimeManager::FadeSun(float from, float to) {
    Play(Tweens::Value(from, to, kTwilightSeconds, [this](float intensity) { sun_.intensity = intensity; }));
}

} // namespace QEL::inline Manager

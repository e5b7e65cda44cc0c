// The day/night clock: it turns the light and the music, announces each turn, and shows the time until the next.
#pragma once

#include "game/services/SceneSingleton.h"

namespace Engine {
class Label;
class Light2D;
class Picture;
} // namespace Engine

namespace QEL::inline Manager {

class TimeManager : public SceneSingleton<TimeManager> {
public:
    TimeManager(Light2D& sun, Picture& bar, Label& timeText) : sun_(sun), bar_(bar), timeText_(timeText) {}

    /// Seconds.
    float dayTime = 90;
    float nightTime = 45;

    bool IsNight() const { return night_; }
    float TotalTime() const { return dayTime + nightTime; }
    /// Whole seconds until dawn; 0 by day.
    int GetDayArrivalTime() const { return night_ ? int(TotalTime() - t_) : 0; }
    /// Whole seconds until nightfall; 0 by night.
    int GetNightArrivalTime() const { return night_ ? 0 : int(dayTime - t_); }

private:
    void OnFixedStep() override;
    void OnFrame() override;
    void OnDayCall();
    void OnNightCall();
    void FadeSun(float from, float to);

    Light2D& sun_;
    Picture& bar_;
    Label& timeText_;
    float t_ = 0; // since dawn
    bool night_ = false;
};

} // namespace QEL::inline Manager

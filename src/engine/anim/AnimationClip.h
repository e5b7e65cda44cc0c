// A stretch of animation: what it shows at each moment, and what happens along the way.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct AnimationClip {
    struct TimedEvent {
        float time = 0;
        std::function<void()> action;
    };

    std::string name;
    /// Seconds; more than zero.
    float length = 1;
    bool loop = false;
    /// Poses whatever the clip drives, for a time from 0 to `length`.
    std::function<void(float time)> show;
    /// Each happens once a play, or once a lap, when its time is reached.
    std::vector<TimedEvent> events;
};

} // namespace Engine

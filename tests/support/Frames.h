// Running a bare stage, with no window, for tests of components.
#pragma once

#include "engine/scene/Stage.h"

namespace Testing {

constexpr float kFrame = 1.0f / 60;

inline void RunFrames(int count, float frameSeconds = kFrame) {
    for (int i = 0; i < count; ++i)
        Engine::Stage::Get().Advance(frameSeconds);
}

inline void RunSeconds(float seconds) {
    RunFrames(int(std::lround(seconds / kFrame)));
}

/// A component on an object of its own, created at once.
template <class T, class... Args>
T& Spawn(Args&&... args) {
    return Engine::Stage::Get().Kept().AddChild("spawned").Add<T>(std::forward<Args>(args)...);
}

} // namespace Testing

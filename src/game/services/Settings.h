// Constants and the few values that several parts of the game share.
#pragma once

#include "game/services/PoolManager.h"

namespace QEL::inline Other::Settings {

constexpr float fadeInSeconds = 0.25f;
constexpr float fadeOutSeconds = 0.35f;
constexpr float targetAlpha = 0.45f;
constexpr float secondsPerGameSecond = 0.012f;
constexpr float gridCellSize = 1;
constexpr float moveOffset = 1000;
constexpr std::string_view hitPoolKey = PoolKey::Hit;

inline const Wait knockbackWaitForSeconds = Wait::Seconds(0.3f);

/// In cells; zero while no map is loaded.
inline int2 mapSize{};

} // namespace QEL::inline Other::Settings

// What a fighting entity is worth, and the timer that paces its attacks or ends its life.
#pragma once

#include "game/services/Prelude.h"

namespace QEL::inline Stat {

// clang-format off
struct Hp     { int value = 0; };
struct Atk    { int value = 0; };
struct AtkSpd { float value = 0; };
struct Exp    { int value = 0; };
/// The player's wallet.
struct Coin   { int value = 0; };
// clang-format on

/// A bullet's hit budget.
struct AtkOnce {
    static constexpr std::uint8_t kFresh = 2, kSpent = 1;

    std::uint8_t count = 0;
};

} // namespace QEL::inline Stat

namespace QEL::inline Bullet {

constexpr float kBulletLifetime = 5;

/// In seconds of the entity world's clock.
struct Timer {
    double fixedTime = 0; // the birth, or the latest attack
    float duration = 0;
    std::uint8_t autoDestroy = 0; // 1: the entity ends with the timer

    double End() const { return fixedTime + duration; }
};

} // namespace QEL::inline Bullet

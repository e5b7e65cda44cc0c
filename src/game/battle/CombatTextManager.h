// Hands out the texts that float up from a place in the world.
#pragma once

#include "game/services/SceneSingleton.h"

#include <queue>

namespace QEL::inline Battle {

/// The kind decides the colour; `TEXT` keeps the pooled object's own.
enum class SCTTYPE { DAMAGE, HEAL, XP, TEXT, MANA };

struct SCTObject {
    float2 position{};
    std::string text;
    SCTTYPE sctType{};
    bool crit = false;
};

class CombatTextManager : public SceneSingleton<CombatTextManager> {
public:
    /// How far above its position a text appears.
    static constexpr float kLift = 0.8f;

    /// Requests that `WriteText` shows one by one.
    std::queue<SCTObject> SCTQueue;

    /// A critical hit looks like any other.
    void CreateText(float2 position, std::string_view text, SCTTYPE type, bool crit);
    /// Shows the queued texts uncoloured, a short while apart, for ever.
    Routine WriteText();
};

} // namespace QEL::inline Battle

// One floating text: it springs to full size, rises, and goes back to its pool.
#pragma once

#include "game/services/PoolManager.h"

namespace Engine {
class Label;
}

namespace QEL::inline Other::PoolKey {

constexpr std::string_view CombatText = "combat_text";

} // namespace QEL::inline Other::PoolKey

namespace QEL::inline Battle {

class CombatText : public Component, public IPoolEvent {
public:
    static constexpr float kRise = 3;

    explicit CombatText(Label& label) : text(label) {}

    Label& text;
    float lifeTime = 0.9f;
    Color color;

    void OnPoolGet() override;
    void OnPoolRelese() override;

private:
    Routine Rise();
};

/// The pool `PoolKey::CombatText`.
void BuildCombatText(SceneObject& object);

} // namespace QEL::inline Battle

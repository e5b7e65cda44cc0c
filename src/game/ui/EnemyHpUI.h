// The name and health of the enemy that the player is fighting.
#pragma once

#include "engine/canvas/Label.h"
#include "game/ui/HealthBar.h"
#include "game/ui/UIBase.h"

namespace QEL::inline UI {

class EnemyHpUI : public UIBase {
public:
    static constexpr const char* kFlag = "enemy_hp";

    HealthBar* healthBar = nullptr;
    Label* text = nullptr;

    using UIBase::Open;
    /// The health now and before the blow, as fractions.
    void Open(std::string_view title, float currentHp, float hp);
};

/// Build it before the windows.
EnemyHpUI& BuildEnemyHpPanel(SceneObject& parent);

} // namespace QEL::inline UI

/*
 * Fills in an enemy's name and starts the health animation before opening the panel; each call
 * overwrites the last.
 */
#include "game/ui/EnemyHpUI.h"

#include "game/ui/Window.h"

namespace QEL::inline UI {

void EnemyHpUI::Open(std::string_view title, float currentHp, float hp) {
    text->SetText(title);
    // The new value goes first: `Play(0.5, 0.8)` sets the bar to 0.5 and trails from 0.8.
    healthBar->Play(currentHp, hp);
    UIBase::Open();
}

EnemyHpUI& BuildEnemyHpPanel(SceneObject& parent) {
    auto& panel = AddPanel<EnemyHpUI>(parent, EnemyHpUI::kFlag, Pinned(Anchor::kTop, {140, 32}, {0, -52}));
    SceneObject& plate = AddPlate(panel.Object(), Fill());
    panel.text = &AddLabel(plate, At(4, 2, 132, 14), "", Anchor::kCenter);
    panel.healthBar = &AddHealthBar(plate, At(4, 18, 132, 10), Theme::kHealth);
    return panel;
}

} // namespace QEL::inline UI

// The layout of a staged battle: the places of the two sides, and the unit that stands on one. It has no rules.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/services/Prelude.h"

namespace Engine {
class Label;
class SpriteRenderer;
} // namespace Engine

namespace QEL::inline Battle {

class BattleSystem : public Component {
public:
    std::vector<Handle<SceneObject>> playerSlots, enemySlots;
    ObjectTemplate unitTemplate;

    void InitBattle() {}
};

class Unit : public Component {
public:
    Handle<SpriteRenderer> unitSprite;
    Handle<Label> lvText;
};

} // namespace QEL::inline Battle

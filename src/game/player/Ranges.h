// The circles round a character in which it finds something to fight, to pick up or to gather.
#pragma once

#include "engine/physics/Collider.h"
#include "game/items/ICharacter.h"
#include "game/services/PhysicsLayers.h"

#include <array>

namespace QEL::inline NPC {
class Character;
}

namespace QEL::inline Player {

/// Gives its character the nearest living foe within reach for a target, and takes it away when it is that no longer.
class AttackRange : public Component {
public:
    AttackRange(Character& character, Camp foes) : targeCamp(foes), character_(character) {}

    Camp targeCamp;
    LayerMask layerMask = PhysicsLayers::kCharacters;

private:
    void OnFrame() override;

    Character* FindTarget();
    bool CanReach(const ICharacter& other) const;

    Character& character_;
    Shape sight_ = Shape::Circle(0);
    std::array<Collider*, 10> results_{};
};

/// Draws the pickups within a radius to its object.
class PickupRange : public Component {
public:
    explicit PickupRange(float radius) : reach_(Shape::Circle(radius)) {}

    LayerMask layerMask = PhysicsLayers::kPickups;

private:
    void OnFixedStep() override;

    Shape reach_;
    std::array<Collider*, 30> collider2Ds_{};
};

/// A trigger that has no effect: what can be gathered goes by the faced cell.
class GatherRange : public Component, public ITriggerListener {};

} // namespace QEL::inline Player

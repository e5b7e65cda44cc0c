// A skill card: an item that is equipped on a character, and that can cast a pooled animation which hurts what it
// reaches.
#pragma once

#include "game/battle/DamageType.h"
#include "game/items/IEquip.h"
#include "game/items/ItemSO.h"

#include <span>

namespace Engine {
class SceneObject;
}

namespace QEL::inline Skill {

enum class BuffType { Active = 1, Passive };
enum class TargetType { Enemy, Player, Self };
enum class ElementAttackType { None, Fire, Ice, Thunder };

class IBuffAwake {
public:
    /// The card has been put on a character that did not have it.
    virtual void OnBuffAwake() = 0;

protected:
    virtual ~IBuffAwake() = default;
};

class IBuffAdd {
public:
    /// The card has been put on a character that has it already.
    virtual void OnBuffAdd() = 0;

protected:
    virtual ~IBuffAdd() = default;
};

class IBuffRemove {
public:
    /// No character has the card any more.
    virtual void OnBuffRemove() = 0;

protected:
    virtual ~IBuffRemove() = default;
};

/// One definition serves every copy of the card. `BufferManager` knows all who carry it; the card acts for the latest.
class SkillBuffSO : public ItemSO, public IBuffAwake, public IBuffRemove, public IEquip {
public:
    int level = 1;
    float range = 5;
    BuffType buffType = BuffType::Active;
    bool allowCri = false;
    /// `Atk` is a percentage of the caster's attack, and `Hp` the base of a heal.
    StatGroup statGroup;
    /// The pool of what a cast shows.
    std::string goPoolKey;
    Handle<ICharacter> caster, parent;

    void Read(const Json& json) override;
    std::string GetDesc() const override;

    void Equipped(ICharacter* character) override;
    void Unload(ICharacter* character) override;
    void OnBuffAwake() override { nextCastTime_ = 0; }
    void OnBuffRemove() override { caster = parent = nullptr; }
    virtual void EveryFixedStep() {}

    /// Zero while the card has no caster.
    float GetAtkValue() const;
    /// One animation for each target that is not null. Does nothing during the cooldown.
    virtual void Cast(std::span<ICharacter* const> targets);
    /// Called by the animation when it reaches characters.
    virtual void Damage(const DamageType& damageType);

protected:
    /// Starts the cooldown, or returns false when the card cannot be cast now.
    bool BeginCast();
    /// An object from the card's pool, under the map. A pool that does not exist is an error.
    SceneObject& TakeFromPool() const;

private:
    float nextCastTime_ = 0;
};

} // namespace QEL::inline Skill

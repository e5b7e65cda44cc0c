// A building that shoots by itself. The fighting is done by its entity; this side gives enemies a way to it, and keeps
// the cards and the food that its panel shows.
#pragma once

#include "engine/ecs/Entity.h"
#include "engine/scene/SceneObject.h"
#include "game/items/ICharacter.h"
#include "game/items/Slot.h"
#include "game/map/BuildingKinds.h"
#include "game/map/ILogicBase.h"

#include <deque>

namespace QEL::inline Logic {

class MagicDeviceLogic : public ILogic<MagicDeviceSO>, public ICharacter {
public:
    MagicDeviceLogic();

    Entity entity;
    Slot activeCardSlot;
    std::deque<Slot> passiveCardSlots;
    Slot hpSlot, mpSlot;
    /// The fractions of health and of mana below which `AutoUse` eats.
    float hpUseRateValue = 0.5f, mpUseRateValue = 0.5f;

    void OnStart() override;
    void FixedStep() override;
    void Interact() override;
    void StopInteract() override;
    std::string GetTileInfo() override;

    /// `Hp` follows the entity. Nothing flows the other way: the entity keeps the values it was made with.
    StatGroup& GetStatGroup() override { return stats_; }
    Camp GetCamp() const override { return camp_; }
    void SetCamp(Camp camp) override { camp_ = camp; }
    float3 WPos() const override { return wpos_; }
    void SetWPos(float3 wpos) override { wpos_ = wpos; }
    bool IsDeath() const override { return stats_.GetValue(StatEnum::Hp) <= 0; }
    void Die() override;
    void Damage(float) override {}
    void UpdateEntityStat() override {}
    void Cast() {}

    /// Both are 0 where the maximum is.
    float HpFraction() const { return Fraction(StatEnum::Hp, StatEnum::MaxHp); }
    float MpFraction() const { return Fraction(StatEnum::Mp, StatEnum::MaxMp); }

    /// Registers the cards in the slots that are not registered. Two copies of a card are listed as one, so taking out
    /// the first unloads the second too.
    void EquipCards();

    /// No clock calls these two: devices do not feed themselves.
    void EveryFixedStep();
    void AutoUse();

private:
    void OnDispose() override;
    float Fraction(StatEnum current, StatEnum max) const;

    StatGroup stats_;
    Camp camp_ = Camp::Player;
    float3 wpos_{};
    Handle<SceneObject> lightGo_;
};

} // namespace QEL::inline Logic

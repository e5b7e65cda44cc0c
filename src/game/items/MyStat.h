// One number that describes a fighter, or the change that an item makes to it.
#pragma once

#include "engine/assets/Asset.h"
#include "game/services/Prelude.h"

#include <map>
#include <string_view>

namespace QEL::inline Interface {

enum class StatEnum : std::uint8_t {
    MaxHp,
    Hp,
    MaxMp,
    Mp,
    Atk,
    Def,
    Cri,
    Hunger,
    MaxHunger,
    Exp,
    Speed,
    AtkSpd,
    HelEct
};

/// What a modifier's base is added to.
enum class StatAddType {
    Value,       // the current amount only, as damage and food are
    PerValue,    // the percentage bonus
    BaseValue,   // the base
    PerMaxValue, // the current amount, by (1 + base) times the cap, or times the target's base where it has no cap
};

namespace StatHelper {

/// The seconds between two attacks.
constexpr float AtkSpdToInterval(float atkSpd) {
    constexpr float kOneAttackASecond = 50;
    return 1 / (atkSpd / kOneAttackASecond);
}

} // namespace StatHelper

} // namespace QEL::inline Interface

namespace QEL::inline Stat {

namespace StatString {

struct Row {
    std::string_view name;
    std::string_view icon; // for a rich-text sprite tag
};

extern const std::map<StatEnum, Row> Stats;

} // namespace StatString

class MyStat {
public:
    StatEnum type{};
    StatAddType addType{};

    MyStat() = default;
    MyStat(StatEnum kind, float baseValue, StatAddType rule = StatAddType::Value)
        : type(kind), addType(rule), baseValue_(baseValue), value_(baseValue) {}

    /// {"Type": "Atk", "baseValue": 5, "AddType": "BaseValue"}; the rule may be left out.
    void Read(const Json& json);

    /// Writing the base or the bonus recomputes the current amount, forgetting whatever was added to it.
    float BaseValue() const { return baseValue_; }
    void SetBaseValue(float baseValue);
    /// A fraction: 0.25 is +25 %.
    float PerValue() const { return perValue_; }
    void SetPerValue(float perValue);

    /// Caps only what is recomputed, and only when it is positive.
    int Max() const { return max_; }
    void SetMax(int max) { max_ = max; }

    /// Never reads below 0, though a debt below it is remembered.
    float Value() const { return value_ > 0 ? value_ : 0; }
    void SetValue(float value) { value_ = value; }
    void AddValue(float value) { value_ += value; }

    /// The modifier that takes this one back.
    MyStat Inverse() const;

    /// Rich text for a record whose base is a fraction: "攻击 +25%".
    std::string GetPreString() const;
    std::string ToString() const;

private:
    void Recompute();

    float baseValue_ = 0;
    int max_ = 0;
    float perValue_ = 0;
    float value_ = 0;
};

} // namespace QEL::inline Stat

namespace QEL::inline Interface {

/// Stats are copied as plain values, so the contract is the record itself.
using IStat = MyStat;

} // namespace QEL::inline Interface

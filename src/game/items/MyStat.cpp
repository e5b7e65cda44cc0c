/*
 * Keeps a stat as a base, a fractional bonus and a current amount derived from both. The setters
 * for base and bonus end in Recompute, while SetValue and AddValue touch the current amount alone.
 */
#include "game/items/MyStat.h"

#include "engine/assets/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace QEL::inline Stat {

namespace {

// Must follow the order of StatEnum, since position is all that ties a name to its value here.
constexpr std::array<std::string_view, 13> kStatNames = {
    "MaxHp", "Hp", "MaxMp", "Mp", "Atk", "Def", "Cri", "Hunger", "MaxHunger", "Exp", "Speed", "AtkSpd", "HelEct"};
constexpr std::array<std::string_view, 4> kAddTypeNames = {"Value", "PerValue", "BaseValue", "PerMaxValue"};

} // namespace

// The text methods look kinds up with at(), which throws when a kind has no row.
const std::map<StatEnum, StatString::Row> StatString::Stats = {
    {StatEnum::MaxHp, {"最大生命值", "hp"}},
    {StatEnum::Hp, {"生命", "hp"}},
    {StatEnum::MaxMp, {"最大魔法值", "mp"}},
    {StatEnum::Mp, {"魔法值", "mp"}},
    {StatEnum::Atk, {"攻击", "atk"}},
    {StatEnum::Def, {"防御", "def"}},
    {StatEnum::Cri, {"暴击率", "cri"}},
    {StatEnum::Hunger, {"饥饿", "hrg"}},
    {StatEnum::MaxHunger, {"最大饥饿值", "hrg"}},
    {StatEnum::Exp, {"经验值", "hrg"}},
    {StatEnum::Speed, {"移速", "spd"}},
    {StatEnum::AtkSpd, {"攻速", "atkspd"}},
    {StatEnum::HelEct, {"治疗效果", "hp1"}},
};

void MyStat::Read(const Json& json) {
    type = json["Type"].AsEnum<StatEnum>(kStatNames);
    json.Read("AddType", addType, kAddTypeNames);
    SetBaseValue(json["baseValue"].As<float>());
}

void MyStat::SetBaseValue(float baseValue) {
    baseValue_ = baseValue;
    Recompute();
}

void MyStat::SetPerValue(float perValue) {
    perValue_ = perValue;
    Recompute();
}

// With a cap of 100, a base of -0.5 adds 0.5 * 100 = 50. Its inverse has the base -0.5 - 1 = -1.5,
// which adds -0.5 * 100 = -50.
MyStat MyStat::Inverse() const {
    // `PerMaxValue` adds in proportion to 1 + base, so that is what has to change its sign.
    return {type, addType == StatAddType::PerMaxValue ? -(1 + baseValue_) - 1 : -baseValue_, addType};
}

std::string MyStat::GetPreString() const {
    return fmt::format("{} <color=green>+{}%</color>", StatString::Stats.at(type).name, int(baseValue_ * 100));
}

std::string MyStat::ToString() const {
    return fmt::format("{} <color=green>+{}</color>", StatString::Stats.at(type).name, Value());
}

// A base of 100 with a bonus of 0.25 gives 125, which a maximum of 120 cuts to 120.
void MyStat::Recompute() {
    value_ = baseValue_ * (1 + perValue_);
    if (max_ > 0)
        value_ = std::min(value_, float(max_));
}

} // namespace QEL::inline Stat

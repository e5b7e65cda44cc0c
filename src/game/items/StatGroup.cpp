/*
 * Keeps stats in a list that is searched by kind. Records enter only through AddStat, whose check
 * keeps the kinds unique, and AddValue changes the part of a record that the modifier's rule
 * selects.
 */
#include "game/items/StatGroup.h"

#include "engine/assets/Json.h"

#include <algorithm>

namespace QEL::inline Stat {

StatGroup::StatGroup(std::initializer_list<MyStat> stats) {
    for (const MyStat& stat : stats)
        AddStat(stat);
}

void StatGroup::Read(const Json& json) {
    for (const Json& record : json.Items()) {
        MyStat stat;
        stat.Read(record);
        // AddStat would silently drop a second record of the same kind, so the duplicate has to be
        // caught before it.
        if (Find(stat.type))
            record["Type"].Fail("is listed twice");
        AddStat(stat);
    }
}

// Returns a copy, so changing the result leaves the group alone.
MyStat StatGroup::GetStat(StatEnum statEnum) const {
    const auto found = std::ranges::find(stats_, statEnum, &MyStat::type);
    return found == stats_.end() ? MyStat() : *found;
}

void StatGroup::AddStat(const MyStat& stat) {
    if (!Find(stat.type))
        stats_.push_back(stat);
}

void StatGroup::AddValue(const MyStat& stat) {
    MyStat* target = Find(stat.type);
    if (!target)
        return;
    // Value() would turn a negative change, such as damage, into 0, so the signed base is read.
    const float amount = stat.BaseValue();
    switch (stat.addType) {
    case StatAddType::Value:
        return target->AddValue(amount);
    case StatAddType::PerValue:
        return target->SetPerValue(target->PerValue() + amount);
    case StatAddType::BaseValue:
        return target->SetBaseValue(target->BaseValue() + amount);
    // With a cap of 200, an amount of -0.9 adds 0.1 * 200 = 20.
    case StatAddType::PerMaxValue:
        return target->AddValue((amount + 1) * (target->Max() > 0 ? float(target->Max()) : target->BaseValue()));
    }
}

void StatGroup::SetValue(StatEnum statEnum, float value) {
    if (MyStat* target = Find(statEnum))
        target->SetValue(value);
}

MyStat* StatGroup::Find(StatEnum statEnum) {
    const auto found = std::ranges::find(stats_, statEnum, &MyStat::type);
    return found == stats_.end() ? nullptr : &*found;
}

} // namespace QEL::inline Stat

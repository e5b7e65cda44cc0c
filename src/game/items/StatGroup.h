// The stats of one character or item: at most one record of each kind, in the order in which they were added.
#pragma once

#include "game/items/MyStat.h"

#include <vector>

namespace QEL::inline Stat {

/// A kind that the group lacks reads as zero, and changes to it are ignored.
class StatGroup {
public:
    StatGroup() = default;
    StatGroup(std::initializer_list<MyStat> stats);

    /// From an array of records.
    void Read(const Json& json);

    MyStat GetStat(StatEnum statEnum) const;
    float GetValue(StatEnum statEnum) const { return GetStat(statEnum).Value(); }
    std::vector<MyStat> GetAll() const { return stats_; }

    /// Does nothing when the kind is there already.
    void AddStat(const MyStat& stat);
    /// Applies a modifier by its own add rule.
    void AddValue(const MyStat& stat);
    /// Writes the current amount.
    void SetValue(StatEnum statEnum, float value);

private:
    MyStat* Find(StatEnum statEnum);

    std::vector<MyStat> stats_;
};

} // namespace QEL::inline Stat

namespace QEL::inline Interface {

using IStatGroup = StatGroup;

} // namespace QEL::inline Interface

namespace QEL::inline Other::Utils {

/// An independent copy, such as an animal's own stats. Only for value types, whose plain copy shares nothing.
template <std::copyable T>
    requires std::is_class_v<T>
T DeepCopy(const T& src) {
    return src;
}

} // namespace QEL::inline Other::Utils

// Reading the parts of a definition that are records with a `Read` of their own: stacks, stats, rows of a table.
#pragma once

#include "engine/assets/Json.h"
#include "game/services/Prelude.h"

#include <fmt/core.h>

namespace QEL::inline Definitions {

/// Leaves the record as it is when the field is left out.
template <class Record>
void ReadRecord(const Json& json, std::string_view field, Record& record) {
    if (json.Has(field))
        record.Read(json[field]);
}

/// Appends the elements of an array field, which may be left out.
template <class Record>
void ReadRecords(const Json& json, std::string_view field, std::vector<Record>& records) {
    for (const Json& element : json.Items(field))
        records.emplace_back().Read(element);
}

/// A number that makes no sense below `least`.
template <class Number>
Number AtLeast(const Json& json, Number least) {
    const auto number = json.As<Number>();
    if (number < least)
        json.Fail(fmt::format("must be at least {}", least));
    return number;
}

/// The same for a field that may be left out.
template <class Number>
void ReadAtLeast(const Json& json, std::string_view field, Number& value, int least) {
    if (json.Has(field))
        value = AtLeast(json[field], Number(least));
}

/// Clip names, of which the first is the one that is shown.
inline std::vector<std::string> ReadClips(const Json& json) {
    if (json.Items().empty())
        json.Fail("must name a clip");
    return json.AsList<std::string>();
}

} // namespace QEL::inline Definitions

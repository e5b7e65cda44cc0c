// Reading the parts of a definition that are records with a `Read` of their own: stacks, stats, rows of a table.
#pragma once

#include "engine/assets/Json.h"
#include "game/services/Prelude.h"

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

/// `Json::Read` for a number that makes no sense below `least`.
template <class Number>
void ReadAtLeast(const Json& json, std::string_view field, Number& value, int least) {
    json.Read(field, value);
    if (json.Has(field) && value < Number(least))
        json[field].Fail("must be at least " + std::to_string(least));
}

} // namespace QEL::inline Definitions

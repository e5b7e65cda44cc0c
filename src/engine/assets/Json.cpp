/*
 * Wraps nlohmann's ordered JSON so that a value knows its document and its path within it. `Parse`
 * puts the document on the heap and the values taken from it share its ownership, so one stays
 * usable after the value it was reached through is gone. Fields and items extend the path as they
 * are handed out. A refused read ends in `Fail`, which sets the file and the path before the
 * reason.
 */
#include "engine/assets/Json.h"

#include "engine/core/Error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace Engine {

using Value = nlohmann::ordered_json;

struct Json::Document {
    explicit Document(std::string name) : file(std::move(name)) {}

    std::string file;
    Value root;
};

// `value` has to lie inside `document`: only its address is kept, and the shared pointer is what
// keeps it alive.
Json::Json(std::shared_ptr<const Document> document, const Value& value, std::string path)
    : document_(std::move(document)), value_(&value), path_(std::move(path)) {}

Json Json::Parse(std::string_view text, std::string file) {
    const auto document = std::make_shared<Document>(std::move(file));
    // Copying a value recurses, so nesting without limit could overflow the stack.
    constexpr int kMaxDepth = 64;
    // Throwing ends the parse as soon as the limit is passed; returning false would only drop that
    // value and read on.
    const auto limitDepth = [&](int depth, Value::parse_event_t, Value&) {
        return depth <= kMaxDepth ? true : throw Error("{}: nested too deeply", document->file);
    };
    try {
        document->root = Value::parse(text, limitDepth);
    } catch (const Value::exception& error) {
        const std::string_view reason = error.what();
        // The library's messages begin with a tag such as "[json.exception.parse_error.101] ",
        // which is cut off by skipping the bracket and the space after it.
        throw Error("{}: not valid JSON: {}", document->file, reason.substr(reason.find(']') + 2));
    }
    return {document, document->root, ""};
}

// A field that holds null counts as present, so `Read` then fails on its kind instead of keeping
// the default.
bool Json::Has(std::string_view field) const {
    RequireObject();
    return value_->contains(field);
}

Json Json::operator[](std::string_view field) const {
    // A temporary value with the missing field's path does the failing, so the message names that
    // field and not its parent.
    if (!Has(field))
        Json(document_, *value_, PathOf(field)).Fail("is missing");
    return {document_, value_->at(field), PathOf(field)};
}

std::vector<Json> Json::Items() const {
    if (!value_->is_array())
        Fail("must be an array");
    std::vector<Json> items;
    items.reserve(value_->size());
    // The size before the push is the index of the item, so the third element of "waves" has the
    // path "waves[2]".
    for (const Value& item : *value_)
        items.push_back({document_, item, fmt::format("{}[{}]", path_, items.size())});
    return items;
}

std::vector<Json> Json::Items(std::string_view field) const {
    return Has(field) ? (*this)[field].Items() : std::vector<Json>();
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    RequireObject();
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : value_->items())
        members.emplace_back(member.key(), Json(document_, member.value(), PathOf(member.key())));
    return members;
}

template <class T>
T Json::As() const {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value_->is_boolean())
            Fail("must be true or false");
        return value_->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value_->is_string())
            Fail("must be a string");
        return value_->get<std::string>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!value_->is_number())
            Fail("must be a number");
        // Numbers are checked as doubles whatever their spelling: for an int, 3.0 is accepted and
        // 3.5 is not.
        const auto number = value_->get<double>();
        if (std::is_integral_v<T> && number != std::trunc(number))
            Fail("must be a whole number");
        // Has to come before the conversion, which is undefined for a double that the target type
        // cannot hold.
        if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
            Fail("is out of range");
        return T(number);
    } else {
        // An int2 takes an array of exactly two. Its components go through the same checks as
        // single numbers, and a failure names the element, as in "size[1]".
        const std::vector<Json> parts = Items();
        if (std::ssize(parts) != T::length())
            Fail(fmt::format("must hold {} numbers", T::length()));
        T vector{};
        for (int i = 0; i < T::length(); ++i)
            vector[i] = parts[i].As<typename T::value_type>();
        return vector;
    }
}

// The template's body is visible only here, so `As` links for just the types listed below; another
// type needs its own line.
template bool Json::As() const;
template int Json::As() const;
template float Json::As() const;
template std::string Json::As() const;
template int2 Json::As() const;
template int3 Json::As() const;
template float2 Json::As() const;
template float3 Json::As() const;
template float4 Json::As() const;

std::string Json::AsText() const {
    return value_->is_string() ? value_->get<std::string>() : value_->dump();
}

void Json::Fail(std::string_view reason) const {
    // The root has an empty path, so it is given a name in words.
    throw Error("{}: {}: {}", document_->file, path_.empty() ? "the document" : path_, reason);
}

std::string Json::PathOf(std::string_view field) const {
    // "bones" inside "rig" becomes "rig.bones"; a field of the root has no dot before it.
    return path_.empty() ? std::string(field) : fmt::format("{}.{}", path_, field);
}

void Json::RequireObject() const {
    if (!value_->is_object())
        Fail("must be an object");
}

std::size_t Json::IndexIn(std::span<const std::string_view> names) const {
    // The match is exact, including case. With the names "slow" and "fast", the string "fast"
    // gives 1.
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end())
        Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return std::size_t(found - names.begin());
}

} // namespace Engine

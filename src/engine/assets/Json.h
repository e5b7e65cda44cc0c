// Reading JSON with errors that name the file and the field. Keeps the parser's headers out of everyone's build.
#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One value of a parsed document, and where it stands in it. Every read of the wrong kind raises an `Error`.
class Json {
public:
    static Json Parse(std::string_view text, std::string file);

    bool Has(std::string_view field) const;
    /// A field that must be there.
    Json operator[](std::string_view field) const;
    /// The elements of an array.
    std::vector<Json> Items() const;
    /// The elements of an array field that may be left out.
    std::vector<Json> Items(std::string_view field) const;
    /// The fields of an object, in the order of the file.
    std::vector<std::pair<std::string, Json>> Members() const;

    /// For bool, int, float, std::string and the vector types (written as arrays).
    template <class T>
    T As() const;

    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const Json& item : Items())
            list.push_back(item.As<T>());
        return list;
    }

    /// An enumerator written as its name; `names` lists them from the value 0 up.
    template <class Enum>
    Enum AsEnum(std::span<const std::string_view> names) const {
        return Enum(IndexIn(names));
    }

    /// A string as it stands, and a number or a boolean as it is written.
    std::string AsText() const;

    /// Overwrites `value` when the field is there, so that a member's initialiser is its default.
    template <class T>
    void Read(std::string_view field, T& value) const {
        if (Has(field))
            value = (*this)[field].template As<T>();
    }

    template <class T>
    void Read(std::string_view field, std::vector<T>& list) const {
        if (Has(field))
            list = (*this)[field].template AsList<T>();
    }

    template <class Enum>
    void Read(std::string_view field, Enum& value, std::span<const std::string_view> names) const {
        if (Has(field))
            value = (*this)[field].template AsEnum<Enum>(names);
    }

    /// Raises "<file>: <field>: <reason>".
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path);
    std::string PathOf(std::string_view field) const;
    void RequireObject() const;
    std::size_t IndexIn(std::span<const std::string_view> names) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
    std::string path_;
};

} // namespace Engine

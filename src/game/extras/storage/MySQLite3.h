// One connection to a SQLite database, which runs a statement at a time. For one thread at a time.
#pragma once

#include "game/services/Prelude.h"

#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace QEL::inline Other {

enum class SQLiteOpenFlags { ReadOnly = 1, ReadWrite = 2, Create = 4 };

constexpr SQLiteOpenFlags operator|(SQLiteOpenFlags a, SQLiteOpenFlags b) {
    return SQLiteOpenFlags(int(a) | int(b));
}

enum class ColType { Integer = 1, Float, Text, Blob, Null };

struct SQLiteField {
    using Blob = std::vector<std::uint8_t>;
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

    std::string name;
    ColType type = ColType::Null;
    Value value;
};

class MySQLite3 {
public:
    using Row = std::vector<SQLiteField>;

    class ITableDeserialize {
    public:
        /// Called after every row, with all the rows so far.
        virtual void TableDeserialize(const std::vector<Row>& table) = 0;

    protected:
        virtual ~ITableDeserialize() = default;
    };

    static constexpr sqlite3* NullHandle = nullptr;

    /// A file that cannot be opened is reported by the first `Execute`.
    MySQLite3(const std::string& path, SQLiteOpenFlags openFlags);
    ~MySQLite3() { TryClose(); }
    MySQLite3(const MySQLite3&) = delete;
    MySQLite3& operator=(const MySQLite3&) = delete;

    static int LibVersionNumber();

    /// Runs the first statement of `text`. One that is rejected, or fails part way, raises the library's message.
    void Execute(const std::string& text, ITableDeserialize& table);

    /// Unlike the destructor, these report a failure to close. Closing again does nothing.
    void Dispose();
    void Close() { Dispose(); }

private:
    bool TryClose();

    sqlite3* handle_ = NullHandle;
    std::vector<Row> data_;
};

} // namespace QEL::inline Other

/*
 * Wraps a SQLite connection: opens it, runs one statement, and turns each result row into named,
 * typed fields for a receiver. Rows gather in a member that is emptied at the next statement.
 * Failures while preparing, stepping or explicitly closing become exceptions carrying SQLite's
 * message. Statements are finalized by their owner, even when an exception passes through.
 */
#include "game/extras/storage/MySQLite3.h"

#include "engine/core/Error.h"
#include "engine/core/Owned.h"

#include <sqlite3.h>

#include <utility>

namespace QEL::inline Other {
namespace {

static_assert(int(SQLiteOpenFlags::ReadOnly) == SQLITE_OPEN_READONLY &&
              int(SQLiteOpenFlags::ReadWrite) == SQLITE_OPEN_READWRITE &&
              int(SQLiteOpenFlags::Create) == SQLITE_OPEN_CREATE);
// The column types between these two follow one another in both lists, so checking the ends covers
// them all.
static_assert(int(ColType::Integer) == SQLITE_INTEGER && int(ColType::Null) == SQLITE_NULL);

// SQLite packs a version as major * 1000000 + minor * 1000 + patch, so this is 3.7.14.
constexpr int kFirstVersionWithDeferredClose = 3'007'014;

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

[[noreturn]] void Fail(sqlite3* connection) {
    throw Error("{}", connection ? sqlite3_errmsg(connection) : "the database is not open");
}

/// Empty for a text of nothing but spaces and comments.
Statement Prepare(sqlite3* connection, const std::string& text) {
    sqlite3_stmt* statement = nullptr;
    if (!connection || sqlite3_prepare_v2(connection, text.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        Fail(connection);
    return Statement(statement);
}

// The data pointer must be fetched before the size is asked for, as it is here: fetching it as
// text may convert the value and change its length. An empty blob comes as null with size 0, which
// gives an empty result.
template <class Bytes>
Bytes ReadBytes(sqlite3_stmt* statement, int index, const void* data) {
    const auto* first = static_cast<const typename Bytes::value_type*>(data);
    return Bytes(first, first + sqlite3_column_bytes(statement, index));
}

SQLiteField::Value ReadCol(sqlite3_stmt* statement, int index, ColType type) {
    switch (type) {
    case ColType::Integer:
        return std::int64_t(sqlite3_column_int64(statement, index));
    case ColType::Float:
        return sqlite3_column_double(statement, index);
    case ColType::Text:
        return ReadBytes<std::string>(statement, index, sqlite3_column_text(statement, index));
    case ColType::Blob:
        return ReadBytes<SQLiteField::Blob>(statement, index, sqlite3_column_blob(statement, index));
    default:
        return {};
    }
}

MySQLite3::Row ReadRow(sqlite3_stmt* statement) {
    MySQLite3::Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        // The type is read before the value, because SQLite leaves it undefined once a value has
        // been converted.
        const auto type = ColType(sqlite3_column_type(statement, i));
        row.push_back({sqlite3_column_name(statement, i), type, ReadCol(statement, i, type)});
    }
    return row;
}

} // namespace

MySQLite3::MySQLite3(const std::string& path, SQLiteOpenFlags openFlags) {
    sqlite3_open_v2(path.c_str(), &handle_, int(openFlags), nullptr); // a failure leaves its message in the handle
}

int MySQLite3::LibVersionNumber() {
    return sqlite3_libversion_number();
}

void MySQLite3::Execute(const std::string& text, ITableDeserialize& table) {
    const Statement statement = Prepare(handle_, text);
    data_.clear();
    if (!statement)
        return;

    int result = sqlite3_step(statement.get());
    // Three rows make three calls, with one, two and then three rows in the table; no rows make no
    // call. The receiver gets a reference to the member, which the next row or statement changes.
    for (; result == SQLITE_ROW; result = sqlite3_step(statement.get())) {
        data_.push_back(ReadRow(statement.get()));
        table.TableDeserialize(data_);
    }
    if (result != SQLITE_DONE)
        Fail(handle_);
}

void MySQLite3::Dispose() {
    // The handle is copied first because closing clears the member, and the error message is read
    // from the connection.
    if (sqlite3* connection = handle_; !TryClose())
        Fail(connection);
}

bool MySQLite3::TryClose() {
    sqlite3* connection = std::exchange(handle_, NullHandle);
    if (connection == NullHandle)
        return true;
    const auto close = LibVersionNumber() < kFirstVersionWithDeferredClose ? sqlite3_close : sqlite3_close_v2;
    return close(connection) == SQLITE_OK;
}

} // namespace QEL::inline Other

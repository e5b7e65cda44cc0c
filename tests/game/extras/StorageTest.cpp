/*
 * Drives the SQLite wrapper against a real database file and checks the generated object names.
 * Statements go through Execute, which hands rows to a deserializer and throws on failure; the
 * helpers turn these into a Reader to inspect or an error text to compare. The file lives in a
 * scratch folder that each test gets afresh.
 */
#include "game/extras/storage/GenerateGUID.h"
#include "game/extras/storage/MySQLite3.h"
#include "game/extras/storage/SaveRecords.h"
#include "support/Environment.h"
#include "support/Frames.h"

#include <gmock/gmock.h>

using namespace QEL;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Records what Execute delivers. The callback comes once for each row and brings the whole table
// so far, hence the replacement of rows instead of appending; sizes keeps the length seen at each
// call, such as 1, 2, 3 for three rows.
struct Reader : MySQLite3::ITableDeserialize {
    std::vector<MySQLite3::Row> rows;
    std::vector<int> sizes;

    void TableDeserialize(const std::vector<MySQLite3::Row>& table) override {
        rows = table;
        sizes.push_back(int(table.size()));
    }
};

class DatabaseTest : public testing::Test {
protected:
    static Reader Query(MySQLite3& on, const std::string& text) {
        Reader reader;
        on.Execute(text, reader);
        return reader;
    }

    // Gives an empty string when the statement succeeds.
    static std::string FailureOf(MySQLite3& on, const std::string& text) {
        return ErrorOf([&] { Query(on, text); });
    }

    ScratchFolder folder;
    std::string path = folder.Path() / "farm.db";
    MySQLite3 database{path, SQLiteOpenFlags::ReadWrite | SQLiteOpenFlags::Create};
};

TEST_F(DatabaseTest, ValuesOfEveryTypeComeBackWholeFromTheFile) {
    // The column has no declared type, so SQLite keeps each value in the type it was inserted
    // with.
    Query(database, "CREATE TABLE t (数量)");
    Query(database, "INSERT INTO t VALUES (5000000000), (0.5), ('木' || char(0) || '头'), (x'00ff'), (x''), (NULL)");
    // Closing first makes the second connection read the values from the file.
    database.Close();

    MySQLite3 reopened(path, SQLiteOpenFlags::ReadOnly);
    const Reader reader = Query(reopened, "SELECT * FROM t");
    // The integer exceeds 32 bits. The text is 3 + 1 + 3 bytes with a zero in the middle, so its
    // length has to be given, or it would end at the zero. An empty blob must stay distinct from
    // NULL.
    const std::pair<ColType, SQLiteField::Value> expected[] = {{ColType::Integer, std::int64_t(5'000'000'000)},
                                                               {ColType::Float, 0.5},
                                                               {ColType::Text, std::string("木\0头", 7)},
                                                               {ColType::Blob, SQLiteField::Blob{0, 255}},
                                                               {ColType::Blob, SQLiteField::Blob()},
                                                               {ColType::Null, {}}};
    ASSERT_THAT(reader.sizes, ElementsAre(1, 2, 3, 4, 5, 6));
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_THAT(reader.rows[i], ElementsAre(testing::FieldsAre("数量", expected[i].first, expected[i].second)));

    EXPECT_THAT(Query(reopened, "SELECT * FROM t LIMIT 1").sizes, ElementsAre(1));
    // With no rows, or no statement at all, the reader is not called even once.
    EXPECT_THAT(Query(reopened, "SELECT * FROM t WHERE 0").sizes, ElementsAre());
    EXPECT_THAT(Query(reopened, "-- nothing").sizes, ElementsAre());
}

TEST_F(DatabaseTest, EveryFailureIsReported) {
    Query(database, "CREATE TABLE t (id UNIQUE)");
    Query(database, "INSERT INTO t VALUES (1)");
    EXPECT_THAT(FailureOf(database, "INSERT INTO t VALUES (1)"), HasSubstr("UNIQUE constraint failed"));
    EXPECT_THAT(FailureOf(database, "SELECT * FROM nowhere"), HasSubstr("no such table"));

    // Construction does not throw for a file that does not exist; the failure surfaces at the
    // first statement.
    MySQLite3 missing(path + ".missing", SQLiteOpenFlags::ReadOnly);
    EXPECT_THAT(FailureOf(missing, "SELECT 1"), HasSubstr("unable to open"));

    // Disposing twice is allowed, and later statements report the closed state.
    database.Dispose();
    database.Dispose();
    EXPECT_THAT(FailureOf(database, "SELECT 1"), HasSubstr("not open"));
}

TEST_F(DatabaseTest, AReaderThatGivesUpLeavesNoLockBehind) {
    struct : MySQLite3::ITableDeserialize {
        void TableDeserialize(const std::vector<MySQLite3::Row>&) override { throw Error("enough"); }
    } quitter;
    // Two rows, so the reader throws while the query still has one to deliver.
    Query(database, "CREATE TABLE t AS SELECT 1 UNION SELECT 2");
    EXPECT_EQ(ErrorOf([&] { database.Execute("SELECT * FROM t", quitter); }), "enough");
    // SQLite refuses to drop a table that an unfinished SELECT is reading, so success here shows
    // that the statement was released despite the exception.
    EXPECT_EQ(FailureOf(database, "DROP TABLE t"), "");
}

TEST(GenerateGUID, MakesUpANameOnlyWhileAuthoringAndOnlyWhenThereIsNone) {
    Stage stage;
    const auto authored = [](const char* given) {
        return Spawn<GenerateGUID>(given, GenerateGUID::Mode::Authoring).GUID();
    };
    EXPECT_THAT(authored(""), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(authored(""), authored(""));
    EXPECT_EQ(authored("kept"), "kept");
    // In the default mode an empty name stays empty.
    EXPECT_EQ(Spawn<GenerateGUID>().GUID(), "");
}

} // namespace

// The session against the SQLite ODBC driver: connecting by connection string (and a cancelled
// source list), the catalogue, and the fetch of typed columns with NULLs and unsupported types.
#include <gtest/gtest.h>
#include <sql.h>

#include <filesystem>

#include "SqliteOdbcDatabase.h"
#include "base/Messages.h"
#include "io/dbimport/OdbcCatalog.h"
#include "io/dbimport/OdbcFetch.h"
#include "io/dbimport/OdbcSession.h"
#include "platform/Profile.h"
#include "platform/RecordingUserInterface.h"

namespace {

// Gives each test a profile file in its own temp directory and a user interface whose recorded
// messages the tests check. The connection prompt and the profile path are set through free
// functions, not held in the fixture, so TearDown has to reset both.
class OdbcSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    profile_ = (std::filesystem::temp_directory_path() / ("zelt-odbc-profile-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(profile_);
    ouSetProfileFile(profile_ + "/zelt.ini");
  }
  void TearDown() override {
    // The handler set by one test would otherwise still be in place for the next.
    odSetConnectionPrompt(nullptr);
    ouSetProfileFile("");
    std::filesystem::remove_all(profile_);
  }
  // Opens a session connected to the database; false (with the skip) when the driver is missing.
  bool Connect(const SqliteOdbcDatabase& db, odsessionrec& session) {
    // The lambda stays registered after Connect returns, so it captures its own copy of the text.
    const std::string text = db.connectionString();
    odSetConnectionPrompt([text](std::string& connection) {
      connection = text;
      return true;
    });
    // The session is opened before odConnect uses its connection. The connected flag is set here
    // from the result of odConnect.
    odSessionOpen(session);
    session.connected = odConnect(session.connection);
    return session.connected;
  }
  // Runs the SQL and fetches its whole result into the session.
  void Fetch(odsessionrec& session, const std::string& sql) {
    SQLHSTMT statement = odExecuteStatement(session.connection, sql);
    // A failed assertion returns from Fetch only, and the calling test goes on. The last recorded
    // message is printed as the reason, if there is one.
    ASSERT_NE(statement, nullptr) << (ui.messages.empty() ? "" : ui.messages.back().text);
    odFetchData(statement, session.resultColumns, session.resultRows, session.resultColumnCount);
    // The statement handle belongs to the caller of odExecuteStatement and is freed once the rows
    // have been copied into the session.
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
  }

  RecordingUserInterface ui;
  std::string profile_;
};

// A macro, because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave the helper and the test would run on.
#define SKIP_WITHOUT(db) \
  if (!(db).available()) GTEST_SKIP() << SqliteOdbcDatabase::skipMessage()

TEST_F(OdbcSessionTest, TablesColumnsAndRowCountOfTheConnectedDatabase) {
  // Doubling the quote inside a quoted identifier stores a single one, so the fourth table is
  // really named t"; DROP TABLE wells; --.
  SqliteOdbcDatabase db({"CREATE TABLE wells (name VARCHAR(20), x DOUBLE, y DOUBLE)", "CREATE TABLE a_b (id INTEGER)",
                         "CREATE TABLE axb (other INTEGER, more INTEGER)",
                         "CREATE TABLE \"t\"\"; DROP TABLE wells; --\" (z INTEGER)",
                         "INSERT INTO \"t\"\"; DROP TABLE wells; --\" VALUES (5)",
                         "INSERT INTO wells VALUES ('W1', 1, 2)", "INSERT INTO wells VALUES ('W2', 3, 4)"});
  SKIP_WITHOUT(db);
  odsessionrec session;
  ASSERT_TRUE(Connect(db, session));
  ASSERT_TRUE(odGetTables(session.connection, session.databaseName, session.tableNames, session.tableCount));
  const std::string odd = "t\"; DROP TABLE wells; --";
  // The comparison depends on order: the names are expected in the order in which the tables were
  // created.
  EXPECT_EQ(session.tableNames, (std::vector<std::string>{"wells", "a_b", "axb", odd}));
  EXPECT_EQ(session.tableCount, 4);
  EXPECT_FALSE(session.databaseName.empty());
  ASSERT_TRUE(
      odGetTableInfo(session.connection, "wells", session.tableRowCount, session.columnNames, session.columnCount));
  EXPECT_EQ(session.columnNames, (std::vector<std::string>{"name", "x", "y"}));
  EXPECT_EQ(session.tableRowCount, 2);
  // The '_' of a table name matches only itself, not the columns of "axb".
  ASSERT_TRUE(
      odGetTableInfo(session.connection, "a_b", session.tableRowCount, session.columnNames, session.columnCount));
  // Read as a pattern, a_b would match axb too, and the list would be id, other, more.
  EXPECT_EQ(session.columnNames, (std::vector<std::string>{"id"}));
  EXPECT_EQ(session.tableRowCount, 0);
  // The driver gives no table statistics, so the rows are counted: a name with the quote
  // character in it stays one identifier and runs nothing else.
  ASSERT_TRUE(odGetTableInfo(session.connection, odd, session.tableRowCount, session.columnNames, session.columnCount));
  EXPECT_EQ(session.tableRowCount, 1);
  ASSERT_TRUE(
      odGetTableInfo(session.connection, "wells", session.tableRowCount, session.columnNames, session.columnCount));
  // Asked again after the odd name: had its DROP TABLE part been run, wells would be gone and this
  // call could not count 2 rows.
  EXPECT_EQ(session.tableRowCount, 2);
  odSessionClose(session);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OdbcSessionTest, CancelledSourceListReportsNoDataAndStaysDisconnected) {
  // Returning false is how the prompt handler reports a cancel; the connection string is left
  // untouched.
  odSetConnectionPrompt([](std::string&) { return false; });
  odsessionrec session;
  odSessionOpen(session);
  EXPECT_FALSE(odConnect(session.connection));
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this is a prefix test.
  EXPECT_EQ(ui.messages[0].text.rfind("Could not establish a connection: \n", 0), 0u);
  EXPECT_NE(ui.messages[0].text.find("Return Code: SQL_NO_DATA\n"), std::string::npos);
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Error);
  // Without a connection the catalogue call has to return false, and the session must still close
  // normally.
  EXPECT_FALSE(odGetTables(session.connection, session.databaseName, session.tableNames, session.tableCount));
  odSessionClose(session);
}

TEST_F(OdbcSessionTest, FetchFillsTheListOfEachColumnsType) {
  // The second row is NULL in every column but b, so each supported type is fetched once with a
  // value and once without.
  SqliteOdbcDatabase db(
      {"CREATE TABLE t (i INTEGER, v VARCHAR(10), b BIT, d DECIMAL(10,2), r REAL, "
       "ts TIMESTAMP, dt DATE)",
       "INSERT INTO t VALUES (7, 'seven', 1, 12.50, 0.5, '2021-03-04 05:06:07', '2021-03-04')",
       "INSERT INTO t VALUES (NULL, NULL, 0, NULL, NULL, NULL, NULL)"});
  SKIP_WITHOUT(db);
  odsessionrec session;
  ASSERT_TRUE(Connect(db, session));
  Fetch(session, "SELECT i, v, b, d, r, ts, dt FROM t");
  ASSERT_EQ(session.resultColumnCount, 7);
  ASSERT_EQ(session.resultRows, 2);
  const auto& c = session.resultColumns;
  EXPECT_EQ(c[0].name, "i");
  // A NULL keeps its place in the list, as kOdNullNumber for numbers and as an empty string for
  // texts and dates, so index n is row n in each filled list.
  EXPECT_EQ(c[0].integers, (std::vector<std::int64_t>{7, kOdNullNumber}));
  EXPECT_EQ(c[1].texts, (std::vector<std::string>{"seven", ""}));
  // The BIT column is unsupported: its entry remains but its lists stay empty, so the columns
  // after it keep their SELECT positions.
  EXPECT_EQ(c[2].integers.size() + c[2].texts.size() + c[2].doubles.size(), 0u);
  // DECIMAL is delivered as text, and the trailing zero of 12.50 is not kept.
  EXPECT_EQ(c[3].texts, (std::vector<std::string>{"12.5", ""}));
  // The driver describes REAL as a double.
  EXPECT_EQ(c[4].doubles, (std::vector<double>{0.5, kOdNullNumber}));
  // Dates arrive as month/day/year text with a 12-hour clock; the plain DATE below has no time
  // part.
  EXPECT_EQ(c[5].dateTimes, (std::vector<std::string>{"3/4/2021 5:06:07 AM", ""}));
  EXPECT_EQ(c[6].dateTimes, (std::vector<std::string>{"3/4/2021", ""}));
  ASSERT_EQ(ui.messages.size(), 1u);
  // The message counts columns from 1, so c[2] is reported as 3. It is a warning, and the other
  // columns are still filled.
  EXPECT_EQ(ui.messages[0].text, "The following column(s) contain unsupported data types: 3");
  EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
  odSessionClose(session);
}

TEST_F(OdbcSessionTest, LongStatementRunsWholeAndNamesEveryUnsupportedColumn) {
  SqliteOdbcDatabase db({"CREATE TABLE u (i INTEGER, b BIT, v VARCHAR(5), t TINYINT, bl BLOB)",
                         "INSERT INTO u VALUES (1, 1, 'a', 2, x'00')", "INSERT INTO u VALUES (2, 0, 'b', 3, x'01')"});
  SKIP_WITHOUT(db);
  odsessionrec session;
  ASSERT_TRUE(Connect(db, session));
  // The list repeats i and v between the unsupported columns b, t and bl, which stand at positions
  // 2, 5 and 7.
  std::string sql = "SELECT i, b, v, i, t, v, bl FROM u WHERE i = 1";
  while (sql.size() < 1500) sql += " OR i = 1";
  // Only this last condition selects the second row, so a statement cut short before it could not
  // return 2 rows.
  sql += " OR i = 2";
  Fetch(session, sql);
  EXPECT_EQ(session.resultRows, 2);
  // Index 3 is the second i, which follows the unsupported b and must not shift into its place.
  EXPECT_EQ(session.resultColumns[3].integers, (std::vector<std::int64_t>{1, 2}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "The following column(s) contain unsupported data types: 2, 5 and 7");
  odSessionClose(session);
}

TEST_F(OdbcSessionTest, SixtyFourBitIntegersLongTextsAndLongTableNamesArriveWholeOrWithAWord) {
  const std::string longName(1000, 'n');
  // zeroblob(35000) gives 70000 hex zeros, all replaced by x, which is more than the 63999
  // characters a text may keep. The integers lie at the edge of the 64-bit range, where a detour
  // through double would lose digits.
  SqliteOdbcDatabase db({"CREATE TABLE big (i INTEGER, v VARCHAR(100000))",
                         "INSERT INTO big VALUES (9223372036854775807, replace(hex(zeroblob(35000)), '0', 'x'))",
                         "INSERT INTO big VALUES (-9223372036854775807, 'short')",
                         "CREATE TABLE \"" + longName + "\" (z INTEGER)"});
  SKIP_WITHOUT(db);
  odsessionrec session;
  ASSERT_TRUE(Connect(db, session));
  ASSERT_TRUE(odGetTables(session.connection, session.databaseName, session.tableNames, session.tableCount));
  EXPECT_EQ(session.tableNames, (std::vector<std::string>{"big", longName}));
  EXPECT_TRUE(ui.messages.empty());
  // The driver looks up no columns for a name that long: said, not shown as a table without columns.
  if (!odGetTableInfo(session.connection, longName, session.tableRowCount, session.columnNames, session.columnCount)) {
    // Both outcomes are accepted: a refusal with exactly one message, or the real column z.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "The database gave no columns for the table " + longName + ".");
    // Cleared so that the count after the fetch covers only the message about cut texts.
    ui.messages.clear();
  } else {
    EXPECT_EQ(session.columnNames, std::vector<std::string>{"z"});
  }
  Fetch(session, "SELECT i, v FROM big");
  ASSERT_EQ(session.resultRows, 2);
  EXPECT_EQ(session.resultColumns[0].integers,
            (std::vector<std::int64_t>{9223372036854775807LL, -9223372036854775807LL}));
  ASSERT_EQ(session.resultColumns[1].texts.size(), 2u);
  // 70000 characters are cut to 63999, while the short text of the next row arrives unchanged.
  EXPECT_EQ(session.resultColumns[1].texts[0], std::string(63999, 'x'));
  EXPECT_EQ(session.resultColumns[1].texts[1], "short");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The following column(s) hold texts longer than 63999 characters, which were cut there: 2");
  odSessionClose(session);
}

TEST_F(OdbcSessionTest, FailedStatementReportsTheDriversDiagnostics) {
  SqliteOdbcDatabase db({"CREATE TABLE t (i INTEGER)"});
  SKIP_WITHOUT(db);
  odsessionrec session;
  ASSERT_TRUE(Connect(db, session));
  // A failed statement returns nullptr, so there is no handle to free here.
  EXPECT_EQ(odExecuteStatement(session.connection, "SELECT nothing FROM nowhere"), nullptr);
  ASSERT_EQ(ui.messages.size(), 1u);
  // Only the start of the message is compared, which leaves the text after the return code open.
  EXPECT_EQ(ui.messages[0].text.rfind("There were problems executing the SQL statement.\nReturn Code: SQL_ERROR\n", 0),
            0u);
  odSessionClose(session);
}

}  // namespace

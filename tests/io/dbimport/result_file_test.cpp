// The result file that carries a query result to the text import: every row, each value in its
// own column (empty texts included), and the parse options and preview that describe it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/dbimport/OdbcDataSources.h"
#include "io/dbimport/OdbcDiagnostics.h"
#include "io/dbimport/OdbcFetch.h"
#include "io/dbimport/OdbcSession.h"
#include "io/dbimport/ResultFile.h"
#include "io/textimport/TextFileScan.h"

namespace {

// Builds column records in memory, writes them as tab-delimited text to a temporary file and reads
// that file back with this helper. The options derived from the same file are then handed to the
// text import's line splitter, so writer and reader are checked against each other. The other
// tests need no file or database: they call the functions that turn values, column numbers, return
// codes and connection strings into text.
std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ResultFileTest, EveryRowIsWrittenAndAnEmptyTextKeepsItsColumn) {
  std::vector<odcolumnrec> columns(3);
  columns[0].name = "Name";
  columns[1].name = "X";
  columns[2].name = "Conc";
  for (int r = 0; r < 35; ++r) {
    // Row 1 has the empty text. The other names hold a tab, which the writer must turn into a
    // space ("w\t0" becomes "w 0"), or the name would be cut into two columns.
    columns[0].texts.push_back(r == 1 ? "" : "w\t" + std::to_string(r));
    columns[1].integers.push_back(r);
    columns[2].doubles.push_back(r + 0.25);
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / ("zelt-result-" + std::to_string(::getpid()) + ".txt")).string();
  ASSERT_TRUE(odWriteResultRows(path, columns, 35));
  const std::string text = readAll(path);
  // The inner find ends the heading line and the outer one the first data row, so two whole lines
  // are compared. A tab follows each value, the last one included.
  EXPECT_EQ(text.substr(0, text.find('\n', text.find('\n') + 1) + 1), "Name\tX\tConc\t\nw 0\t0\t0.25\t\n");
  EXPECT_NE(text.find("\n\t1\t1.25\t\n"), std::string::npos);

  const ETextImportOptions options = odResultFileOptions(path);
  // 35 rows and the heading line.
  EXPECT_EQ(options.m_lineCount, 36);
  EXPECT_EQ(options.m_delimiters, unsigned(TI_TAB));
  EXPECT_TRUE(options.m_headingRow);
  // The row with the empty name still cuts into three fields, the number in the second.
  EXPECT_EQ(tiSplitLine("\t1\t1.25\t", 3, options, true), (std::vector<std::string>{"", "1", "1.25"}));

  const auto preview = odResultPreview(columns, kOdPreviewRows);
  ASSERT_EQ(preview.size(), 3u);
  // The preview is indexed by column, then by row. Row 0 is the heading, so twenty data rows give
  // 21 entries and entry 20 is data row 19, hence 19.25.
  EXPECT_EQ(preview[1].size(), 21u);
  EXPECT_EQ(preview[1][0], "X");
  EXPECT_EQ(preview[2][20], "19.25");
  std::filesystem::remove(path);
}

TEST(ResultFileTest, ValueTextsOfEachList) {
  odcolumnrec reals;
  reals.doubles = {2.0, 1.0 / 3.0, -999.0};
  // With both lists filled the doubles win: index 0 gives "2.0", not "0.1".
  reals.floats = {0.1f};
  EXPECT_EQ(odColumnValueText(reals, 0), "2.0");
  EXPECT_EQ(odColumnValueText(reals, 1), "0.333333333333333");
  EXPECT_EQ(odColumnValueText(reals, 2), "-999.0");
  odcolumnrec floats;
  floats.floats = {0.1f};
  EXPECT_EQ(odColumnValueText(floats, 0), "0.1");
  // An index past the end of the list gives an empty text.
  EXPECT_EQ(odColumnValueText(floats, 5), "");
}

TEST(OdbcTextsTest, UnsupportedColumnNumbersAndMaskedPasswords) {
  EXPECT_EQ(odColumnNumbersText({3}), "3");
  EXPECT_EQ(odColumnNumbersText({2, 5}), "2 and 5");
  EXPECT_EQ(odColumnNumbersText({2, 5, 7}), "2, 5 and 7");
  EXPECT_EQ(odColumnNumbersText({1, 2, 5, 7}), "1, 2, 5 and 7");
  EXPECT_EQ(odMaskPasswords("DSN=a;UID=me;PWD=secret;X=1"), "DSN=a;UID=me;PWD=****;X=1");
  // A braced value runs to its single closing brace. The ";" and the doubled "}}" inside belong to
  // the password, so masking resumes copying at ";x=1".
  EXPECT_EQ(odMaskPasswords("dsn=a;pwd={se;}}cret};x=1"), "dsn=a;pwd=****;x=1");
  EXPECT_EQ(odMaskPasswords("Password=abc"), "Password=****");
  EXPECT_EQ(odMaskPasswords("NOPWD=abc"), "NOPWD=abc");
  EXPECT_EQ(odReturnCodeText(100, 1, nullptr), "Return Code: SQL_NO_DATA\nSQLSTATE: \nError Message: \n");
  EXPECT_EQ(odReturnCodeText(7, 1, nullptr), "Return Code: \nSQLSTATE: \nError Message: \n");
}

TEST(OdbcTextsTest, ConnectionStringsOfTheSourceList) {
  // Without typed text the source name alone is used, in braces. Typed text that names a DRIVER
  // replaces the source altogether. A password is put in braces with each "}" doubled, so "p;w}d"
  // becomes "{p;w}}d}".
  struct Case {
    const char* source;
    const char* typed;
    const char* password;
    const char* expected;
  } cases[] = {
      {"Wells", "", "", "DSN={Wells};"},
      {"Wells", "UID=me", "", "DSN={Wells};UID=me"},
      {"Wells", "DRIVER={SQLite3};Database=/tmp/a.db;", "", "DRIVER={SQLite3};Database=/tmp/a.db;"},
      {"", "DSN=Other", "p;w}d", "DSN=Other;PWD={p;w}}d};"},
      {"A;B", "", "", "DSN={A;B};"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(odComposeConnectionString(c.source, c.typed, c.password), c.expected) << c.source << c.typed;
}

}  // namespace

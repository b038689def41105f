/*
 * Checks the text form of XY series in both directions: readers take curves from a file into the
 * global series database, and writers put them back out. Each test feeds literal text through a
 * temporary file, then looks at the result, the number of curves and the file position. Ids are
 * given in order from 1 once the database is emptied, so tests can name curves by number. Dates
 * are compared as day counts, where a part of a day is a fraction.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

#include "base/io/LineReader.h"
#include "base/units/Units.h"
#include "data/RefTime.h"
#include "plots/series/TimeSeriesDatabase.h"
#include "plots/series/XYSeries.h"
#include "data/series/XYSeriesFiles.h"

namespace {

double dateOf(int year, int month, int day) {
  reftimerec when;
  when.year = year;
  when.month = month;
  when.day = day;
  return fnDateFromRefTime(when).days;
}

class SeriesTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xyDeleteAllSeries();
    gnResetUnits();
  }
  void TearDown() override {
    if (m_file) std::fclose(m_file);
    xyDeleteAllSeries();
  }
  // Closes the previous file first, so a pointer from an earlier call must not be used after the
  // next one.
  std::FILE* fileWith(const std::string& text) {
    if (m_file) std::fclose(m_file);
    m_file = std::tmpfile();
    std::fputs(text.c_str(), m_file);
    std::rewind(m_file);
    ioSetLineNumber(m_file, 0);
    return m_file;
  }
  // The rewind also makes it legal to read after writing. Reading runs to the end of the file, so
  // later writes are appended.
  std::string written() {
    std::string text;
    std::rewind(m_file);
    for (int c; (c = std::fgetc(m_file)) != EOF;) text += static_cast<char>(c);
    return text;
  }
  std::FILE* m_file = nullptr;
};

TEST_F(SeriesTextTest, ReaderResultsAndWhatEachFileAdds) {
  // A false result does not mean that nothing was added: curves completed before the reader
  // stopped stay in the database, while the one being read is dropped.
  const struct {
    const char* text;
    bool result;
    int curves;
  } cases[] = {
      {"XYS 12 3 \"Flow\"\n0 1\n1 2\n2 3\n", true, 1},
      {"XYS 12 3 \"Flow\"\n0 1\n1 2\n2 3\nLEND\n", false, 1},
      {"XYS 1 1 a\n0 1\n\nXYS 2 1 b\n0 1\n", false, 1},
      {"xys 1 0 empty\n", false, 0},
      {"XYS 1 2 short\n0 1\n", false, 0},
      {"XYS 1 1 a\n0 1\nXYS 2 2 bad\n0 1\nx y\n", false, 1},
      {"XY1 1 1 0 0 0 0.0 a\nreftime 1 2004 1 1 0 0 0\n2 7\n", false, 0},
      {"XYS 1 1000000000 huge\n0 1\n", false, 0},
      {"XYS 1 -3 negative\n", false, 0},
      {"XYS 1 1 a\n\"not a date\" 1\n", false, 0},
  };
  for (const auto& c : cases) {
    xyDeleteAllSeries();
    EXPECT_EQ(xyReadSeries(fileWith(c.text), "L", false, false), c.result) << c.text;
    EXPECT_EQ(xyGlobalDatabase().NumCurves(), c.curves) << c.text;
  }
  std::vector<int> ids;
  xyGlobalDatabase().ReadXys(fileWith("XYS 12 3 \"Flow, well\"\n0 1\n1 2\n2 3\n"), "L", &ids, false, false);
  ASSERT_EQ(ids.size(), 1u);
  const CTimeSeriesCurve* curve = xyGlobalDatabase().FindCurve(ids[0]);
  // The number in the file is kept as fileId and is separate from the id that the database gives.
  EXPECT_EQ(curve->fileId, 12);
  EXPECT_EQ(curve->name, "Flow, well");
  EXPECT_EQ(curve->listName, "L");
  EXPECT_EQ(curve->NumPoints(), 3);
}

TEST_F(SeriesTextTest, OtherLinesPutTheFileBackUnlessSkipped) {
  std::FILE* file = fileWith("XYS 1 1 a\n0 1\nSOMETHING else\nXYS 2 1 b\n0 1\n");
  EXPECT_FALSE(xyReadSeries(file, "L", false, false));
  // The position goes back to the start although the first curve stays, so reading the same file
  // again would add that curve a second time.
  EXPECT_EQ(std::ftell(file), 0);
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 1);
  xyDeleteAllSeries();
  EXPECT_TRUE(xyReadSeries(fileWith("REFTIME 1 2004 1 1 0 0 0\nXYS 1 1 a\n0 1\nNOTE\nXYS 2 1 b\n0 1\n"), "L", true, false));
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 2);
  xyDeleteAllSeries();
  file = fileWith("XYS 1 1 a\n0 1\nXYS 2 1 b\n0 1\n");
  // The last argument stops the reader after one curve and leaves the next heading unread.
  EXPECT_TRUE(xyReadSeries(file, "L", false, true));
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 1);
  std::string next;
  ASSERT_TRUE(ioReadLine(next, file));
  EXPECT_EQ(next, "XYS 2 1 b");
}

TEST_F(SeriesTextTest, GeneratedAndReferencedX) {
  ASSERT_TRUE(xyReadSeries(fileWith("XY3 5 4 0 1 0.5 0 0 0 0.0 g\n1\n2\n3\n4\n"), "L", false, false));
  std::vector<double> x;
  xyGetXValues(1, x);
  // The first step is 1 and each later step is half as long again: 1, 1.5, 2.25, which gives 0, 1,
  // 2.5, 4.75.
  EXPECT_EQ(x, (std::vector<double>{0, 1, 2.5, 4.75}));
  ASSERT_TRUE(xyReadSeries(fileWith("XY1 6 1 0 0 0 0.0 r\nREFTIME 1 2004 1 1 0 0 0\n2 7\n"), "L", false, false));
  EXPECT_TRUE(xyGetDateTimeFlag(2));
  // Two days after the reference time of 1 January is 3 January; without a REFTIME line, as below,
  // x stays the plain number 2.
  EXPECT_DOUBLE_EQ(xyGetXValue(2, 0), dateOf(2004, 1, 3));
  EXPECT_EQ(xyGetYValue(2, 0), 7.0);
  ASSERT_TRUE(xyReadSeries(fileWith("XY2 7 1 0 0 0 0.0 plain\n2 7\n"), "L", false, false));
  EXPECT_FALSE(xyGetDateTimeFlag(3));
  EXPECT_EQ(xyGetXValue(3, 0), 2.0);
}

TEST_F(SeriesTextTest, CalendarXReadInTheFixedFormAndIsoUnderAnyLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied, because a later setlocale call may overwrite the string that the pointer refers to.
  const std::string saved = previous ? previous : "C";
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // where present: a locale with other date and number habits
  ASSERT_TRUE(xyReadSeries(fileWith("XYS 1 3 d\n\"1/2/2004 12:00:00 AM\" 5\n\"2004-01-03T06:00:00\" 6\n\"2004-01-04\" 7\n"),
                           "L", false, false));
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_TRUE(xyGetDateTimeFlag(1));
  EXPECT_DOUBLE_EQ(xyGetXValue(1, 0), dateOf(2004, 1, 2));
  // Six in the morning is a quarter of a day.
  EXPECT_DOUBLE_EQ(xyGetXValue(1, 1), dateOf(2004, 1, 3) + 0.25);
  EXPECT_DOUBLE_EQ(xyGetXValue(1, 2), dateOf(2004, 1, 4));
  fileWith("");
  xyWriteSeries(m_file, XY_WRITE_ONE, 1);
  EXPECT_EQ(written(), "XYS 1 3 \"d\"\n\"1/2/2004 12:00:00 AM\" 5.0\n\"1/3/2004 6:00:00 AM\" 6.0\n\"1/4/2004 12:00:00 AM\" 7.0\n");
}

TEST_F(SeriesTextTest, WritersSelectByModeAndReadBack) {
  const int flow = xyNewSeries("L", {0, 1.5}, {100, 2}, "Flow, Well 3");
  const int other = xyNewSeries("L", {0}, {1}, "other");
  fileWith("");
  // No curve is marked yet, mode 4 selects nothing and id 99 does not exist, so none of these
  // calls writes.
  xyWriteSeries(m_file, XY_WRITE_MARKED, -1);
  xyWriteSeriesXY1(m_file, reftimerec{}, XY_WRITE_MARKED, -1);
  xyWriteSeries(m_file, 4, -1);
  xyWriteSeries(m_file, XY_WRITE_ONE, 99);
  EXPECT_EQ(written(), "");
  xySetSeriesFlags(other, XY_WRITE_WITH_FILE, 1);
  xyWriteSeries(m_file, XY_WRITE_MARKED, -1);
  EXPECT_EQ(written(), "XYS 2 1 \"other\"\n0.0 1.0\n");
  fileWith("");
  xyWriteSeriesXY1(m_file, reftimerec{}, XY_WRITE_ONE, flow);
  // This form has no quotes, so spaces in the name become underscores; read back, the name ends at
  // the comma and only "Flow" is left.
  EXPECT_EQ(written(), "XY1 1 2 0 0 0 0.0 Flow,_Well_3\n0.0 100.0\n1.5 2.0\n");
  std::rewind(m_file);
  ASSERT_TRUE(xyReadSeries(m_file, "M", false, false));
  EXPECT_EQ(xyGetSeriesName(3), "Flow");
  fileWith("");
  xyWriteSeries(m_file, XY_WRITE_ALL, -1);
  std::rewind(m_file);
  xyDeleteAllSeries();
  ASSERT_TRUE(xyReadSeries(m_file, "L", false, false));
  EXPECT_EQ(xyGlobalDatabase().NumCurves(), 3);
  EXPECT_EQ(xyGetSeriesName(1), "Flow, Well 3");
  EXPECT_EQ(xyGetYValue(1, 0), 100.0);
}

TEST_F(SeriesTextTest, CalendarCurvesWriteTheirXFromTheReferenceTime) {
  const int dated = xyNewSeries("L", {dateOf(2004, 1, 3)}, {7}, "d");
  xySetDateTimeFlag(dated, true);
  reftimerec start;
  // Just the year is set, and the expected 2.0 relies on a new reftimerec standing at 1 January: 3
  // January is two days later.
  start.year = 2004;
  fileWith("");
  xyWriteSeriesXY1(m_file, start, XY_WRITE_ONE, dated);
  EXPECT_EQ(written(), "XY1 1 1 0 0 0 0.0 d\n2.0 7.0\n");
}

}  // namespace

/*
 * Checks the current units, kept as one table index each for length, time, mass, force and
 * concentration. Labels, getters and the card text are all derived from these indices, so a test
 * selects units and then compares the strings. The card goes both ways: what the writer produces
 * must select the same units when read back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/units/Units.h"

namespace {

// The selection is shared by the whole process, so it is reset on both sides of each test. The
// defaults are ft, d, mg, lb and mg/l.
class UnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { gnResetUnits(); }
  void TearDown() override { gnResetUnits(); }
  // Puts the result and the text into one string, so a refused id shows its marker text behind
  // "false:".
  static std::string label(int id) {
    std::string text;
    return gnGetUnitsLabel(id, text) ? text : "false:" + text;
  }
  // The assertions need a function returning void, and a failure leaves this helper only, not the
  // test that called it.
  static void select(int length, int time, int mass, int force, int concentration) {
    ASSERT_TRUE(gnSelectUnits(UNITS_LENGTH, length));
    ASSERT_TRUE(gnSelectUnits(UNITS_TIME, time));
    ASSERT_TRUE(gnSelectUnits(UNITS_MASS, mass));
    ASSERT_TRUE(gnSelectUnits(UNITS_FORCE, force));
    ASSERT_TRUE(gnSelectUnits(UNITS_CONCENTRATION, concentration));
  }
};

TEST_F(UnitsTest, LabelOfEveryBlockWithTheDefaults) {
  // Ids share a label in blocks of 50: 20049 still reads as length and 20050 starts time. Labels
  // run from 20000 to 20999, and the ids on either side give the marker text.
  const struct {
    int id;
    const char* text;
  } rows[] = {
      {20000, "(ft)"},      {20049, "(ft)"},        {20050, "(d)"},         {20100, "(ft/d)"},
      {20150, "(ft^2/d)"},  {20200, "(ft^3/d)"},    {20250, "(1/d)"},       {20300, "(1/ft)"},
      {20350, "(mg/ft^3)"}, {20400, "(ft^3)"},      {20450, "(mg/l)"},      {20500, "(lb/ft^3)"},
      {20550, "(mg/(ft*d))"}, {20600, "(ft/d^2)"},  {20650, "(ft^2)"},      {20700, "(ft*d^2/mg)"},
      {20750, "(ft^3/mg)"}, {20800, "(mg/d)"},      {20850, "(l/mg)"},      {20900, "(mg/mg)"},
      {20950, "(ft^3/d/ft)"}, {20999, "(ft^3/d/ft)"},
      {19999, "false:This, that, and the other thing."},
      {21000, "false:This, that, and the other thing."},
  };
  for (const auto& row : rows) EXPECT_EQ(label(row.id), row.text) << row.id;
}

TEST_F(UnitsTest, LabelsFollowTheCurrentUnits) {
  // Selects m, s, kg, N and ppm.
  select(2, 4, 2, 1, 2);
  EXPECT_EQ(label(20700), "(m*s^2/kg)");
  EXPECT_EQ(label(20550), "(kg/(m*s))");
  EXPECT_EQ(label(20500), "(N/m^3)");
  // The inverse of mg/l is written by turning the quotient over, l/mg. ppm has no quotient to
  // turn, so it becomes 1/ppm.
  EXPECT_EQ(label(20850), "(1/ppm)");
}

TEST_F(UnitsTest, BufferFormCopiesTheMarkerWhenNotALabel) {
  // The old content shows that a refused id still overwrites the buffer.
  char buffer[256] = "old";
  EXPECT_FALSE(gnGetUnitsLabel(65535, buffer));
  EXPECT_STREQ(buffer, "This, that, and the other thing.");
  EXPECT_TRUE(gnGetUnitsLabel(20001, buffer));
  EXPECT_STREQ(buffer, "(ft)");
}

TEST_F(UnitsTest, GettersGiveIndexAndName) {
  char buffer[32] = "";
  EXPECT_EQ(gnGetCurrentLengthUnits(buffer), 0);
  EXPECT_STREQ(buffer, "ft");
  // A null buffer is allowed when just the index is wanted.
  EXPECT_EQ(gnGetCurrentUnits(nullptr), 1);
  EXPECT_EQ(gnGetCurrentMassUnits(buffer), 0);
  EXPECT_STREQ(buffer, "mg");
  std::string text;
  EXPECT_EQ(gnFormatTimeUnits(text), 1);
  EXPECT_EQ(text, "d");
}

TEST_F(UnitsTest, SettersAcceptOnlyPositionsOfTheTable) {
  gnSetLengthUnits(2);
  // Length positions end at 3, so 4 and -1 are ignored and the 2 set before stays.
  gnSetLengthUnits(4);
  gnSetLengthUnits(-1);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_LENGTH), 2);
  gnSetLengthUnits(0);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_LENGTH), 0);
  gnSetTimeUnits(5 - 1);  // an importer's seconds
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_TIME), 4);
  // Regression: a time code out of range used to become an index past the table.
  gnSetTimeUnits(5 - 0);
  gnSetTimeUnits(-1);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_TIME), 4);
  EXPECT_EQ(label(20050), "(s)");
}

TEST_F(UnitsTest, CardIsWrittenByteForByte) {
  EXPECT_EQ(gnFormatUnitsCard(), "UNITS \"ft\"\t\"d\"\t\"mg\"\t\"lb\"\t\"mg/l\"\n");
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  // Selects cm, yr, slug, kN and ppt, none of them a default, so each name in the card must come
  // from the selection.
  select(3, 0, 3, 2, 4);
  gnWriteUnitsCard(file);
  // The stream has to be repositioned between writing and reading.
  std::rewind(file);
  char line[128] = "";
  ASSERT_NE(std::fgets(line, sizeof line, file), nullptr);
  std::fclose(file);
  EXPECT_STREQ(line, "UNITS \"cm\"\t\"yr\"\t\"slug\"\t\"kN\"\t\"ppt\"\n");
}

TEST_F(UnitsTest, CardReadingMatchesNamesExactlyAndStopsQuietly) {
  // The reader gets the text after the keyword; a leading blank and a trailing CR LF do no harm.
  gnReadUnitsCard(" \"m\"\t\"s\"\t\"kg\"\t\"N\"\t\"ppm\"\r\n");
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_LENGTH), 2);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_TIME), 4);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_MASS), 2);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_FORCE), 1);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_CONCENTRATION), 2);

  gnResetUnits();
  // "M" matches no length, so ft stays, but reading goes on and still takes h and g.
  gnReadUnitsCard("\"M\" \"h\" \"g\"");  // case matters; three values keep force and concentration
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_LENGTH), 0);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_TIME), 2);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_MASS), 1);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_FORCE), 0);
  EXPECT_EQ(gnCurrentUnitsIndex(UNITS_CONCENTRATION), 1);

  const std::string written = gnFormatUnitsCard();
  gnResetUnits();
  // Drops the five letters of UNITS, because the reader expects the rest of the card.
  gnReadUnitsCard(written.substr(5));
  EXPECT_EQ(gnFormatUnitsCard(), written) << "a written card reads back";
}

}  // namespace

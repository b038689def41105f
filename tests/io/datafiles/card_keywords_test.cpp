// The keyword tables of the card files: any case matches, unknown tokens leave the line for the
// caller to read as data.
#include <gtest/gtest.h>

#include <string>

#include "base/io/TokenReader.h"
#include "io/datafiles/CardKeywords.h"

namespace {

using CardRoutine = int (*)(std::string&);

struct CardCase {
  const char* name;
  CardRoutine routine;
  const char* line;
  int index;
  const char* rest;  // the line afterwards
};

const CardCase kCases[] = {
    {"tin lower case", daGetTINCard, "begt", TIN_CARD_BEGT, ""},
    {"tin mixed case with argument", daGetTINCard, "TnAm \"my tin\"", TIN_CARD_TNAM, "\"my tin\""},
    {"tin guid card", daGetTINCard, "GUID 0a", TIN_CARD_GUID, "0a"},
    {"tin number is data", daGetTINCard, "12.5\t3\t4", TIN_CARD_UNKNOWN, "12.5\t3\t4"},
    {"tin empty line", daGetTINCard, "", TIN_CARD_UNKNOWN, ""},
    {"tin blank line kept", daGetTINCard, "   ", TIN_CARD_UNKNOWN, "   "},
    {"2d mesh older triangle", daGet2DMeshCard, "GE3 1 2 3 4 1", 0, "1 2 3 4 1"},
    {"2d mesh ge4 is a quadrilateral", daGet2DMeshCard, "ge4 1", 1, "1"},
    {"3d mesh GE4 is a tetrahedron", daGet3DMeshCard, "GE4 1", 3, "1"},
    {"3d mesh lower case node", daGet3DMeshCard, "gn 1 0 0 0", 7, "1 0 0 0"},
    {"3d mesh knows no linear triangle", daGet3DMeshCard, "E3T 1", 8, "E3T 1"},
    {"3d mesh hidden", daGet3DMeshCard, "Hidden", 10, ""},
    {"grid ijk synonym", daGetGridCard, "IJK 1 2 3", 3, "1 2 3"},
    {"grid unknown", daGetGridCard, "foo", 14, "foo"},
    {"solid min cell thickness", daGetSolidCard, "MINCELLTHICK 0.5", 13, "0.5"},
    {"cross section end", daGetXSectCard, "ENDX", 11, ""},
    {"material porosity", daGetMaterialCard, "MPOR 0.3", 14, "0.3"},
    {"borehole unknown index between words", daGetBoreholeCard, "xyz", 12, "xyz"},
    {"borehole t-progs", daGetBoreholeCard, "BEGTPROGS", 21, ""},
    {"variogram points", daGetVariogramCard, "Points 3", 4, "3"},
    {"variogram end of section", daGetVariogramCard, "endvar", 25, ""},
    {"variogram point line is data", daGetVariogramCard, "0.5 10", 26, "0.5 10"},
};

TEST(CardKeywords, TablesMatchAnyCaseAndLeaveDataAlone) {
  for (const CardCase& c : kCases) {
    std::string line = c.line;
    EXPECT_EQ(c.routine(line), c.index) << c.name;
    EXPECT_EQ(line, c.rest) << c.name;
  }
}

// Readers that run under the throwing token mode (a mesh file named by a super file) still get the
// unknown index for an empty line or an unclosed quote, with the line as it was.
TEST(CardKeywords, TablesNeverThrow) {
  const int previous = ioSetThrowMode(1);
  const CardCase cases[] = {
      {"empty line", daGet3DMeshCard, "", 8, ""},
      {"blanks only", daGet2DMeshCard, " \t ", 10, " \t "},
      {"unclosed quote", daGetTINCard, "\"my tin", TIN_CARD_UNKNOWN, "\"my tin"},
      {"a word still matches", daGetGridCard, "ijk 1 2 3", 3, "1 2 3"},
  };
  for (const CardCase& c : cases) {
    std::string line = c.line;
    int index = -1;
    EXPECT_NO_THROW(index = c.routine(line)) << c.name;
    EXPECT_EQ(index, c.index) << c.name;
    EXPECT_EQ(line, c.rest) << c.name;
  }
  ioSetThrowMode(previous);
}

}  // namespace

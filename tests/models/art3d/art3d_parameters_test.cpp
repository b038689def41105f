// The parameters table's rules: typed numbers against the range, the checks before OK and the
// import of estimated values.
#include <gtest/gtest.h>

#include "Art3dFixture.h"
#include "models/art3d/Art3dParameterEdits.h"

namespace {

using Art3dParametersTest = Art3dFixture;

// Runs the parameter table's editing rules on plain values, without building a grid or a
// simulation. One part edits a single number and reports whether it was taken, one compares decay
// values and ranges, and one imports numbers from a file through pointers to the caller's doubles.
// Editing and importing both answer twice, with a return value and with a warning text, and the
// tests check the two apart.
TEST_F(Art3dParametersTest, TypedNumbersAgainstTheRange) {
  struct Case {
    const char* name;
    int simType, column;
    bool vary;
    const char* text;
    bool taken;
    // The fields in order are value, minimum, maximum, vary, one that these cases leave at 0, and
    // deviation. Typing 10 under a minimum of 12 gives a new minimum of 10 * 0.95 = 9.5; typing 25
    // over a maximum of 20 gives 25 * 1.05 = 26.25.
    EArt3dParam after;
    const char* warning;
  } cases[] = {
      {"a value below the minimum pulls it down", 1, ART_COL_VALUE, true, "10", true, {10, 9.5, 20, true, 0, 1}, ""},
      {"a value above the maximum pushes it up", 2, ART_COL_VALUE, true, "25", true, {25, 12, 26.25, true, 0, 1}, ""},
      {"a forward run only stores", 0, ART_COL_VALUE, true, "10", true, {10, 12, 20, true, 0, 1}, ""},
      {"an unchecked row only stores", 1, ART_COL_VALUE, false, "10", true, {10, 12, 20, false, 0, 1}, ""},
      {"-1 restores", 1, ART_COL_VALUE, true, "-1", false, {15, 12, 20, true, 0, 1}, ""},
      {"nothing restores", 2, ART_COL_STDDEV, true, "", false, {15, 12, 20, true, 0, 1}, ""},
      {"a minimum at the start value", 1, ART_COL_MIN, true, "15", false, {15, 12, 20, true, 0, 1},
       "Min Value must be less than the Start Value"},
      {"a maximum below the mean", 2, ART_COL_MAX, true, "14", false, {15, 12, 20, true, 0, 1},
       "Max Value must be greater than the Mean Value"},
      {"a good maximum", 1, ART_COL_MAX, true, "30", true, {15, 12, 30, true, 0, 1}, ""},
      {"a deviation", 2, ART_COL_STDDEV, true, "0.5", true, {15, 12, 20, true, 0, 0.5}, ""},
  };
  for (const Case& c : cases) {
    EArt3dParam p{15, 12, 20, c.vary, 0, 1};
    // A leftover text shows that the call clears the warning when there is nothing to warn of.
    std::string warning = "stale";
    EXPECT_EQ(artEditParameterNumber(p, c.column, c.text, c.simType, warning), c.taken) << c.name;
    EXPECT_EQ(p, c.after) << c.name;
    EXPECT_EQ(warning, c.warning) << c.name;
  }
}

TEST_F(Art3dParametersTest, EqualDecayValuesAndRanges) {
  std::vector<EArt3dSpecies> species(3);
  species[0].decay.value = 0.01, species[1].decay.value = 0.02, species[2].decay.value = 0.03;
  EXPECT_FALSE(artSameDecayValues(species));
  // True does not need all three to agree: the second value is still 0.02.
  species[2].decay.value = 0.01;
  EXPECT_TRUE(artSameDecayValues(species));
  EXPECT_TRUE(artParameterOutOfRange({5, 6, 9, true, 0, 1}));
  // A value equal to its minimum counts as inside.
  EXPECT_FALSE(artParameterOutOfRange({6, 6, 9, true, 0, 1}));
}

TEST_F(Art3dParametersTest, ImportAssignsOnlyTheNumbersRead) {
  double a = 1, b = 2, c = 3;
  std::string warning;
  write(path("run.par"), "PARAMETERS\r\nretard 4.5\r\n  0.25\r\n");
  ASSERT_TRUE(artImportParameters(path("run.par"), {&a, &b, &c}, warning));
  EXPECT_EQ(a, 4.5);
  EXPECT_EQ(b, 0.25);
  EXPECT_EQ(c, 3.0) << "a short file leaves the rest";
  // True and a warning come together here, so a caller has to look at the text after a success
  // too.
  EXPECT_EQ(warning, path("run.par") + " is not a valid parameter file.");

  write(path("plain.par"), "estimated\n7\n");
  ASSERT_TRUE(artImportParameters(path("plain.par"), {&a}, warning));
  EXPECT_EQ(a, 7.0) << "the values are imported without the heading too";
  EXPECT_EQ(warning, path("plain.par") + " is not a valid parameter file.");

  EXPECT_FALSE(artImportParameters(path("none.par"), {&a}, warning));
  EXPECT_EQ(warning, "The file, " + path("none.par") + ", does not exist.");
}

}  // namespace

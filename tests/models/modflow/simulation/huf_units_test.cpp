// Hydrogeologic units added for a material and the names a unit may take; array kinds as parameter types.
#include <gtest/gtest.h>

#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/simulation/ArrayKinds.h"

namespace {

// Units are appended to a record and looked up by material, names are tried against the warnings a
// unit name can draw, and array codes are mapped to parameter types.
TEST(HufUnits, FindOrAddForMaterial) {
  mfhufrec huf(2);
  mfhufunitrec& first = mfAppendHufUnit(huf, 7);
  EXPECT_EQ(first.number, 1);
  // The last argument counts the units of the material from zero: 0 finds the appended unit, 1
  // finds none at first and adds "unit_2", and asking for 1 again returns that same unit.
  EXPECT_EQ(&hufFindOrAddUnitForMaterial(huf, 7, 0), &huf.units[0]);
  const mfhufunitrec& added = hufFindOrAddUnitForMaterial(huf, 7, 1);
  ASSERT_EQ(huf.units.size(), 2u);
  EXPECT_EQ(added.number, 2);
  EXPECT_EQ(added.name, "unit_2");
  EXPECT_EQ(added.materialId, 7);
  EXPECT_EQ(&hufFindOrAddUnitForMaterial(huf, 7, 1), &huf.units[1]);
}

TEST(HufUnits, NameWarnings) {
  mfhufrec huf(1);
  mfAppendHufUnit(huf, 1);
  const std::pair<const char*, const char*> cases[] = {
      {"unit_1", "HUF unit name allready exists"},
      {"a b", "Hydrogeologic Unit names cant have spaces."},
      {"abcdefghij", ""},
      {"abcdefghijk", "Hydrogeologic Unit names must have less than 10 characters."},
      {"", ""},
  };
  for (const auto& [name, warning] : cases) EXPECT_EQ(mfHufUnitNameWarning(huf, name), warning) << name;
}

TEST(ArrayKinds, ParameterTypes) {
  const std::pair<int, int> cases[] = {{14, 0}, {20, 0}, {26, 1}, {21, 2}, {27, 3}, {22, 4}, {23, 5},
                                       {-10, 8}, {-11, 11}, {19, -1}, {10, -1}, {13, -1}, {15, -1},
                                       {30, -1}, {48, -1}, {50, -1}, {51, -1}, {-8, -1}, {-6, -1}, {52, 99}, {49, 99}};
  for (const auto& [code, type] : cases) {
    // The 99 shows whether the call wrote anything. Codes 52 and 49 must leave it as it was,
    // whereas -1 is an answer the function does write.
    int got = 99;
    mfArrayCodeToParamType(code, got);
    EXPECT_EQ(got, type) << code;
  }
}

}  // namespace

// HUF parameter definitions from the materials of the hydrogeologic units.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "data/materials/MaterialList.h"
#include "data/materials/MaterialPropertyKeys.h"
#include "models/modflow/mf2kfiles/HufParameterDefinitions.h"
#include "models/modflow/simulation/ModflowFixture.h"

namespace {

// Checks that the definition writer finds the materials carrying a parameter's key and lists each
// unit made of them. The text goes through a temporary file and is read back for comparison.
class HufDefinitionsTest : public ModflowFixture {};

TEST_F(HufDefinitionsTest, AKeyOnTheMaterialOfTwoUnitsDefinesBothAndTakesItsMapEntry) {
  newSimulation(1, 1, 1);
  mlSetModflowProperty(mlGetMaterialById(7), "HK", -5.0);
  mlSetModflowProperty(mlGetMaterialById(3), "HK", 12.0);
  std::vector<mfhufunitrec> units(3);
  units[0].name = "top", units[0].materialId = 7;
  units[1].name = "low", units[1].materialId = 3;
  units[2].name = "mid", units[2].materialId = 7;
  // Material 7 holds key -5 for HK, so HK_5 takes the entry HK_7 with its two units. HK_3 stays
  // because 12.0 is a plain value, and VK_7 stays because no VK key was set on the material.
  mfhufmaterialmap materials = {{"HK_7", {"top", "mid"}}, {"HK_3", {"low"}}, {"VK_7", {"top", "mid"}}};
  const mfparameterlist list{EMf2kParam("HK_5", kParamHK, -5, 2.5), EMf2kParam("HK_8", kParamHK, -8, 1.0),
                             EMf2kParam("VK_5", kParamVK, -5, 1.0)};
  std::FILE* f = std::tmpfile();
  const int written = mfWriteHufParameterDefinitions(list, f, units, materials, nullptr);
  std::rewind(f);
  char buffer[1024];
  const std::string text(buffer, std::fread(buffer, 1, sizeof buffer, f));
  std::fclose(f);
  // HK_8 and VK_5 match no material and leave no text, so the count is 1.
  EXPECT_EQ(text, "HK_5 HK 2.5 2\ntop NONE    ALL\nmid NONE    ALL\n");
  EXPECT_EQ(written, 1);
  EXPECT_EQ(materials, (mfhufmaterialmap{{"HK_3", {"low"}}, {"VK_7", {"top", "mid"}}}));
}

}  // namespace

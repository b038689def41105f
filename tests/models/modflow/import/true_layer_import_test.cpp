// True-layer files read into the layer arrays of a 2-row, 3-column, 2-layer simulation.
#include <gtest/gtest.h>

#include <string>

#include "models/modflow/import/TrueLayerImport.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/CellArrays.h"
#include "ImportFixture.h"

class TrueLayerImport : public ImportFixture {
 protected:
  void SetUp() override {
    ImportFixture::SetUp();
    newSimulation(3, 2, 2);
  }
  bool import(const std::string& text, bool elevationsOnly) {
    write("m.lyr", text);
    return mfiImportTrueLayerFile(path("m.lyr"), elevationsOnly);
  }
  // The cells' top of row 1, column 2 of the layer: the arrays read go to the cells.
  static double top(int layer) {
    mfrealarray3d tops = mfNewRealArray3D(-1.0);
    mfReadArrayValues(kArrayTop, 0, tops);
    return tops[static_cast<std::size_t>(layer - 1)][1][0];
  }
};

TEST_F(TrueLayerImport, CardsPropertiesAndRefusals) {
  ASSERT_TRUE(import("LAYER\ntoptype\nlay 2\nINTERNAL 1.0 (FREE) -1\n1 2 3 4 5 6\nkh_type\nlay 1\nCONSTANT 5\n"
                     "# note\n",
                     true))
      << messages();
  EXPECT_DOUBLE_EQ(top(2), 2.0);
  EXPECT_TRUE(ui.messages.empty()) << messages();

  struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"layer\n", "LAYER file identifier not found at beginning of file m.lyr.  Could not import true layer file."},
      {"", "Unexpected end of file encountered on line 1 of file m.lyr.  Could not import true layer file."},
      {"LAYER\ntoptype\n# note\n", "Unrecognized card on line 3 of file m.lyr.  Could not import true layer file."},
      {"LAYER\nlay 1\nCONSTANT 5\n", "Unrecognized card on line 2 of file m.lyr.  Could not import true layer file."},
      {"LAYER\nbottype\nlay 9\nCONSTANT 5\n",
       "Unrecognized card on line 3 of file m.lyr.  Could not import true layer file."},
  };
  for (const auto& c : cases) {
    ui.messages.clear();
    EXPECT_FALSE(import(c.text, false)) << c.text;
    EXPECT_EQ(messages(), std::string(c.message) + "\n") << c.text;
  }
  ui.messages.clear();
  // No other units here, and the user is told the reading stopped at the array's record.
  EXPECT_FALSE(import("LAYER\ntoptype\nlay 1\n        77       1.0      (free)\n", false));
  EXPECT_EQ(messages(), "Error reading m.lyr at line 4. Reading terminated.\n");
}

// The BCF file: layer types from LAYCON, the cell widths of the grid and the layer arrays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tools/InactiveValues.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModflowDefaults.h"
#include "models/modflow/import/BcfImport.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "ImportFixture.h"

class BcfImport : public ImportFixture {
 protected:
  int import(const std::string& text, bool freeFormat) {
    write("m.bcf", text);
    return freeFormat ? mfiImportFreeFormattedBCF(path("m.bcf"), *mfBcfRecord())
                      : mfiImportFormattedBCF(path("m.bcf"), *mfBcfRecord());
  }
};

TEST_F(BcfImport, LayerTypesWidthsAndArrays) {
  newSimulation(3, 2, 2);  // 2 rows, 3 columns
  ge3DGrid().boundaryListsCurrent = 1;  // drawn before the import
  ge3DGrid().geometryChanged = 0;
  ASSERT_EQ(import("0 -12\n13 0\nCONSTANT 1.0\nINTERNAL 1.0 (FREE) -1\n10 0 5\nCONSTANT 4\n"
                   "CONSTANT 0.1\nCONSTANT 5\nCONSTANT -10\nCONSTANT 0.001\nCONSTANT 0.2\nCONSTANT 0\n"
                   "CONSTANT 0.1\nCONSTANT 50\n",
                   true),
            1)
      << messages();
  const mfbcfrec& bcf = *mfBcfRecord();
  EXPECT_EQ(bcf.layers[0].layerType, 3);
  EXPECT_EQ(bcf.layers[0].averaging, 1);
  EXPECT_EQ(bcf.cellByCellOption, 1);
  EXPECT_EQ(bcf.fileUnit, 12);
  EXPECT_EQ(mfSimulation()->steadyState, 0);
  EXPECT_EQ(ge3DGrid().edgesX, (std::vector<double>{0.0, 10.0, 11.0, 16.0}));  // a DELR of 0 counts as 1
  // The row direction runs against y: row 1 lies at the top of the axis.
  EXPECT_EQ(ge3DGrid().edgesY, (std::vector<double>{0.0, 4.0, 8.0}));
  EXPECT_EQ(ge3DGrid().boundaryListsCurrent, 0) << "the ortho lines follow the new widths";
  EXPECT_EQ(ge3DGrid().geometryChanged, 1);
}

TEST_F(BcfImport, LayconValuesAndLines) {
  struct {
    int layers;
    const char* text;
    bool freeFormat;
    const char* message;
  } cases[] = {
      {2, "1 0\n14 0\n", true, "Invalid value of laycon encountered (4). BCF import aborted."},
      {2, "1 0\n-1 0\n", true, "Invalid value of laycon encountered (-1). BCF import aborted."},
      {20, "1 0\n0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0\n", true,
       "Error reading m.bcf at line 2. Failed reading laycon value."},
      {2, "1 0\n", true, "Error reading m.bcf. Premature end of file. Failed reading laycon array."},
      {2, "", true, "Error reading m.bcf. Premature end of file. Cannot read line containing iss, ibcfcb."},
  };
  for (const auto& c : cases) {
    newSimulation(1, 1, c.layers);
    EXPECT_EQ(import(c.text, c.freeFormat), 0) << c.text;
    EXPECT_EQ(messages(), std::string(c.message) + "\n") << c.text;
    mfDeleteSimulation(true);
    mfModelData().reset();
    daDelete3DGridData(0);
  }
  // Forty-five layers take their types from two fixed lines.
  newSimulation(1, 1, 45);
  std::string laycon = "         1         0\n";
  for (int k = 0; k < 40; ++k) laycon += " 0";
  laycon += "\n 2 2 2 2 2\n";
  EXPECT_EQ(import(laycon, false), 0);  // ends at the arrays, after the types
  EXPECT_EQ(mfBcfRecord()->layers[39].layerType, 0);
  EXPECT_EQ(mfBcfRecord()->layers[44].layerType, 2);
}

// A first line of ISS and IBCFCB alone, with the BCF unit taken from the BCF1 entry: the wetting
// values and the dry-cell head read as 0, that head joins the inactive values once, and the unit
// moves to the BCF3 entry. A steady file reads no storage arrays.
TEST_F(BcfImport, MissingWettingValuesReadAsZeroAndTheDryHeadMarksInactiveCells) {
  newSimulation(1, 1, 1);
  const mfiunitslots& slots = mfIunitSlots();
  int* iunit = mfPackages().basic->iunit;
  iunit[slots.bcf1] = 11, iunit[slots.bcf2] = 0, iunit[slots.bcf3] = 0;
  fnSetInactiveValues({-999.0});
  mfBcfRecord()->dryCellHead = 5.0f;
  mfBcfRecord()->wettingFactor = 2.0;
  ASSERT_EQ(import("1 0\n0\nCONSTANT 1\nCONSTANT 10\nCONSTANT 20\nCONSTANT 100\n", true), 1) << messages();
  const mfbcfrec& bcf = *mfBcfRecord();
  EXPECT_EQ(bcf.dryCellHead, 0.0f);
  EXPECT_FALSE(bcf.wettingAllowed);
  EXPECT_EQ(bcf.wettingFactor, 0.0);
  EXPECT_EQ(bcf.wettingInterval, 0);
  EXPECT_EQ(bcf.wettingEquation, 0);
  EXPECT_EQ(fnInactiveValues().values, (std::vector<double>{-999.0, 0.0}));
  EXPECT_EQ(iunit[slots.bcf3], 11);
  EXPECT_EQ(iunit[slots.bcf1], 0);
  EXPECT_EQ(mfSimulation()->steadyState, 1);
  EXPECT_FALSE(mfSimulation()->UsesLPF());
  fnResetInactiveValues();
}

TEST_F(BcfImport, AReversedDirectionMeasuresItsAxisFromTheFarEnd) {
  newSimulation(2, 3, 1);  // 3 rows, 2 columns
  gridrec& grid = ge3DGrid();
  grid.iAxis = -2, grid.jAxis = 1, grid.kAxis = 3;
  grid.edgesY = {0.0, 1.0, 3.0, 7.0};  // rows 1 to 3 of widths 1, 2 and 4
  grid.edgesX = {0.0, 1.0, 3.0};
  const std::vector<double> layers = grid.edgesZ;
  mfiFlipReversedAxes(3, 2, 1);
  EXPECT_EQ(grid.edgesY, (std::vector<double>{0.0, 4.0, 6.0, 7.0})) << "row 1 lies at the top of the axis";
  EXPECT_EQ(grid.edgesX, (std::vector<double>{0.0, 1.0, 3.0}));
  EXPECT_EQ(grid.edgesZ, layers);
}

// The recharge and evapotranspiration files read period by period into the areal values of a 2-row,
// 3-column simulation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geom/grid/GridDeletion.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/ArealImport.h"
#include "ImportFixture.h"

// Writes small recharge and evapotranspiration files, imports them into a fresh simulation and
// compares the stored arrays period by period. The simulation must exist with its period count set
// before an import, since each file is read against that count. Broken files are checked by the
// return value 0 and the exact text of the last message. Periods count from 0, and each array
// holds six values, one per cell of the single layer.
class ArealImport : public ImportFixture {
 protected:
  void simulation(int periods) {
    newSimulation(3, 2, 1);
    mfSimulation()->steadyState = periods == 1 ? 1 : 0;
    mfSetNumStressPeriods(periods);
    mfInitializeRecharge();
    mfInitializeET();
    // The fixture resets this flag to fixed format, so a test of fixed files has to clear it again
    // after this call.
    mfSetFreeFormat(1);
  }
  static std::vector<double> period(int p, int kind, double* multiplier = nullptr) {
    std::vector<double> values;
    double m = 0.0;
    // The multiplier comes back separately and is not applied to the values.
    mfModelData()->GetArealPeriodArray(p, kind, &values, &m);
    if (multiplier) *multiplier = m;
    return values;
  }
};

TEST_F(ArealImport, RechargeArraysFlagsAndBudgetUnits) {
  simulation(3);
  // The header gives option 1 and budget unit 50. Period 0 has -1 and reuses, period 1 reads an
  // array with factor 0.5, and period 2 reuses that array.
  write("m.rch", "1 50\n-1\n1\nINTERNAL 0.5 (FREE) -1\n1 2 3 4 5 6\n-1\n");
  ASSERT_EQ(mfiImportRecharge(path("m.rch"), *mfPackages().recharge), 1) << messages();
  double multiplier = 0.0;
  EXPECT_EQ(period(1, 4, &multiplier), (std::vector<double>{1, 2, 3, 4, 5, 6}));
  EXPECT_DOUBLE_EQ(multiplier, 0.5);
  EXPECT_TRUE(mfModelData()->GetArealUseLast(0, 4));
  EXPECT_TRUE(mfModelData()->GetArealUseLast(2, 4));
  EXPECT_EQ(period(2, 4), (std::vector<double>{1, 2, 3, 4, 5, 6}));  // copied forward
  EXPECT_TRUE(mfPackages().recharge->saveToFile);
  EXPECT_EQ(mfPackages().recharge->fileUnit, 50);
  EXPECT_EQ(mfPackages().recharge->option, 1);

  write("m.rch", "2 0\n1 1\nCONSTANT 0.001\nCONSTANT 1\n");
  ASSERT_EQ(mfImportRecharge(path("m.rch"), *mfPackages().recharge, true), 0);  // three periods, one given
  EXPECT_FALSE(mfPackages().recharge->saveToFile);
  // A budget unit of 0 turns saving off and leaves unit 41 in the package.
  EXPECT_EQ(mfPackages().recharge->fileUnit, 41);
  EXPECT_EQ(ui.messages.back().text,
            "Error reading m.rch. Premature end of file. Cannot read line containing inrech, inirch.");
  // What was read before the file ended stays stored, although the import as a whole failed.
  EXPECT_EQ(period(0, 5), std::vector<double>(6, 1.0));
}

TEST_F(ArealImport, EvapotranspirationArraysInFileOrder) {
  simulation(1);
  // A negative unit means no saving, yet its absolute value, 42, is kept. The three constants
  // follow in file order and land in kinds 0, 2 and 1, as checked below.
  write("m.evt", "1 -42\n1 1 1\nCONSTANT 10\nCONSTANT 0.002\nCONSTANT 3\n");
  ASSERT_EQ(mfiImportET(path("m.evt"), *mfPackages().evapotranspiration), 1) << messages();
  EXPECT_EQ(period(0, 0), std::vector<double>(6, 10.0));
  EXPECT_EQ(period(0, 2), std::vector<double>(6, 0.002));
  EXPECT_EQ(period(0, 1), std::vector<double>(6, 3.0));
  EXPECT_FALSE(mfPackages().evapotranspiration->saveToFile);
  EXPECT_EQ(mfPackages().evapotranspiration->fileUnit, 42);
  write("m.evt", "1 0\n1 x 1\n");
  EXPECT_EQ(mfiImportFreeFormattedET(path("m.evt"), *mfPackages().evapotranspiration), 0);
  EXPECT_EQ(ui.messages.back().text, "Error reading m.evt at line 2. Failed reading inevtr.");
  write("m.evt", "1 0\n1 1 1\nCONSTANT 10\n");
  EXPECT_EQ(mfiImportFreeFormattedET(path("m.evt"), *mfPackages().evapotranspiration), 0);
  EXPECT_EQ(ui.messages.back().text,
            "Error reading m.evt. Premature end of file. Array-control record for 2D float array does not exist.");
}

// The fixed ET file hands its values over in blocks of ten periods (0-9, 10-19, then 20-22); a period
// that reuses the surface gets the one before it.
TEST_F(ArealImport, FixedEvapotranspirationInTenPeriodBlocks) {
  // The counts leave three periods, one period and none after the last full block of ten. None of
  // them puts the reused period, the last but one, at period 10, which has an array of its own; a
  // count of 12 would.
  for (const int periods : {23, 21, 10}) {
    simulation(periods);
    mfSetFreeFormat(0);
    std::string text = "         1         0\n";
    const auto field = [](double v) {
      // Nine characters at most leave a leading blank in the ten-column field: 100 becomes
      // "100.000000", is cut to "100.00000" and gets one space.
      std::string number = std::to_string(v).substr(0, 9);
      return std::string(10 - number.size(), ' ') + number;
    };
    for (int p = 0; p < periods; ++p) {
      const bool reuse = p == periods - 2;
      text += std::string(reuse ? "        -1" : "         1") + "         1         1\n";
      if (p == 10)
        text += "INTERNAL 1.0 (FREE) -1\n1 2 3 4 5 6\n";
      else if (!reuse)
        text += "         0" + field(100.0 + p) + "\n";
      text += "         0" + field(0.001 * (p + 1)) + "\n         0" + field(p + 1.0) + "\n";
    }
    write("m.evt", text);
    ASSERT_EQ(mfiImportET(path("m.evt"), *mfPackages().evapotranspiration), 1) << messages();
    for (int p = 0; p < periods; ++p) {
      // With 23 periods, period 21 reuses period 20 and so expects 120, not 121.
      const double surface = p == periods - 2 ? 100.0 + p - 1 : 100.0 + p;
      if (p == 10)
        EXPECT_EQ(period(p, 0), (std::vector<double>{1, 2, 3, 4, 5, 6})) << periods;
      else
        EXPECT_EQ(period(p, 0), std::vector<double>(6, surface)) << periods << " " << p;
      // The size is asserted first because the next line indexes the sixth value.
      ASSERT_EQ(period(p, 2).size(), 6u);
      EXPECT_NEAR(period(p, 2)[5], 0.001 * (p + 1), 1e-9) << periods << " " << p;
      EXPECT_EQ(period(p, 1), std::vector<double>(6, p + 1.0)) << periods << " " << p;
    }
    // The fixture cleans up once per test, so each pass removes its own simulation and grid before
    // the next one is created.
    mfDeleteSimulation(true);
    daDelete3DGridData(0);
  }
}

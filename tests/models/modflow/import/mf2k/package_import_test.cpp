// What the DIS, BAS6, MULT, ZONE and LPF importers leave in the model, and the super file's cards.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "base/units/Units.h"
#include "data/materials/Material.h"
#include "data/materials/MaterialList.h"
#include "data/materials/MaterialRecords.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/mf2kfiles/FreeFormatFlag.h"
#include "models/modflow/mf2kfiles/ImportedArrays.h"
#include "models/modflow/simulation/ArrayKinds.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/StressPeriods.h"
#include "models/modflow/solvers/ConvergenceOptions.h"
#include "Mf2kImportFixture.h"

namespace {

std::vector<mfRealLayer> arraysOf(int kind) {
  std::vector<mfRealLayer> arrays;
  std::vector<double> multipliers;
  mfGetImportedArrays(kind, arrays, multipliers);
  for (size_t k = 0; k < arrays.size(); ++k)
    for (auto& row : arrays[k])
      for (double& v : row) v *= multipliers[k];
  return arrays;
}

}  // namespace

using PackageImport = Mf2kImportFixture;

TEST_F(PackageImport, DisGivesUnitsWidthsElevationsAndTheSteadyPeriod) {
  ASSERT_EQ(importSet(), "");
  const gridrec& grid = ge3DGrid();
  // DELC 1, 2, 3 from the last row to the first.
  ASSERT_EQ(grid.edgesY.size(), 4u);
  EXPECT_EQ(grid.edgesY[1] - grid.edgesY[0], 3.0);
  EXPECT_EQ(grid.edgesY[2] - grid.edgesY[0], 5.0);
  EXPECT_EQ(grid.edgesY[3] - grid.edgesY[0], 6.0);
  EXPECT_EQ(mfSimulation()->steadyState, 1) << "one steady period of one step";
  EXPECT_EQ(arraysOf(kArrayBottom)[2][1][1], -20.0);
  EXPECT_EQ(arraysOf(kArrayTop)[1][1][1], 0.0);
  EXPECT_EQ(mfPackages().basic->title1, "Model A");
  EXPECT_EQ(mfPackages().basic->title2, "");
  EXPECT_EQ(arraysOf(kArrayStartingHeads)[0][2][2], 5.0);
}

// Heading lines are those that begin with '#'; the first other line holds the options, in any case.
TEST_F(PackageImport, Bas6HeadingsAndOptionsLine) {
  const std::string arrays = "CONSTANT 1\nCONSTANT 1\nCONSTANT 1\n-999.0\nCONSTANT 5.0\nCONSTANT 5.0\nCONSTANT 5.0\n";
  const std::string fixedPcg = "        20        30         1\n     0.001     0.001       1.0         2         1"
                               "         0       1.0\n";
  const struct {
    std::string basic;
    const char* title1;
    const char* title2;
    unsigned char free;
    float noFlow;
  } cases[] = {
      {"FREE chtoch\n" + arrays, "", "", 1, -999.0f},
      {"#one\n#two\nChToCh\n" + arrays, "one", "two", 0, -999.0f},
      {"#one\nXSECTION free\n-77.0\n", "one", "", 1, -77.0f},  // no IBOUND and no starting heads
  };
  for (const auto& c : cases) {
    reset();
    files["m.ba6"] = c.basic;
    if (!c.free) files["m.pcg"] = fixedPcg;
    ASSERT_EQ(importSet(), "") << c.basic;
    const mfbasicrec& basic = *mfPackages().basic;
    EXPECT_EQ(basic.title1, c.title1) << c.basic;
    EXPECT_EQ(basic.title2, c.title2) << c.basic;
    EXPECT_EQ(mfiFreeFormat(), c.free) << c.basic;
    EXPECT_EQ(basic.noFlowHead, c.noFlow) << c.basic;
  }
}

TEST_F(PackageImport, DisCodesAndBedsAsTheFileGivesThem) {
  const struct {
    const char* counts;
    const char* beds;
    bool imports;
    int timeUnit;
  } cases[] = {
      {"3 3 3 1 0 2", "0 0 2", true, -1},  // the last layer has no bed below; ITMUNI 0 keeps the unit
      {"3 3 3 1 9 2", "0 0 0", true, -1},  // a code outside MODFLOW's table keeps it too
      {"3 3 3 1 1 2", "0 0 0", true, 4},   // seconds
      {"3 3 3 1 4 2", "0 0 1", false, 1},
      {"3 3 3 1 4 2", "0\n0\n0", true, 1},   // list-directed: the values run over lines
      {"3 3 3 1 4 2", "0\n1 0", false, 1},   // a bed below layer 2
      {"3 3 3 1 4 2", "2 0 0", false, 1},     // any value but 0 above the last layer is a bed
      {"3 3 3 1 4 2", "0 0\nword", false, 1},
  };
  for (const auto& c : cases) {
    reset();
    gnSetTimeUnits(0);
    files["m.dis"] = std::string(c.counts) + "\n" + c.beds +
                     "\nCONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\nCONSTANT -20.0\n"
                     "1.0 1 1.0 SS\n";
    const std::string shown = importSet();
    EXPECT_EQ(mfSimulation() != nullptr, c.imports) << c.counts << " / " << c.beds << "\n" << shown;
    EXPECT_EQ(gnCurrentUnitsIndex(UNITS_TIME), c.timeUnit < 0 ? 0 : c.timeUnit) << c.counts;
  }
}

// Column and row widths become the grid's edges: a width of 0 counts as 1 and the record's multiplier
// applies; a negative, unreadable or overflowing width fails the import before any edge moves.
TEST_F(PackageImport, DisWidthsThatCannotBeEdgesFailTheImport) {
  const struct {
    const char* delr;
    const char* delc;
    std::vector<double> edgesX;  // empty: the import fails
  } cases[] = {
      {"CONSTANT 0.0", "CONSTANT 1.0", {0, 1, 2, 3}},
      {"INTERNAL 2.0 (FREE) 0\n1 0 3", "CONSTANT 1.0", {0, 2, 3, 9}},
      {"INTERNAL 1.0 (FREE) 0\n1 -2 3", "CONSTANT 1.0", {}},
      {"CONSTANT 1.0", "CONSTANT -1.0", {}},
      {"INTERNAL 1.0 (FREE) 0\n1 nan 3", "CONSTANT 1.0", {}},
      {"INTERNAL 1.0 (FREE) 0\n1 inf 3", "CONSTANT 1.0", {}},
      {"CONSTANT 1e308", "CONSTANT 1.0", {}},  // the edges would run past the largest real
  };
  for (const auto& c : cases) {
    reset();
    files["m.dis"] = std::string("3 3 3 1 4 2\n0 0 0\n") + c.delr + "\n" + c.delc +
                     "\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\nCONSTANT -20.0\n1.0 1 1.0 SS\n";
    const std::string shown = importSet();
    const bool imports = !c.edgesX.empty();
    EXPECT_EQ(mfSimulation() != nullptr, imports) << c.delr << " / " << c.delc << "\n" << shown;
    EXPECT_EQ(shown.find("Error reading discrete file.") == std::string::npos, imports) << c.delr << shown;
    const gridrec& grid = ge3DGrid();
    for (const std::vector<double>* edges : {&grid.edgesX, &grid.edgesY}) {
      ASSERT_EQ(edges->size(), 4u) << c.delr;
      for (size_t n = 1; n < edges->size(); ++n)
        EXPECT_TRUE(std::isfinite((*edges)[n]) && (*edges)[n] > (*edges)[n - 1]) << c.delr << " / " << c.delc;
    }
    for (size_t n = 0; n < c.edgesX.size(); ++n) EXPECT_EQ(grid.edgesX[n] - grid.edgesX[0], c.edgesX[n]) << c.delr;
  }
}

// A layer bottom keeps its record's multiplier, and so does the next layer's top that it gives.
TEST_F(PackageImport, DisBottomMultiplierGoesWithTheNextLayersTop) {
  files["m.dis"] =
      "3 3 3 1 4 2\n0 0 0\nCONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 10.0\nINTERNAL 2.0 (FREE) 0\n-1 -1 -1\n-1 -1 -1\n"
      "-1 -2 -1\nINTERNAL 4.0 (FREE) 0\n-3 -3 -3\n-3 -3 -3\n-3 -3 -3\nCONSTANT -20.0\n1.0 1 1.0 SS\n";
  ASSERT_EQ(importSet(), "");
  std::vector<mfRealLayer> tops, bottoms;
  std::vector<double> topMultipliers, bottomMultipliers;
  mfGetImportedArrays(kArrayTop, tops, topMultipliers);
  mfGetImportedArrays(kArrayBottom, bottoms, bottomMultipliers);
  ASSERT_EQ(topMultipliers.size(), 3u);
  ASSERT_EQ(bottomMultipliers.size(), 3u);
  EXPECT_EQ(bottomMultipliers[0], 2.0);
  EXPECT_EQ(bottomMultipliers[1], 4.0);
  EXPECT_EQ(topMultipliers[1], 2.0);
  EXPECT_EQ(topMultipliers[2], 4.0);
  EXPECT_EQ(arraysOf(kArrayBottom)[0][2][1], -4.0);
  EXPECT_EQ(arraysOf(kArrayTop)[1][2][1], -4.0);
  EXPECT_EQ(arraysOf(kArrayTop)[2][0][0], -12.0);
  EXPECT_EQ(arraysOf(kArrayBottom)[2][0][0], -20.0);
}

// Only one steady period of one step makes the simulation steady: a one-step TR period keeps its
// storage, as MODFLOW-2000 runs it.
TEST_F(PackageImport, DisSteadyFlagByPeriodsStepsAndWord) {
  const struct {
    const char* periods;
    int count;
    int steady;
  } cases[] = {
      {"1.0 1 1.0 SS\n", 1, 1},
      {"1.0 1 1.0 ss\n", 1, 1},
      {"1.0 1 1.0 TR\n", 1, 0},
      {"1.0 2 1.0 TR\n", 1, 0},
      {"1.0 1 1.0 TR\n1.0 1 1.0 TR\n", 2, 0},
      // No transient period: MODFLOW-2000 reads no storage from the LPF file, and neither does the import.
      {"1.0 1 1.0 SS\n1.0 1 1.0 SS\n", 2, 0},
      {"1.0 3 1.0 SS\n", 1, 0},
  };
  for (const auto& c : cases) {
    reset();
    files["m.dis"] = "3 3 3 " + std::to_string(c.count) +
                     " 4 2\n0 0 0\nCONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\n"
                     "CONSTANT -20.0\n" + c.periods;
    files["m.oc"] = "HEAD SAVE UNIT 30\n";
    for (int p = 1; p <= c.count; ++p) files["m.oc"] += "PERIOD " + std::to_string(p) + " STEP 1\n    SAVE HEAD\n";
    if (std::string(c.periods).find("TR") != std::string::npos) {
      // A transient period reads the storage of each layer.
      files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
      for (int k = 0; k < 3; ++k) files["m.lpf"] += "CONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 1.0E-4\n";
    }
    const std::string shown = importSet();
    ASSERT_NE(mfSimulation(), nullptr) << c.periods << shown;
    EXPECT_EQ(shown.find("flow package"), std::string::npos) << c.periods << shown;
    EXPECT_EQ(mfSimulation()->steadyState, c.steady) << c.periods;
  }
}

// A transport simulation that no longer matches the flow periods goes, with a warning; a DIS file of
// one period, or of the periods it has, keeps it.
TEST_F(PackageImport, DisOfAnotherPeriodCountDeletesTheTransportSimulation) {
  static bool transport;
  for (const int periods : {1, 2, 3}) {
    reset();
    ASSERT_EQ(importSet(), "");  // the grid the transport simulation lies on, and its two periods
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(2);
    transport = true;
    fdiSetGridModelHooks(GridModel::Transport, {[] { return transport; }, [] { transport = false; }});
    files["m.dis"] = "3 3 3 " + std::to_string(periods) +
                     " 4 2\n0 0 0\nCONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\n"
                     "CONSTANT -20.0\n";
    files["m.oc"] = "HEAD SAVE UNIT 30\n";
    for (int p = 1; p <= periods; ++p) {
      files["m.dis"] += "1.0 1 1.0 TR\n";
      files["m.oc"] += "PERIOD " + std::to_string(p) + " STEP 1\n    SAVE HEAD\n";
    }
    files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
    for (int k = 0; k < 3; ++k) files["m.lpf"] += "CONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 1.0E-4\n";
    const bool kept = periods != 3;
    const std::string shown = importSet();
    fdiSetGridModelHooks(GridModel::Transport, {});
    EXPECT_NE(mfSimulation(), nullptr) << shown;
    EXPECT_EQ(transport, kept) << periods;
    EXPECT_EQ(shown.find("All MT3D data will be deleted.") == std::string::npos, kept) << shown;
  }
}

// Opening the super file again makes a new flow simulation beside the transport one: the transport
// periods it is compared with are those of the shared table, not the one period a simulation that
// has read no periods yet would answer, and the transport's time steps win over the file's.
TEST_F(PackageImport, DisReadIntoANewSimulationKeepsTheTransportOfItsPeriods) {
  static bool transport;
  const struct {
    int periods, steps;
    bool kept;
    const char* warning;
  } cases[] = {
      {1, 1, true, nullptr},
      {2, 1, true, nullptr},
      {2, 3, true, "Time steps in MODFLOW stress period conflict with existing MT3D stress period time steps."},
      {3, 1, false, "All MT3D data will be deleted."},
  };
  for (const auto& c : cases) {
    reset();
    ASSERT_EQ(importSet(), "");
    mfSimulation()->steadyState = 0;
    mfSetNumStressPeriods(2);  // the transport's two periods, of one step each
    transport = true;
    fdiSetGridModelHooks(GridModel::Transport, {[] { return transport; }, [] { transport = false; }});
    files["m.dis"] = "3 3 3 " + std::to_string(c.periods) +
                     " 4 2\n0 0 0\nCONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 10.0\nCONSTANT 0.0\nCONSTANT -10.0\n"
                     "CONSTANT -20.0\n";
    files["m.oc"] = "HEAD SAVE UNIT 30\n";
    for (int p = 1; p <= c.periods; ++p) {
      files["m.dis"] += "1.0 " + std::to_string(c.steps) + " 1.0 TR\n";
      files["m.oc"] += "PERIOD " + std::to_string(p) + " STEP 1\n    SAVE HEAD\n";
    }
    files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
    for (int k = 0; k < 3; ++k) files["m.lpf"] += "CONSTANT 1.0\nCONSTANT 1.0\nCONSTANT 1.0E-4\n";
    files["m.mfs"] = "MF2KSUP\nNAME 99 m.mfn\n";
    writeAll();
    ui.messages.clear();
    mfImportModflowFile(path("m.mfs"));
    const std::string shown = messages();
    fdiSetGridModelHooks(GridModel::Transport, {});
    const std::string label = std::to_string(c.periods) + " x " + std::to_string(c.steps) + ": " + shown;
    EXPECT_NE(mfSimulation(), nullptr) << label;
    if (!mfSimulation()) continue;
    EXPECT_EQ(transport, c.kept) << label;
    if (c.warning) {
      EXPECT_NE(shown.find(c.warning), std::string::npos) << label;
    } else {
      EXPECT_EQ(shown, "") << label;
    }
    EXPECT_EQ(mfGetNumStressPeriods(), c.periods) << label;
    if (c.kept) {
      EXPECT_EQ(mfModelData()->GetNumTimeSteps(c.periods - 1), 1) << label;
    }
  }
}

TEST_F(PackageImport, MultiplierFunctionsRunLeftToRight) {
  ASSERT_EQ(importSet(), "");
  const mfmatrix* m2 = mfSimulation()->GetMultiplierArray("m2");
  ASSERT_NE(m2, nullptr);
  for (const auto& row : *m2)
    for (double v : row) EXPECT_EQ(v, 6.0);
  reset();
  files["m.mlt"] = "2\nM1\nCONSTANT 2.0\nM2 FUNCTION\nM1 * M1 x M1 +\n";
  ASSERT_EQ(importSet(), "");
  EXPECT_EQ((*mfSimulation()->GetMultiplierArray("M2"))[0][0], 4.0) << "x changes nothing, a lone + ends it";
  reset();
  files["m.mlt"] = "1\nM1\nINTERNAL 3.0 (FREE) 0\n1 1 1\n1 2 1\n1 1 1\n";
  files["m.zon"] = "1\nZ1\nINTERNAL 2 (FREE) 0\n4 4 9\n4 9 9\n0 0 0\n";
  files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n"
                   "1.0\n0.1\n1.0\n0.1\n1.0\n0.1\n";
  files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n"
                   "CONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 1.0\nCONSTANT 0.1\n";
  ASSERT_EQ(importSet(), "");
  EXPECT_EQ((*mfSimulation()->GetMultiplierArray("M1"))[1][1], 6.0) << "CNSTNT applies as MODFLOW-2000 applies it";
  EXPECT_EQ((*mfSimulation()->GetZoneArray("Z1"))[0][2], 18.0) << "and ICONST to zones";
}

// A count of 0 or below defines no named arrays: the import goes on with empty lists.
TEST_F(PackageImport, MultiplierAndZoneCountsBelowOneDefineNoArrays) {
  for (const char* count : {"0", "-1"}) {
    reset();
    files["m.mlt"] = std::string(count) + "\n";
    files["m.zon"] = std::string(count) + "\n";
    files["m.lpf"] = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
    for (int k = 0; k < 3; ++k) files["m.lpf"] += "CONSTANT 2.0\nCONSTANT 0.1\n";
    ASSERT_EQ(importSet(), "") << count;
    ASSERT_NE(mfSimulation(), nullptr) << count;
    EXPECT_EQ(mfSimulation()->GetMultiplierArray("M1"), nullptr) << count;
    EXPECT_EQ(mfSimulation()->GetZoneArray("Z1"), nullptr) << count;
  }
}

TEST_F(PackageImport, LpfClustersChaniAndParameterRecords) {
  ASSERT_EQ(importSet(), "");
  const std::vector<mfRealLayer> hk = arraysOf(kArrayHorizontalK);
  ASSERT_EQ(hk.size(), 3u);
  EXPECT_EQ(hk[0][0][0], 4.0) << "zone 4 takes the key";
  EXPECT_NE(hk[0][0][2], 4.0) << "zone 9 is not in the first cluster";
  EXPECT_EQ(hk[1][0][2], 4.0) << "the second cluster's zone 9 takes the parameter's key";
  EXPECT_NE(hk[1][0][0], 4.0) << "the second cluster has zone 9 alone";
  ASSERT_EQ(mfSimulation()->parameters.size(), 1u);
  EXPECT_EQ(mfSimulation()->parameters.front().key, 4);
  EXPECT_EQ(mfSimulation()->parameters.front().startValue, 3.0);
  const std::vector<mfRealLayer> hani = arraysOf(kArrayHorizontalAnisotropy);
  ASSERT_EQ(hani.size(), 3u);
  EXPECT_EQ(hani[0][1][1], 1.0) << "CHANI 1 fills the layer";
  EXPECT_EQ(hani[1][1][1], 2.0) << "CHANI 2.5 reads as 2";
  EXPECT_EQ(hani[2][1][1], 0.5) << "CHANI -1 reads the array";
  EXPECT_EQ(mfCellEighth(*mfCellRecord(geGet3DCell(2, 2, 3))), 0.5) << "the cells hold what the file gave";

  const struct {
    const char* parameter;
    size_t records;
    double westHk;
  } cases[] = {
      {"sc3hk HK 7.0 1\n1 NONE Z1 4\n", 0, 4.0},  // a scaled name changes the arrays, makes no record
      {"P hani 2.0 1\n1 NONE ALL\n", 0, 2.0},     // a PARTYP in lower case is HK; ALL covers every cell
      {"HK_999 HK 1.0 1\n1 M1 Z1 -999\n", 0, 0.0},
  };
  for (const auto& c : cases) {
    reset();
    files["m.lpf"] = std::string("0 -888.0 1\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n") + c.parameter +
                     "0\nCONSTANT 0.1\nCONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 1.0\nCONSTANT 0.1\n";
    ASSERT_EQ(importSet(), "") << c.parameter;
    EXPECT_EQ(mfSimulation()->parameters.size(), c.records) << c.parameter;
    if (c.westHk != 0.0) { EXPECT_EQ(arraysOf(kArrayHorizontalK)[0][0][0], c.westHk) << c.parameter; }
  }
}

// MODFLOW-2000 takes a negative NPLPF for no parameters: the arrays follow the layer items as usual.
TEST_F(PackageImport, LpfNegativeParameterCountDefinesNone) {
  files["m.lpf"] = "0 -888.0 -1\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n0 0 0\n";
  for (int k = 0; k < 3; ++k) files["m.lpf"] += "CONSTANT 2.0\nCONSTANT 0.1\n";
  ASSERT_EQ(importSet(), "") << messages();
  EXPECT_TRUE(mfSimulation()->parameters.empty());
  const std::vector<mfRealLayer> hk = arraysOf(kArrayHorizontalK);
  ASSERT_EQ(hk.size(), 3u);
  EXPECT_EQ(hk[2][1][1], 2.0);
}

// A layer with a positive CHANI takes CHANI as its anisotropy: a HANI parameter's cluster on it does not count,
// while a layer that reads its anisotropy takes the parameter's value.
TEST_F(PackageImport, ChaniLayersIgnoreHaniClusters) {
  files["m.lpf"] = "0 -888.0 1\n0 0 0\n0 0 0\n1 -1 1\n0 0 0\n0 0 0\nA HANI 2.0 2\n1 NONE ALL\n2 NONE ALL\n"
                   "CONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 1.0\n0\nCONSTANT 0.1\nCONSTANT 1.0\nCONSTANT 0.1\n";
  ASSERT_EQ(importSet(), "") << messages();
  const std::vector<mfRealLayer> hani = arraysOf(kArrayHorizontalAnisotropy);
  ASSERT_EQ(hani.size(), 3u);
  EXPECT_EQ(hani[0][1][1], 1.0);
  EXPECT_EQ(hani[1][1][1], 2.0);
  EXPECT_EQ(hani[2][1][1], 1.0);
}

// A wet layer reads the wetting line and its WETDRY array even when it is confined; a layer with
// LAYWET 0 reads none, and the layers' arrays that follow are read in their places.
TEST_F(PackageImport, LpfWettingReadsWetDryOfTheWetLayersAlone) {
  const struct {
    const char* laywet;
    bool wetting;
  } cases[] = {{"0 1 0", true}, {"0 0 0", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.laywet);
    reset();
    files["m.lpf"] = std::string("0 -777.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n") + c.laywet + "\n" +
                     (c.wetting ? "0.5 3 1\n" : "") +
                     "CONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 2.0\nCONSTANT 0.2\n" + (c.wetting ? "CONSTANT -0.3\n" : "") +
                     "CONSTANT 3.0\nCONSTANT 0.3\n";
    ASSERT_EQ(importSet(), "") << messages();
    const mfbcfrec& record = *mfBcfRecord();
    EXPECT_EQ(record.dryCellHead, -777.0f);
    EXPECT_EQ(record.wettingAllowed, c.wetting);
    const std::vector<mfRealLayer> hk = arraysOf(kArrayHorizontalK);
    ASSERT_EQ(hk.size(), 3u);
    EXPECT_EQ(hk[2][1][1], 3.0);
    if (!c.wetting) continue;
    EXPECT_EQ(record.wettingFactor, 0.5);
    EXPECT_EQ(record.wettingInterval, 3);
    EXPECT_EQ(record.wettingEquation, 1);
    const std::vector<mfRealLayer> wetdry = arraysOf(kArrayWetDry);
    ASSERT_EQ(wetdry.size(), 3u);
    EXPECT_FLOAT_EQ(wetdry[1][0][0], -0.3);
    EXPECT_EQ(wetdry[0][0][0], 0.0);
  }
}

// A name file opened over the present simulation takes its wetting from the LPF file it reads: one
// without a wet layer leaves no wetting of an earlier import behind, for the dialog or the next save.
TEST_F(PackageImport, AnLpfWithoutWetLayersClearsAnEarlierImportsWetting) {
  const std::string head = "0 -888.0 0\n0 0 0\n0 0 0\n1 1 1\n0 0 0\n";
  const std::string arrays = "CONSTANT 1.0\nCONSTANT 0.1\nCONSTANT 2.0\nCONSTANT 0.2\n";
  files["m.lpf"] = head + "0 1 0\n0.5 3 1\n" + arrays + "CONSTANT -0.3\nCONSTANT 3.0\nCONSTANT 0.3\n";
  ASSERT_EQ(importSet(), "") << messages();
  ASSERT_TRUE(mfBcfRecord()->wettingAllowed);
  files["m.lpf"] = head + "0 0 0\n" + arrays + "CONSTANT 3.0\nCONSTANT 0.3\n";
  ASSERT_EQ(importSet(), "") << messages();
  EXPECT_FALSE(mfBcfRecord()->wettingAllowed);
}

// Our writer puts "NODRY" only while cell drying is prevented: a super file read after one that
// prevented it must not keep the prevention, or its next save writes a NODRY it never had.
TEST_F(PackageImport, ASuperFileWithoutNodryAllowsCellDrying) {
  writeAll();
  write("dry.mfs", "MF2KSUP\nNAME 99 m.mfn\nNODRY 2.5\nHDRYBOT 0\n");
  write("wet.mfs", "MF2KSUP\nNAME 99 m.mfn\nHDRYBOT 0\n");
  mfImportModflowFile(path("dry.mfs"));
  ASSERT_TRUE(mfConvergence().preventCellDrying) << messages();
  reset();
  writeAll();
  mfImportModflowFile(path("wet.mfs"));
  ASSERT_NE(mfSimulation(), nullptr) << messages();
  EXPECT_FALSE(mfConvergence().preventCellDrying);
  EXPECT_EQ(mfMinimumThicknessForWriters(), 0.0);
}

TEST_F(PackageImport, SuperFileCards) {
  writeAll();
  write("s.mfs",
        "MF2KSUP\nNAME 99 m.mfn\nLAYER 0 5.0\nMHC 7 1 2.5\nMTE 7 1 55.0\nMLD 8 1 3.0\nNODRY 2.5\nHDRYBOT 1\n"
        "NOCONVSTP 256\nAUI AUI\nMAT\n 2\n 3\n");
  mfImportModflowFile(path("s.mfs"));
  ASSERT_NE(mfSimulation(), nullptr) << messages();
  const gridrec& grid = ge3DGrid();
  ASSERT_EQ(grid.edgesZ.size(), 4u);
  EXPECT_EQ(grid.edgesZ[3] - grid.edgesZ[0], 15.0);
  EXPECT_EQ(grid.edgesZ[1] - grid.edgesZ[0], 5.0);
  ASSERT_NE(mlFindMaterialById(7), nullptr) << "MHC creates its material";
  EXPECT_EQ(mlFindMaterialById(7)->modflow->horizK, 2.5);
  EXPECT_EQ(mlFindMaterialById(7)->modflow->topElevation, 55.0);
  EXPECT_EQ(mlFindMaterialById(7)->modflow->flags[8], 1) << "MTE's flag";
  EXPECT_EQ(mlFindMaterialById(8), nullptr) << "MLD does not";
  EXPECT_TRUE(mfConvergence().preventCellDrying);
  EXPECT_EQ(mfConvergence().minimumSaturatedThickness, 2.5);
  EXPECT_TRUE(mfConvergence().dryCellsToBottom);
  EXPECT_FALSE(mfConvergence().noStopOnNonConvergence) << "NOCONVSTP keeps the low byte";
  EXPECT_FALSE(mfSimulation()->estimation.aui) << "the AUI switch counts letter case";
  EXPECT_EQ(messages(), "Premature  file- all material ids not defined.\n");
  EXPECT_EQ(grid.cells[0]->material, 2);

  reset();  // no grid, and a file without a NAME card makes none
  write("t.mfs", "MF2KSUP\nNODRY x\nHDRYBOT\nLAYER 1\n2 0 3\n");
  mfImportModflowFile(path("t.mfs"));
  EXPECT_FALSE(mfConvergence().preventCellDrying);
  EXPECT_EQ(mfConvergence().minimumSaturatedThickness, 10.0);
  EXPECT_FALSE(mfConvergence().dryCellsToBottom);
  EXPECT_NE(messages().find("Error reading NODRY from modflow super file\nError reading HDRYBOT from modflow super file"),
            std::string::npos)
      << messages();
  EXPECT_NE(messages().find("3D grid was not created.  Reading MODFLOW file was aborted"), std::string::npos)
      << messages();
}

// The run method read back is the one the run command goes by: its process switches come with it.
TEST_F(PackageImport, RunMethodCardSetsTheRunSwitches) {
  const struct {
    int method;
    bool sensitivity, estimation, stochastic;
  } cases[] = {{0, false, false, false}, {1, true, false, false}, {2, true, true, false},
               {3, false, false, true},  {4, true, true, true}};
  for (const auto& c : cases) {
    reset();
    writeAll();
    write("s.mfs", "MF2KSUP\nNAME 99 m.mfn\nRUNMETHOD " + std::to_string(c.method) + "\n");
    mfImportModflowFile(path("s.mfs"));
    ASSERT_NE(mfSimulation(), nullptr) << messages();
    const EMfSimulation& s = *mfSimulation();
    EXPECT_EQ(s.runMethod, c.method);
    EXPECT_EQ(s.RunMode(), c.method);
    EXPECT_EQ(s.runFlags[0], c.sensitivity) << c.method;
    EXPECT_EQ(s.runFlags[1], c.estimation) << c.method;
    EXPECT_EQ(s.runFlags[2], c.stochastic) << c.method;
  }
}

TEST_F(PackageImport, IjkStoresTheNumberingAfterRenumberingALeftHandedGrid) {
  build3D(3, 3, 3, 2, 1, -3);  // j x i is +z against k = -z
  write("u.mfs", "MF2KSUP\nIJK +x +y +z\n");
  mfImportModflowFile(path("u.mfs"));
  EXPECT_EQ(ge3DGrid().iAxis, 1);
  EXPECT_EQ(ge3DGrid().jAxis, 2);
  EXPECT_EQ(ge3DGrid().kAxis, 3);

  write("u.mfs", "MF2KSUP\nIJK -y +y -z\n");  // y twice: no orientation
  mfImportModflowFile(path("u.mfs"));
  EXPECT_EQ(ge3DGrid().iAxis, 1);
  EXPECT_EQ(ge3DGrid().jAxis, 2);
  EXPECT_EQ(ge3DGrid().kAxis, 3);
}

TEST_F(PackageImport, LayerThicknessesOfTheirOwnLine) {
  writeAll();
  write("s.mfs", "MF2KSUP\nNAME 99 m.mfn\nLAYER 1\n2 0 3\n");
  mfImportModflowFile(path("s.mfs"));
  const gridrec& grid = ge3DGrid();
  ASSERT_EQ(grid.edgesZ.size(), 4u) << messages();
  EXPECT_EQ(grid.edgesZ[1] - grid.edgesZ[0], 2.0);
  EXPECT_EQ(grid.edgesZ[2] - grid.edgesZ[1], 1.0) << "a thickness of 0 counts as 1";
  EXPECT_EQ(grid.edgesZ[3] - grid.edgesZ[2], 3.0);
}

// A name file named from the root, in the slashes of the program that wrote the super file, is
// used where it stands; a plain name is looked for beside the super file.
TEST_F(PackageImport, NameCardFromTheRootOrBesideTheSuperFile) {
  std::string rooted = path("m.mfn");
  std::replace(rooted.begin(), rooted.end(), '/', '\\');
  const struct {
    std::string superFile, name;
    bool imports;
  } cases[] = {{"s.mfs", "m.mfn", true}, {"away/s.mfs", rooted, true}, {"away/s.mfs", "m.mfn", false}};
  std::filesystem::create_directories(folder / "away");
  for (const auto& c : cases) {
    reset();
    writeAll();
    write(c.superFile, "MF2KSUP\nNAME 99 \"" + c.name + "\"\n");
    mfImportModflowFile(path(c.superFile));
    EXPECT_EQ(mfSimulation() != nullptr, c.imports) << c.superFile << " " << c.name << "\n" << messages();
  }
}

// Our own super file writes no property cards for a material that holds a new material's values, so
// the cell ids alone must bring such a material back into the list.
TEST_F(PackageImport, CellMaterialIdsNameMaterialsOfTheList) {
  const struct {
    const char* cards;
    std::vector<int> ids;
  } cases[] = {{"DMAT 41\n", {41}}, {"MAT\n 42\n 43\n 0\n", {42, 43}}};
  for (const auto& c : cases) {
    reset();
    writeAll();
    write("s.mfs", std::string("MF2KSUP\nNAME 99 m.mfn\n") + c.cards);
    mfImportModflowFile(path("s.mfs"));
    ASSERT_NE(mfSimulation(), nullptr) << messages();
    EXPECT_EQ(ge3DGrid().cells[0]->material, c.ids[0]) << c.cards;
    for (int id : c.ids) EXPECT_NE(mlFindMaterialById(id), nullptr) << c.cards << id;
  }
  EXPECT_EQ(mlFindMaterialById(0), nullptr) << "an id of 0 names no material";
}

// Every file of the set cut short, and with its counts made huge, gives its step's message.
TEST_F(PackageImport, TruncatedAndMutatedFilesFailTheirStep) {
  for (const auto& [name, text] : defaultFiles()) {
    if (name == "m.oc") continue;
    for (size_t cut = 0; cut < text.size(); cut += 3) {
      reset();
      files[name] = text.substr(0, cut);
      importSet();  // must not crash; the sanitizers watch
    }
  }
  const char* huge[][2] = {{"m.dis", "99999 99999 99999 1 4 2\n"},
                           {"m.dis", "3 3 3 2000000000 4 2\n0 0 0\n"},
                           {"m.mlt", "2000000000\n"},
                           {"m.zon", "-5\n"},
                           {"m.zon", "1\nZ1\nINTERNAL 2147483647 (FREE) 0\n4 4 9\n4 9 9\n0 0 0\n"},
                           {"m.lpf", "0 -888.0 2000000000\n"}};
  for (const auto& [name, text] : huge) {
    reset();
    files[name] = text;
    EXPECT_NE(importSet().find("Error reading"), std::string::npos) << name << ": " << text << messages();
  }
}

// A name file opened on its own places the grid as its super file would: nodes at the layer
// elevations of the DIS file and extents from its widths, whether the grid is new or kept.
TEST_F(PackageImport, NameFileAloneGivesTheGridItsElevations) {
  for (const bool kept : {false, true}) {
    if (kept) {
      ASSERT_EQ(importSet(), "");
      files["m.dis"].replace(files["m.dis"].find("CONSTANT 10.0"), 13, "CONSTANT 12.0");
    }
    ASSERT_EQ(importSet(), "") << kept;
    const double expected[] = {kept ? 12.0 : 10.0, 0.0, -10.0, -20.0};
    for (int k = 1; k <= 4; ++k) {
      Point3d node;
      geGet3DNodeXYZ(&node, 1, 1, k);
      EXPECT_EQ(node.z, expected[k - 1]) << "node layer " << k << (kept ? " on the kept grid" : "");
    }
    EXPECT_EQ(ge3DGrid().lengthY, 6.0) << "DELC 1 + 2 + 3";
    reset();
  }
}

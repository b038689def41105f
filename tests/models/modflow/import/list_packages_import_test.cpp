// The MODFLOW-88/96 river, well, drain, general-head and specified-head files read period by period
// into the boundary-condition store of a 2-row, 3-column, 1-layer simulation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/modflow/griddata/ModelData.h"
#include "models/modflow/import/ListPackageImport.h"
#include "models/modflow/mf2kfiles/PackageLines.h"
#include "ImportFixture.h"

// The store's kinds.
constexpr int kRiver = 0, kWell = 3;

// Tests write a small package file, import it into a package record that must already exist, and
// read the result back through the model data.
class ListPackagesImport : public ImportFixture {
 protected:
  // Must run before an import helper, since those dereference the package pointers set up here.
  // General head and specified head are not included, so tests using them initialize them
  // afterwards.
  void simulation(int periods) {
    // The sizes go in as columns, rows, layers, the reverse of the layer, row, column order of
    // cell().
    newSimulation(3, 2, 1);
    mfSimulation()->steadyState = periods == 1 ? 1 : 0;
    mfSetNumStressPeriods(periods);
    mfInitializeRiver();
    mfInitializeWell();
    mfInitializeDrain();
  }
  // This importer takes no format argument, so a test with free-format text calls
  // mfSetFreeFormat(1) first; the well helper picks its format by function instead.
  int river(const std::string& text) {
    write("m.riv", text);
    return mfImportRiver(path("m.riv"), *mfPackages().river);
  }
  int well(const std::string& text, bool freeFormat = true) {
    write("m.wel", text);
    return freeFormat ? mfiImportFreeFormattedWell(path("m.wel"), *mfPackages().well)
                      : mfiImportFormattedWell(path("m.wel"), *mfPackages().well);
  }
  // Takes the getter as a member pointer so one helper serves the packages. The result is indexed
  // by value, then boundary condition, then period: rivers[0][1][0] is the stage of the second
  // river in period 1.
  static std::vector<BcCellSeries> values(bool (EMfModelData::*get)(std::vector<BcCellSeries>*) const) {
    std::vector<BcCellSeries> v;
    EXPECT_TRUE((mfModelData().get()->*get)(&v));
    return v;
  }
  static int cell(int layer, int row, int column) { return static_cast<int>(mfCellAt(layer, row, column)->id()); }
};

TEST_F(ListPackagesImport, PeriodsRecordsAndRepeats) {
  simulation(3);
  mfSetFreeFormat(1);
  // Period 1 puts two rivers in one cell, ITMP -1 repeats them in period 2, and period 3 lists a
  // single record. The first river's stages therefore run 10, 10, 12.
  ASSERT_EQ(river("5 0\n2\n1 1 2 10.0 1.5 8.0\n1 1 2 11.0 2.5 9.0\n-1\n1\n1 1 2 12.0 3.5 7.0\n"), 1) << messages();
  std::vector<int> ids;
  mfModelData()->GetBcCellIds(kRiver, &ids);
  // Two records on one cell stay two boundary conditions, so the id appears twice.
  EXPECT_EQ(ids, (std::vector<int>{cell(1, 1, 2), cell(1, 1, 2)}));
  const std::vector<BcCellSeries> rivers = values(&EMfModelData::GetRiverValues);
  EXPECT_EQ(rivers[0][0], (std::vector<double>{10.0, 10.0, 12.0}));  // the stage of the first river
  EXPECT_EQ(rivers[0][1][0], 11.0);
  // Periods count from 0 here, so 1 is the second period, the one with ITMP -1.
  EXPECT_TRUE(mfModelData()->GetBcUseLast(1, kRiver));
  // The cell-by-cell number 0 in the file gives option 2 and unit 43; the well's -12 below gives
  // option 1 and unit 12.
  EXPECT_EQ(mfPackages().river->cellByCellOption, 2);
  EXPECT_EQ(mfPackages().river->fileUnit, 43);
  EXPECT_EQ(mfPackages().river->fileName, "m.riv");

  // Two repeats in a row carry the rates of period 1 through to period 3.
  ASSERT_EQ(well("3 -12\n3\n1 1 1 -5.0\n1 2 3 -6.0\n1 0 1 -9.0\n-1\n-1\n"), 1) << messages();
  std::vector<std::string> names;
  mfModelData()->GetBcNames(kWell, &names);
  EXPECT_EQ(names, (std::vector<std::string>{"w0", "w1"}));  // the record on row 0 is passed over, named w2
  EXPECT_EQ(values(&EMfModelData::GetWellValues)[0][1], (std::vector<double>{-6.0, -6.0, -6.0}));
  EXPECT_EQ(mfPackages().well->cellByCellOption, 1);
  EXPECT_EQ(mfPackages().well->fileUnit, 12);
  EXPECT_TRUE(mfModelData()->GetBcUseLast(2, kWell));
}

TEST_F(ListPackagesImport, FailuresNameTheLineAndTheGridMismatchDeletesThePackage) {
  // The deleted flag tells whether the package record itself is gone after the failure; in the
  // other cases it stays in place.
  struct {
    const char* text;
    bool freeFormat;
    const char* message;
    bool deleted;
  } cases[] = {
      {"3 0\n1\n1 1 1 -5.0\n", true, "Error reading m.wel. Premature end of file. Cannot read line containing itmp.", false},
      {"3 0\n-1\n0\n", true, "Error reading m.wel. Premature end of file. Cannot read line containing itmp.", false},
      {"3\n", true, "Error reading m.wel at line 1. Failed reading iwelcb.", false},
      {"", true, "Error reading m.wel. Premature end of file. Cannot read line containing mxwell, iwelcb.", false},
      {"         3         0\n         1\n         1         1         1          \n", false,
       "Error reading m.wel at line 3. Failed reading Q.", false},
      {"3 0\n1\n1 3 1 -5.0\n", true, "The well package has data that does not correspond to the current simulation.", true},
      {"3 0\n2\n1 1 1 -5.0\n", true,
       "Error reading m.wel. Premature end of file. Cannot read line containing layer, row, column, Q.", false},
      // A count past what the file can hold, or a file cut short after its ITMP line, lacks record lines.
      {"3 0\n99999\n1 1 1 -5.0\n", true,
       "Error reading m.wel. Premature end of file. Cannot read line containing layer, row, column, Q.", false},
      {"3 0\n2\n", true, "Error reading m.wel. Premature end of file. Cannot read line containing layer, row, column, Q.",
       false},
  };
  for (const auto& c : cases) {
    // Three periods make the first two cases run out of ITMP lines: one file supplies one period,
    // the other two.
    simulation(3);
    // Cleared after the setup, so the exact comparison below sees just what the import shows.
    ui.messages.clear();
    EXPECT_EQ(well(c.text, c.freeFormat), 0) << c.text;
    EXPECT_EQ(messages(), std::string(c.message) + "\n") << c.text;
    // Row 3 lies beyond the 2-row grid and costs the whole package, whereas the row 0 record in
    // the test above is merely skipped.
    EXPECT_EQ(mfPackages().well == nullptr, c.deleted) << c.text;
    // Each pass builds a new simulation and grid, so the old simulation, model data and grid are
    // removed first.
    mfDeleteSimulation(true);
    mfModelData().reset();
    daDelete3DGridData(0);
  }
}

// The specified-head records have no message of their own: a file cut short leaves the caller's alone.
TEST_F(ListPackagesImport, SpecifiedHeadFileCutShortShowsNoMessageOfItsOwn) {
  // The first file promises three records and has none; the second promises two and has one.
  for (const char* text : {"1\n3\n", "1\n2\n1 1 1 5.0 6.0\n"}) {
    simulation(1);
    mfInitializeSpecHead();
    ui.messages.clear();
    write("m.chd", text);
    EXPECT_EQ(mfImportSpecHead(path("m.chd"), *mfPackages().specHead, true), 0) << text;
    EXPECT_EQ(messages(), "") << text;
    mfDeleteSimulation(true);
    mfModelData().reset();
    daDelete3DGridData(0);
  }
}

TEST_F(ListPackagesImport, FixedDrainGeneralHeadAndSpecifiedHeadColumns) {
  simulation(1);
  mfInitializeGeneralHead();
  mfInitializeSpecHead();
  // The fixed fields are ten columns wide. The file gives elevation 4.5 before conductance 0.25,
  // the opposite of the order in the store.
  write("m.drn", "         1        44\n         1\n         1         2         3       4.5      0.25\n");
  ASSERT_EQ(mfiImportFormattedDrain(path("m.drn"), *mfPackages().drain), 1) << messages();
  const std::vector<BcCellSeries> drains = values(&EMfModelData::GetDrainValues);
  EXPECT_EQ(drains[0][0][0], 0.25);  // conductance, then elevation
  EXPECT_EQ(drains[1][0][0], 4.5);
  EXPECT_EQ(mfPackages().drain->fileUnit, 44);
  EXPECT_EQ(mfPackages().drain->cellByCellOption, 0);
  write("m.ghb", "1 0\n1\n1 2 1 7.0 3.0\n");
  ASSERT_EQ(mfiImportFreeFormatted(path("m.ghb"), *mfPackages().generalHead), 1) << messages();
  EXPECT_EQ(values(&EMfModelData::GetGhbValues)[0][0][0], 7.0);
  // The file's cell-by-cell number is 0, and the unit becomes 45, as the river's became 43; the
  // drain's 44 is kept as given.
  EXPECT_EQ(mfPackages().generalHead->fileUnit, 45);
  write("m.chd", "1\n1\n1 1 1 5.0 6.0\n");
  ASSERT_EQ(mfImportSpecHead(path("m.chd"), *mfPackages().specHead, true), 1) << messages();
  // Index 1 is the second head of the record, 6.0, after the 5.0 that precedes it in the file.
  EXPECT_EQ(values(&EMfModelData::GetChdValues)[1][0][0], 6.0);
}

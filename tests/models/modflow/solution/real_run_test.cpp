// The small 10 x 10 x 2 model run in the real MODFLOW-2000 with its flows saved plain and in the
// compact budget format: both files give the same face flows, and the whole grid's budget gives the
// listing's constant-head rates.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "SolutionFixture.h"
#include "edit/selection/GridSelections.h"
#include "models/modflow/solution/FlowBudgetReports.h"
#include "data/DataSet.h"
#include "data/tools/SolutionFolder.h"
#include "models/modflow/mf2kfiles/SuperFile.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/simulation/Simulation.h"
#include "support/Simulators.h"
#include "support/SmallModflowModel.h"

namespace {

// Runs the simulator on a small model and checks that the budget file read back agrees with what
// the simulator printed itself. Each test builds the grid, has run() write the input files and
// start the program in a subfolder, and goes on only if the console text reports a normal end. It
// then makes a solution for the head file, adds the budget file and reads the record that has
// become current, in that order. Without a simulator path the tests are skipped.
class RealRunTest : public SolutionFixture {
 protected:
  // Runs the model in its own folder, with a well of the rate in row 5, column 5 of layer 1 when
  // the rate is not 0; the simulator's console output.
  std::string run(const std::string& mf2k, const std::filesystem::path& where, SmallModelFlows flows,
                  double wellRate = 0.0) const {
    std::filesystem::create_directories(where);
    EMfSimulation simulation("model");
    simulation.usesLpf = false;
    // The output record sits in the shared package records only while the name file is written;
    // left in place it would carry over into the next run.
    mfPackages().output = std::make_unique<mfoutputrec>();
    mfPackages().output->transportLinkFile = 0;
    const bool named = mfWriteNameFile(simulation, (where / "model").string(), -1, false);
    mfPackages().output.reset();
    // This text lacks the normal termination line, so the caller's assertion fails and prints it.
    if (!named || !writeSmallModflowPackages(where, "model", flows)) return "not written";
    if (wellRate != 0.0) {
      // Appending matters: the name file is already written at this point, and opening it without
      // app would empty it.
      std::ofstream(where / "model.mfn", std::ios::app) << "WEL 44 model.wel\n";
      // At most one well, with cell flows to unit 40; then one well in the stress period; then
      // layer, row, column and rate. A negative rate such as -100 takes water out.
      std::ofstream(where / "model.wel") << "1 40\n1 0\n1 5 5 " << wellRate << "\n";
    }
    // The simulator asks for its name file on standard input. The shell changes folder first, so a
    // relative program path would be looked up from the run folder; the exit code is not used, as
    // the tests judge the console text.
    std::system(("cd '" + where.string() + "' && echo model.mfn | '" + mf2k + "' > console.txt 2>&1").c_str());
    std::ifstream console(where / "console.txt");
    return std::string((std::istreambuf_iterator<char>(console)), std::istreambuf_iterator<char>());
  }
  // The listing's constant-head rates of the step: in, then out.
  static std::array<double, 2> listedConstantHead(const std::filesystem::path& where) {
    std::ifstream names(where / "model.mfn");
    std::string line, listing;
    while (std::getline(names, line)) {
      std::istringstream words(line);
      std::string type, unit, file;
      if (words >> type >> unit >> file && type == "LIST") listing = file;
    }
    std::ifstream in(where / listing);
    std::array<double, 2> rates{-1.0, -1.0};
    int seen = 0;
    while (std::getline(in, line) && seen < 2) {
      // A budget line prints the cumulative volume first and the time step's rate after it, so the
      // last match on the line is wanted. The first such line belongs to the inflows, the second
      // to the outflows.
      const std::size_t at = line.rfind("CONSTANT HEAD =");
      if (at == std::string::npos) continue;
      rates[static_cast<std::size_t>(seen++)] = std::stod(line.substr(at + 15));
    }
    return rates;
  }
};

TEST_F(RealRunTest, PlainAndCompactBudgetsAgreeWithTheListing) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  build3D(kSmallModelColumns, kSmallModelRows, kSmallModelLayers);
  std::map<SmallModelFlows, std::vector<float>> rightFaces;
  for (const SmallModelFlows flows : {SmallModelFlows::Plain, SmallModelFlows::CompactAux}) {
    const std::filesystem::path where = folder / (flows == SmallModelFlows::Plain ? "plain" : "compact");
    const std::string output = run(mf2k, where, flows);
    ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
    ETreeItemSolution* solution = fnNewSolution(nullptr, MK_GRID3D, (where / "model.hed").string(), 1);
    ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, (where / "model.ccf").string(), solution));
    ECcfFunction* record = currentCcf();
    record->Read();
    ASSERT_EQ(currentCcf(), record);
    EXPECT_EQ(record->compact, flows == SmallModelFlows::CompactAux);
    ASSERT_EQ(record->GetNumTimesteps(), 1);
    rightFaces[flows] = record->GetTermValues(13, 0);
    ASSERT_EQ(rightFaces[flows].size(), 200u);

    std::array<double, CCF_TERM_COUNT> in{}, out{};
    std::map<int, double> from, to;
    unsigned mask = 0;
    EXPECT_EQ(record->mfSumZoneBudget(in, out, from, to, mask, CCF_ALL_ZONES, 0), 200);
    const std::array<double, 2> listed = listedConstantHead(where);
    // Checked first because the tolerance is a fraction of the listed rate: 250 would allow 0.025.
    ASSERT_GT(listed[0], 0.0);
    EXPECT_NEAR(in[1], listed[0], 1e-4 * listed[0]);
    EXPECT_NEAR(out[1], listed[1], 1e-4 * listed[1]);
  }
  EXPECT_EQ(rightFaces[SmallModelFlows::Plain], rightFaces[SmallModelFlows::CompactAux]);
}

// The "Cells" page over every cell of a run with a well: the well's rate goes out, and in and out
// balance within the solver's closure.
TEST_F(RealRunTest, TheCellTableOfAllCellsShowsTheWellAndBalances) {
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  build3D(kSmallModelColumns, kSmallModelRows, kSmallModelLayers);
  const std::filesystem::path where = folder / "well";
  const std::string output = run(mf2k, where, SmallModelFlows::Plain, -100.0);
  ASSERT_NE(output.find("Normal termination of MODFLOW-2000"), std::string::npos) << output;
  ETreeItemSolution* solution = fnNewSolution(nullptr, MK_GRID3D, (where / "model.hed").string(), 1);
  ASSERT_TRUE(mfAddCCFFile(DATASET_NONE, (where / "model.ccf").string(), solution));
  ECcfFunction* record = currentCcf();
  record->Read();
  for (gridcellrec* cell : ge3DGrid().cells) seSelectGridCell(static_cast<int>(cell->id()), false, false);
  std::array<double, CCF_TERM_COUNT> in{}, out{};
  unsigned mask = 0;
  ASSERT_EQ(record->mfSumSelectedCellsBudget(in, out, mask), 200);
  const auto rows = mfCellBudgetTable(in, out, mask);
  // A row holds name, inflow and outflow, and the outflow keeps its minus sign.
  EXPECT_EQ(rows[8], (std::array<std::string, 3>{"Wells", "0.0", "-100.0"}));
  EXPECT_EQ(rows[28][0], "Total");
  // The last column of the total is the net of in and out; 0.1 is a thousandth of the well's 100.
  EXPECT_LT(std::fabs(std::stod(rows[28][2])), 0.1) << rows[28][2];
  seClearSelectedGridCells(false);
}

}  // namespace

// The stochastic results file with its residual sums, restoring the model after the runs, the
// histogram intervals and the small parameter-side helpers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/tree/TreeItem.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "models/modflow/griddata/FlowPackageRecord.h"
#include "models/modflow/runs/HistogramIntervals.h"
#include "models/modflow/runs/StochasticResults.h"
#include "geom/grid/GridQueries.h"
#include "models/modflow/simulation/CellArrays.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/ModflowFixture.h"
#include "models/modflow/simulation/ParameterUtilities.h"

namespace fs = std::filesystem;

namespace {

// Writes small weighted residual files and realisation names by hand, so the results file, its
// residual sums and the restoring of the model are checked without running a simulator. Simulation
// tests start from newSimulation, which builds the grid and clears the messages, and then set the
// stochastic fields directly. Files go to a folder of the test's own, and errors are read from
// ui.messages. The histogram test works on plain values and needs no fixture.
class StochasticRunsTest : public ModflowFixture {
 protected:
  void SetUp() override {
    ModflowFixture::SetUp();
    // The process number keeps test programs running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("stochastic_runs_" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    ModflowFixture::TearDown();
  }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next line reads it.
  void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
  // A missing file gives no lines, so a size check on the result also shows that the file was
  // written.
  std::vector<std::string> lines(const std::string& name) const {
    std::ifstream in(path(name));
    std::vector<std::string> result;
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
  }
  static std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> result;
    for (std::string w; in >> w;) result.push_back(w);
    return result;
  }
  // A simulation named after the temporary folder's "model", with realisations "model000.mfr" ...
  EMfSimulation& simulationWithRealisations(int count) {
    // Must come first: it makes the simulation that the lines below name and fill.
    newSimulation(2, 2, 1);
    EMfSimulation& s = *mfSimulation();
    s.name = path("model");
    // Numbering starts at 000 here, in line with the Run0 label of the results file. The fixed
    // "00" suits counts up to 10.
    for (int r = 0; r < count; ++r) s.stochasticRun.realisationFiles.push_back(path("model00" + std::to_string(r) + ".mfr"));
    return s;
  }

  fs::path dir;
};

// The residual is the first number of a line and already weighted; the second number does not
// enter the sum.
TEST_F(StochasticRunsTest, ResidualSumsLeaveOutNoObservationsAndMissingFilesAlone) {
  // The observation marked no_ is left out: 2.0 squared gives 4, where counting both would give
  // 29.
  write("r0._w", "2.0 1 h1\n5.0 1 no_h2\n");
  // r1 has no file; r2 still counts (a missing file zeroes that realisation only).
  write("r2._w", "  -3.0 2 h1\n1.0 1 h2\n\n");
  // Reading stops at the malformed second line, so only 1.0 squared counts and the 4.0 after it is
  // not added.
  write("r3._w", "1.0 1 h1\n1.0 oops\n4.0 1 h3\n");
  std::vector<double> sums;
  // The names passed end in .mfr; the sums are read from the files beside them that end in ._w.
  mfSumSquaredWeightedResiduals({path("r0.mfr"), path("r1.mfr"), path("r2.mfr"), path("r3.mfr")}, sums);
  EXPECT_EQ(sums, (std::vector<double>{4.0, 0.0, 10.0, 1.0}));
  ASSERT_EQ(ui.messages.size(), 1u) << "the odd line is said; the blank end line is not";
  EXPECT_NE(ui.messages[0].text.find("r3._w"), std::string::npos);
}

// Three parameters with the middle one not randomized show that columns are picked by the
// randomize mark while their values stay matched by position.
TEST_F(StochasticRunsTest, ParameterRandomizationWritesHeaderAndOneLinePerRealisation) {
  EMfSimulation& s = simulationWithRealisations(3);
  s.runMethod = kRunStochastic;
  s.sto1 = 0;
  s.stochasticRun.seed = 12345.0;
  s.parameters.emplace_back("HK_1", kParamHK, -1, 10.0);
  s.parameters.emplace_back("FIXED", kParamHK, -2, 3.0);
  s.parameters.emplace_back("RCH_3", kParamRecharge, -3, 0.001);
  s.parameters.front().randomize = true;
  s.parameters.back().randomize = true;
  // One row per parameter, including the fixed one. Its row of zeros keeps RCH_3 at index 2; the
  // results must skip the row and not shift the values.
  s.runValues = {{1.5, 2.5, 3.5}, {0.0, 0.0, 0.0}, {0.25, 0.5, 0.75}};
  write("model001._w", "2.0 1 h1\n5.0 1 no_h2\n");
  // One flag per realisation, 1 for converged. The call empties the list, as checked below.
  std::vector<int> flags{1, 0, 1};
  ASSERT_TRUE(s.WriteStochasticResults(flags, "Elapsed Time: 0 hrs 1 min 2 sec"));
  EXPECT_TRUE(flags.empty());
  const std::vector<std::string> file = lines("model.mfo");
  // Five header lines, then one line for each of the three realisations.
  ASSERT_EQ(file.size(), 5u + 3u);
  EXPECT_EQ(file[0], "KVX STOCHASTIC RESULTS");
  EXPECT_EQ(file[1], "NUMSIMS 3");
  EXPECT_EQ(words(file[2]), (std::vector<std::string>{"SEED", "12345.0"}));
  EXPECT_EQ(file[3], "Elapsed Time: 0 hrs 1 min 2 sec");
  EXPECT_EQ(words(file[4]), (std::vector<std::string>{"RUN", "CONVERGED", "HK_1", "RCH_3", "SUM_SQR_WT_RESIDUALS"}));
  const char* expected[3][5] = {{"Run0", "converged", "1.5", "0.25", "0.0"},
                                {"Run1", "failed", "2.5", "0.5", "4.0"},
                                {"Run2", "converged", "3.5", "0.75", "0.0"}};
  for (int r = 0; r < 3; ++r) {
    const std::vector<std::string> w = words(file[5 + r]);
    ASSERT_EQ(w.size(), 5u) << file[5 + r];
    // Compares only the leading characters, because the number of printed decimals is left open.
    // That alone would let 1.57 pass for 1.5, so two of the columns are also compared as numbers.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w[i].substr(0, std::string(expected[r][i]).size()), expected[r][i]);
    EXPECT_DOUBLE_EQ(std::stod(w[2]), std::stod(expected[r][2]));
    EXPECT_DOUBLE_EQ(std::stod(w[4]), std::stod(expected[r][4]));
  }
}

TEST_F(StochasticRunsTest, MaterialSetsWriteTheShortLayoutAndAnUnwritableFileIsSaid) {
  EMfSimulation& s = simulationWithRealisations(2);
  s.sto1 = 1;
  write("model000._w", "3.0 1 h1\n");
  std::vector<int> flags{0, 1};
  ASSERT_TRUE(s.WriteStochasticResults(flags, "Total Elapsed Time: 0 hrs 0 min 5 sec"));
  const std::vector<std::string> file = lines("model.mfo");
  // Four header lines here, one fewer than with parameter randomization, and no parameter columns.
  ASSERT_EQ(file.size(), 4u + 2u);
  EXPECT_EQ(file[1], "NUMSIMS 2");
  EXPECT_EQ(file[3], "RUN CONVERGED RMS RESIDUALS");
  // The last column is the sum of squares, 3.0 x 3.0 = 9, and stays 0 for the run without a
  // residual file.
  EXPECT_EQ(words(file[4]), (std::vector<std::string>{"Run0", "failed", "9.000000"}));
  EXPECT_EQ(words(file[5]), (std::vector<std::string>{"Run1", "converged", "0.000000"}));

  // A dot in the simulation's name is the name's own: the results file goes beside its other files.
  s.name = path("site.v2");
  // The call above may have emptied the flags; the number of lines must still follow the two
  // realisation files.
  ASSERT_TRUE(s.WriteStochasticResults(flags, "Total Elapsed Time: 0 hrs 0 min 5 sec"));
  EXPECT_EQ(lines("site.v2.mfo").size(), 4u + 2u);
  EXPECT_FALSE(std::filesystem::exists(path("site.mfo")));

  // The folder "missing" does not exist, so the results file cannot be opened.
  s.name = path("missing/model");
  flags = {1, 1};
  EXPECT_FALSE(s.WriteStochasticResults(flags, "Elapsed Time: 0 hrs 0 min 0 sec"));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("missing/model.mfo"), std::string::npos);
}

// Restoring depends on the source of the realisations: start values for parameters, a current set
// for material sets. The argument tells whether the solutions are being read.
TEST_F(StochasticRunsTest, RestoringPutsBackStartValuesOrTheSetCurrentBeforeTheRuns) {
  newSimulation(2, 2, 1);
  EMfSimulation& s = *mfSimulation();
  s.runMethod = kRunStochastic;
  s.parameters.emplace_back("HK_1", kParamHK, -1, 10.0);
  s.parameters.emplace_back("HK_2", kParamHK, -2, 20.0);
  s.parameters.front().randomize = true;
  // 99 stands for a value left behind by the last run, different from both start values.
  for (EMf2kParam& p : s.parameters) p.currentValue = 99.0;
  EXPECT_TRUE(s.RestoreAfterStochasticRuns(true));
  EXPECT_EQ(s.parameters.front().currentValue, 10.0);
  EXPECT_EQ(s.parameters.back().currentValue, 99.0) << "only randomizing parameters were changed by the runs";

  ETreeItem* folder = mlNewMaterialSetSim("Run", {std::vector<int>(4, 1), std::vector<int>(4, 2)},
                                          ptCreateMaterialSetFolder(), false);
  ASSERT_TRUE(folder);
  ETreeItem* second = ptGetNextSiblingItem(ptGetFirstChildItem(folder));
  ASSERT_TRUE(second);
  // From here on the realisations are material sets, so the same call restores a set and leaves
  // the parameters alone.
  s.sto1 = 1;
  s.stoObjects[0].text = ptGetItemNamePath(folder);
  // The second set is current, as it would be after the last of two runs.
  second->MakeActive();
  EXPECT_TRUE(s.RestoreAfterStochasticRuns(true));
  EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(4, 2)) << "reading the solutions keeps the last set";
  EXPECT_TRUE(s.RestoreAfterStochasticRuns(false));
  EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(4, 1)) << "without a remembered set, the folder's first";
  s.stochasticRun.currentMaterialSet = ptGetItemNamePath(second);
  EXPECT_TRUE(s.RestoreAfterStochasticRuns(false));
  EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(4, 2)) << "the remembered set";
  // With no remembered set and a folder path that leads nowhere there is nothing to go back to, so
  // the call must report failure.
  s.stochasticRun.currentMaterialSet.clear();
  s.stoObjects[0].text = "3D Grid Data\\gone";
  EXPECT_FALSE(s.RestoreAfterStochasticRuns(false));
}

TEST(StochasticHistogramTest, IntervalsSpanTheValuesWithTheLargestInTheLast) {
  // A value on an inner edge belongs to the interval above it, and the largest value to the last
  // one. For 1, 2, 2, 3 in two intervals the edges are 1, 2, 3: only 1 falls in the first, both 2s
  // and the 3 in the second. Identical values, or no interval asked, give a single interval; no
  // values give no edges and no counts.
  struct Case {
    const char* name;
    std::vector<double> values;
    int intervals;
    std::vector<double> edges;
    std::vector<int> counts;
  } cases[] = {
      {"two intervals", {1, 2, 2, 3}, 2, {1, 2, 3}, {1, 3}},
      {"identical values", {4, 4, 4}, 5, {4, 4}, {3}},
      {"no interval asked", {1, 3}, 0, {1, 3}, {2}},
      {"no values", {}, 3, {}, {}},
      {"three intervals", {0, 0.5, 1, 2, 3}, 3, {0, 1, 2, 3}, {2, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Histogram h = stoComputeHistogram(c.values, c.intervals);
    EXPECT_EQ(h.edges, c.edges);
    EXPECT_EQ(h.counts, c.counts);
  }
}

TEST_F(StochasticRunsTest, BinomialDryCellHeadAndArraySets) {
  // The results are compared exactly, so rounding is not allowed: 10 over 3 must be 120 itself.
  // The cases with k = 0 and k = n cover both ends.
  for (auto [n, k, value] : {std::tuple{5, 2, 10.0}, {4, 0, 1.0}, {6, 6, 1.0}, {10, 3, 120.0}})
    EXPECT_EQ(mfBinomial(n, k), value) << n << " " << k;

  EXPECT_EQ(mfGetDryCellHead(), -888.0) << "no simulation";
  newSimulation(2, 2, 1);
  EMfSimulation& s = *mfSimulation();
  ASSERT_TRUE(mfBcfRecord());
  // -1.5 has an exact float form, so the value read back as a double can be compared without a
  // tolerance.
  mfBcfRecord()->dryCellHead = -1.5f;
  EXPECT_EQ(mfGetDryCellHead(), -1.5);
  // The dry cell head follows the flow package in use, so the BCF value set above must no longer
  // be returned.
  s.usesLpf = false;
  s.usesHuf = true;
  EXPECT_EQ(mfGetDryCellHead(), -888.0) << "HUF in use without its record";
  mfNewHUFData(1)->dryCellHead = -7.0;
  EXPECT_EQ(mfGetDryCellHead(), -7.0);

  // Two names differ only in case. The search ignores case and returns the first match with its
  // stored spelling, so "Second" finds "second" with 2 and 3 and not "SECOND" with 4.
  s.arraySets = {{"First", {{1.0}}}, {"second", {{2.0, 3.0}}}, {"SECOND", {{4.0}}}};
  mfarrayset found;
  ASSERT_TRUE(s.FindArraySet("Second", found));
  EXPECT_EQ(found.name, "second");
  EXPECT_EQ(found.arrays, (std::vector<std::vector<double>>{{2.0, 3.0}}));
  EXPECT_FALSE(s.FindArraySet("third", found));
}

TEST_F(StochasticRunsTest, StartingHeadsByCellAndLayerTablesOfTheGrid) {
  // A value already in the vector shows whether the call touched it: it must survive when there is
  // no simulation.
  std::vector<double> values{9.0};
  mfGetCellValuesOfKind(11, values);
  EXPECT_EQ(values, std::vector<double>{9.0}) << "no simulation: nothing done";
  newSimulation(2, 3, 1);
  // 2 x 3 x 1 cells give six heads, 10 to 15, all different so that a changed cell order would
  // show.
  std::vector<double> heads(6);
  for (size_t n = 0; n < heads.size(); ++n) heads[n] = 10.0 + n;
  mfSetCellRealValues(11, heads);
  mfGetCellValuesOfKind(11, values);
  EXPECT_EQ(values, heads);
  // Kind 12 has no values here; the vector must come back empty and not keep the heads of the call
  // before.
  mfGetCellValuesOfKind(12, values);
  EXPECT_TRUE(values.empty());

  int ni = 0, nj = 0, nk = 0;
  geGet3DGridDimensions(&ni, &nj, &nk);
  // The table starts as 1 x 1 with another value, so the fill must both resize it and replace what
  // it held.
  mfmatrix table{{1.0}};
  mfFillLayerTable(-1.5, table);
  // The outer index runs over ni and the inner over nj; the 2 x 3 grid has unequal sides, so a
  // swapped table would fail.
  EXPECT_EQ(table, mfmatrix(ni, std::vector<double>(nj, -1.5)));
}

}  // namespace

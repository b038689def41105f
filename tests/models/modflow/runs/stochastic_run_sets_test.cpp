// The file sets of a stochastic run: one package set per realisation, the run-by-run outputs of one
// input set when only solutions are saved, and the material-set realisations; the sets written run
// in the real MODFLOW-2000.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "geom/grid/GridRecord.h"
#include "geom/grid/matsets/MaterialSets.h"
#include "data/tree/TreeItem.h"
#include "data/tree/TreeLookups.h"
#include "data/tree/TreePaths.h"
#include "data/tree/TreeServices.h"
#include "models/modflow/griddata/HufUnits.h"
#include "models/modflow/mf2kfiles/Mf2kBcFixture.h"
#include "models/modflow/mf2kfiles/PackageSetWriter.h"
#include "models/modflow/runs/StochasticRunSets.h"
#include "models/modflow/simulation/Mf2kParam.h"
#include "models/modflow/simulation/SimulationPackages.h"
#include "models/modflow/tree/HufRealizationSets.h"
#include "models/modflow/tree/HufSets.h"
#include "support/Simulators.h"

namespace {

// Each test builds one small model in a temporary folder, lets mfExportStochasticRuns prepare the
// realisations, then asks mfGetStochasticRunSuperFile for one run at a time and reads back the
// files on disk. The shared state is the current simulation, the project tree and the message
// boxes recorded in ui.messages, so the model has to be built before anything else. In the mode
// that saves only solutions, the input set must also be exported before the runs are. Where a
// MODFLOW-2000 path is configured, several tests run the simulator and compare the conductivity in
// its listing with the value meant for that run.
constexpr int kStochasticRunSetsRows = 10, kStochasticRunSetsColumns = 10, kStochasticRunSetsLayers = 2;
// warnings() compares whole texts, so this must match the program's message to the last character.
const char* kOutOfDate =
    "The stochastic values for this simulation are out of date. KVX will randomize the values before running the "
    "MODFLOW simulation.";

// Adds to the boundary condition fixture a randomized model, small text readers for the package
// files and a way to run the simulator in the test folder.
class StochasticRunSetsTest : public Mf2kBcFixture {
 protected:
  // The observation hooks are set through a free function and not through the simulation, so they
  // are cleared here; otherwise the answers given by one test would still hold in the next.
  void TearDown() override {
    mfSetObservationTests({});
    Mf2kBcFixture::TearDown();
  }
  // A steady 10 x 10 x 2 model between fixed heads in columns 1 and 10 whose conductivity is the
  // randomized parameter HK_7, three realisations drawn at random.
  void buildModel() {
    // The grid takes columns before rows, while slabBetweenFixedHeads below takes rows before
    // columns. Both are 10, so a swap would go unnoticed until one of them changes.
    simulation(kStochasticRunSetsColumns, kStochasticRunSetsRows, kStochasticRunSetsLayers, 1);
    EMfSimulation& s = *mfSimulation();
    s.name = base();
    // The -7 given to the slab is the key value that HK_7 carries below; the two must stay equal
    // for the parameter to set the conductivity.
    ASSERT_TRUE(slabBetweenFixedHeads(kStochasticRunSetsRows, kStochasticRunSetsColumns, kStochasticRunSetsLayers, -7.0, 1));
    mfbasicrec& basic = *mfPackages().basic;
    basic.iunit[mfIunitSlots().chd1] = 1;
    basic.iunit[mfIunitSlots().slvr] = 1;  // PCG2
    EMf2kParam hk("HK_7", kParamHK, -7, 10.0);
    hk.randomize = true;
    hk.min = 1.0;
    hk.max = 20.0;
    s.parameters = {hk};
    s.runMethod = kRunStochastic;
    s.SetRunMode(kRunStochastic);
    // sto1 picks the source of the realisations: 0 draws parameter values, 1 takes the material
    // sets of the folder in stoObjects[0], 2 the HUF sets of the folder in stoObjects[1]. sto3 is
    // the number of draws, and sto4 keeps one input set and numbers only the outputs.
    s.sto1 = 0;
    s.sto2 = 0;
    s.sto3 = 3;
    s.sto4 = false;
  }
  // Splits on runs of blanks, so the checks depend on the order of the columns and not on their
  // padding.
  static std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  }
  // The value of the line of the text that starts with the name, in the column (from 0).
  static double valueAfter(const std::string& text, const std::string& name, size_t column) {
    // The blank added to the name keeps HK_7 from matching a line for HK_70. A matching line with
    // too few columns is passed over and the search goes on.
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(name + " ", 0) == 0) {
        const std::vector<std::string> w = words(line);
        if (w.size() > column) return std::stod(w[column]);
      }
    // NAN is near no number, so a missing line fails the caller's EXPECT_NEAR instead of passing
    // by chance.
    return NAN;
  }
  // The conductivity MODFLOW-2000 lists for layer 1.
  static double listedConductivity(const std::string& listing) {
    // The first match in the listing is the one for layer 1. std::stod skips the blanks after the
    // label and stops at the end of the number.
    const std::string label = "HYD. COND. ALONG ROWS =";
    const size_t at = listing.find(label);
    return at == std::string::npos ? NAN : std::stod(listing.substr(at + label.size()));
  }
  // The simulator's console output on the name file.
  std::string runSimulator(const std::string& mf2k, const std::string& nameFile) {
    // MODFLOW-2000 asks for its name file on standard input, hence the echo. The cd matters
    // because the name file lists its files without a folder.
    const std::string command =
        "cd '" + folder.string() + "' && echo " + nameFile + " | '" + mf2k + "' > console.txt 2>&1";
    // Only a shell that could not be started gives an empty text. The exit status is not looked
    // at; callers search the console for the normal termination line instead.
    return std::system(command.c_str()) == -1 ? std::string() : read("console.txt");
  }
  // HK_7 takes "Mult. Arrays" from a folder of three grid datasets, dataset r holding r in every cell.
  void multiplierArraysFromAFolder() {
    // Needs buildModel() first, for the grid that sizes the datasets and for the parameter changed
    // at the end.
    ETreeItem* folder = ptNewFolder(ptGetModuleRoot(kGridModule3D), false);
    ASSERT_TRUE(folder);
    for (int r = 1; r <= 3; ++r) {
      EDataSetList::ScalarSteps steps;
      // The datasets are made in the order k1, k2, k3, and realisation r is expected to take the
      // r-th of them.
      steps.name = "k" + std::to_string(r);
      // One time step with one float per cell of the whole grid: 10 x 10 x 2 = 200 values, all
      // equal to r.
      steps.values.emplace_back(static_cast<size_t>(ge3DGrid().NumCells()), static_cast<float>(r));
      steps.times = {0.0};
      ASSERT_TRUE(ge3DGrid().scalarData.NewScalarDataSet(kGridModule3D, steps, folder, pool.Make(false)));
    }
    EMf2kParam& hk = mfSimulation()->parameters.front();
    hk.arrayType = kArrayTypeMultiple;
    hk.treePath = ptGetItemNamePath(folder);
  }
  // Reading stops at the first word that is not a number, so a damaged or short file gives a
  // vector of the wrong length and fails the comparison.
  std::vector<double> numbers(const std::string& name) const {
    std::istringstream in(read(name));
    std::vector<double> out;
    for (double v = 0; in >> v;) out.push_back(v);
    return out;
  }
  // Three realisations of HK_7 (value 10) on the folder's datasets: the multiplier array file of
  // each, and the conductivity MODFLOW-2000 builds from it. savedFirst: the one input set was written
  // before the run (else it was written in an earlier session, as in a reopened project).
  void checkMultArrays(bool onlySolutions, bool savedFirst) {
    buildModel();
    multiplierArraysFromAFolder();
    EMfSimulation& s = *mfSimulation();
    s.sto4 = onlySolutions;
    // With one input set for all runs, that set has to be on disk before the runs are prepared,
    // since the preparation does not write one per realisation.
    if (onlySolutions) { ASSERT_TRUE(mfExportCurrentSimulation()); }
    // Emptying the list in memory while the files stay on disk gives the state of a project opened
    // again: the array files exist, but the simulation has no record of them.
    if (!savedFirst) s.keyArrayFiles.RemoveAll();
    int count = 0;
    ASSERT_TRUE(s.mfExportStochasticRuns(count));
    ASSERT_EQ(count, 3);
    const std::string mf2k = testModflow2000Path();
    // The array file covers one layer, so it holds 10 x 10 = 100 values and not the 200 of the
    // grid.
    const size_t cells = static_cast<size_t>(kStochasticRunSetsRows) * kStochasticRunSetsColumns;
    for (int run = 1; run <= 3; ++run) {
      SCOPED_TRACE("realisation " + std::to_string(run));
      std::string superFile;
      // This call has to come before the reads below. With one input set, model_KHLAY1.arr is the
      // same file for each run and holds the values of the run last asked for.
      ASSERT_TRUE(s.mfGetStochasticRunSuperFile(run, superFile, true));
      // Run 2 reads model.mlt and model_KHLAY1.arr with one input set, but model002.mlt and
      // model002_KHLAY1.arr with a set per realisation.
      const std::string set = onlySolutions ? "model" : "model00" + std::to_string(run);
      EXPECT_NE(read(set + ".mlt").find("KHLAY1\nOPEN/CLOSE " + set + "_KHLAY1.arr 1.0 (free) -1\n"),
                std::string::npos)
          << read(set + ".mlt");
      EXPECT_EQ(numbers(set + "_KHLAY1.arr"), std::vector<double>(cells, run));
      // Without the simulator the file checks still run for all three realisations; the skip is
      // reported only after the loop.
      if (mf2k.empty()) continue;
      const std::string console = runSimulator(mf2k, set + ".mfn");
      // The listing carries the run number in both modes, because even the single input set
      // numbers its outputs.
      const std::string out = "model00" + std::to_string(run) + ".out";
      ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read(out);
      // The parameter keeps its value of 10 and the multiplier is the run number, so run 3 must
      // list 10 x 3 = 30.
      EXPECT_NEAR(listedConductivity(read(out)), 10.0 * run, 1e-4);
    }
    if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  }
  // A member and not a local of the helper, so that the pool outlives the call that builds the
  // datasets and lasts until the fixture is destroyed.
  EDataSetNodePool pool;
  int warnings(const std::string& text) const {
    int n = 0;
    for (const MessageBoxRequest& m : ui.messages) n += m.text == text;
    return n;
  }
};

// Follows parameter randomization from an empty value table to complete file sets, then checks
// when the table is kept and when it is drawn again.
TEST_F(StochasticRunSetsTest, ParameterRandomizationWritesANumberedSetPerRealisation) {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  int count = 0;
  ASSERT_TRUE(s.mfExportStochasticRuns(count)) << (ui.messages.empty() ? "" : ui.messages.back().text);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(warnings(kOutOfDate), 1) << "no table yet";
  // runValues is indexed by parameter, then by realisation from 0: one parameter with three draws,
  // where run 2 is runValues[0][1].
  ASSERT_EQ(s.runValues.size(), 1u);
  ASSERT_EQ(s.runValues[0].size(), 3u);
  EXPECT_NE(s.stochasticRun.seed, 0.0);
  EXPECT_EQ(s.stochasticRun.realisationFiles,
            (std::vector<std::string>{base() + "001.mfs", base() + "002.mfs", base() + "003.mfs"}));
  for (int run = 1; run <= 3; ++run) {
    const std::string set = "model00" + std::to_string(run);
    for (const char* extension : {".mfs", ".mfn", ".mfr", ".dis", ".ba6", ".lpf", ".chd", ".param"})
      EXPECT_TRUE(std::filesystem::exists(path(set + extension))) << set << extension;
    EXPECT_NE(read(set + ".mfn").find("LPF           4 " + set + ".lpf"), std::string::npos) << read(set + ".mfn");
    // On the parameter's line in the LPF file, column 0 is the name and column 2 the value. The
    // tolerance is relative, as the file holds a limited number of digits: a draw of 12.5 may
    // differ by 0.00125.
    EXPECT_NEAR(valueAfter(read(set + ".lpf"), "HK_7", 2), s.runValues[0][run - 1], 1e-4 * s.runValues[0][run - 1]);
    EXPECT_NE(read(set + ".mfs").find("RUNMETHOD 0"), std::string::npos) << "a realisation runs forward";
    std::string name;
    ASSERT_TRUE(s.mfGetStochasticRunSuperFile(run, name, true));
    EXPECT_EQ(name, base() + "00" + std::to_string(run) + ".mfs");
  }
  EXPECT_EQ(s.parameters.front().currentValue, 10.0) << "the model keeps the user's value";
  std::string name;
  // Runs are numbered from 1, so with three realisations both 0 and 4 lie outside the range and
  // are refused.
  EXPECT_FALSE(s.mfGetStochasticRunSuperFile(0, name, true));
  EXPECT_FALSE(s.mfGetStochasticRunSuperFile(4, name, true));

  // The same count keeps the table; another count draws a new one after one warning.
  const std::vector<std::vector<double>> drawn = s.runValues;
  // warnings() counts all recorded messages, so the one from the first export has to go before the
  // next count.
  ui.messages.clear();
  ASSERT_TRUE(s.mfExportStochasticRuns(count));
  EXPECT_EQ(warnings(kOutOfDate), 0);
  EXPECT_EQ(s.runValues, drawn);
  // The table still has three draws per parameter; asking for two makes it out of date.
  s.sto3 = 2;
  ASSERT_TRUE(s.mfExportStochasticRuns(count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(warnings(kOutOfDate), 1);
  ASSERT_EQ(s.runValues.size(), 1u);
  EXPECT_EQ(s.runValues[0].size(), 2u);
  EXPECT_EQ(s.stochasticRun.realisationFiles.size(), 2u);
}

// Takes the ways a preparation can be refused one after the other on the same simulation, so each
// step sets up only what differs from the one before.
TEST_F(StochasticRunSetsTest, RunsWithoutParametersOrRandomizedOnesAndSetsWithoutAFolderAbort) {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  int count = -1;
  // A parameter exists but none is randomized, which gets a different message from having no
  // parameters at all.
  s.parameters.front().randomize = false;
  EXPECT_FALSE(s.mfExportStochasticRuns(count));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "No stochastic parameters were found.");
  s.parameters.clear();
  ui.messages.clear();
  EXPECT_FALSE(s.mfExportStochasticRuns(count));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "The stochastic method is set to Parameter Randomization. There are no parameters defined. Aborting.");
  EXPECT_FALSE(std::filesystem::exists(path("model001.mfs")));

  // A realisation whose files cannot be written stops the preparation instead of running on them.
  EMfSimulation& t = s;
  t.parameters = {EMf2kParam("HK_7", kParamHK, -7, 10.0)};
  t.parameters.front().randomize = true;
  // The folder "gone" is not created, so the first file of the first realisation cannot be opened.
  t.name = path("gone/model");
  ui.messages.clear();
  EXPECT_FALSE(t.mfExportStochasticRuns(count));
  // The name of realisation 1 is already listed when its files fail; a size of 1 shows that
  // realisations 2 and 3 were not tried.
  EXPECT_EQ(t.stochasticRun.realisationFiles.size(), 1u);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text.rfind("These MODFLOW files could not be written:", 0), 0u);

  ui.messages.clear();
  t.sto1 = 1;
  // An empty path and, below, a path that leads to no tree item must both be refused.
  t.stoObjects[0].text.clear();
  EXPECT_FALSE(t.mfExportStochasticRuns(count));
  t.stoObjects[0].text = "3D Grid Data\\gone";
  EXPECT_FALSE(t.mfExportStochasticRuns(count));
  EXPECT_TRUE(ui.messages.empty()) << "a missing set folder is not reported";
}

TEST_F(StochasticRunSetsTest, OnlySavingSolutionsNumbersTheOutputsOfTheOneInputSet) {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  s.sto4 = true;
  ASSERT_TRUE(mfExportCurrentSimulation());
  int count = 0;
  ASSERT_TRUE(s.mfExportStochasticRuns(count));
  // The numbered name is listed although no such file is written; it stands for the run and its
  // outputs.
  EXPECT_EQ(s.stochasticRun.realisationFiles[1], base() + "002.mfs");
  EXPECT_FALSE(std::filesystem::exists(path("model001.mfs"))) << "no set is written per realisation";

  std::string name;
  // Asking for run 2 returns the one shared super file and rewrites model.mfn, so the checks below
  // see the names of run 2.
  ASSERT_TRUE(s.mfGetStochasticRunSuperFile(2, name, true));
  EXPECT_EQ(name, base() + ".mfs");
  const std::string names = read("model.mfn");
  // Outputs such as the listing and the heads carry the run number, while inputs such as DIS and
  // SEN keep the plain model name.
  for (const char* line : {"LIST          2 model002.out", "DATA(BINARY) 30 model002.hed", "DIS          19 model.dis",
                           "SEN          56 model.snn"})
    EXPECT_NE(names.find(line), std::string::npos) << line << "\n" << names;
  EXPECT_NE(read("model002.mfr").find("model002.hed"), std::string::npos) << read("model002.mfr");
  const std::string sen = read("model.snn");
  EXPECT_EQ(words(sen.substr(0, sen.find('\n'))).at(1), "-1") << "no sensitivities: ISENALL -1\n" << sen;
  // The input set is shared, so the run's value travels in the SEN file, in column 3 of the
  // parameter's line. Run 2 is index 1 of the table.
  EXPECT_NEAR(valueAfter(sen, "HK_7", 3), s.runValues[0][1], 1e-4 * s.runValues[0][1]) << sen;

  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  const std::string console = runSimulator(mf2k, "model.mfn");
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model002.out");
  EXPECT_TRUE(std::filesystem::exists(path("model002.hed")));
  EXPECT_NEAR(listedConductivity(read("model002.out")), s.runValues[0][1], 1e-4 * s.runValues[0][1])
      << "MODFLOW-2000 took the run's value from the SEN file";
}

TEST_F(StochasticRunSetsTest, RealisationObservationFilesAreCopiedAndAMissingOneIsSaid) {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  // Answering yes in the first hook makes the export treat observations as present without setting
  // any up: it then expects a .hob file and writes an .obs file.
  mfSetObservationTests({[](int) { return true; }, [](const std::vector<std::string>&) { return false; }});
  // No model.hob exists yet, so the copy for realisation 2 must fail and name the missing file.
  EXPECT_FALSE(mfWriteRealization(s, base(), 2));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find(base() + ".hob"), std::string::npos) << ui.messages.back().text;
  // The .obs file is written even though the observation file is missing.
  EXPECT_EQ(read("model002.obs"), "model002 3\n");

  write("model.hob", "heads\n");
  // An older copy under the target name must be overwritten and not kept.
  write("model002.hob", "stale\n");
  ui.messages.clear();
  EXPECT_TRUE(mfWriteRealization(s, base(), 2));
  EXPECT_EQ(read("model002.hob"), "heads\n");
  EXPECT_TRUE(ui.messages.empty());
}

// MODFLOW-2000 opens the observation process file the run's name file lists, and names the
// observation outputs after the OUTNAM inside it; a dot in the model's name belongs in both.
TEST_F(StochasticRunSetsTest, ARealisationsObsFileIsTheOneItsNameFileLists) {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  mfSetObservationTests({[](int) { return true; }, [](const std::vector<std::string>&) { return false; }});
  // In "site.v2" the part after the dot looks like an extension; code that cut it off would write
  // site002.obs while the name file lists site.v2002.obs.
  for (const char* model : {"model", "site.v2"}) {
    SCOPED_TRACE(model);
    s.name = path(model);
    write(std::string(model) + ".hob", "heads\n");
    ASSERT_TRUE(mfExportStochasticRunOutputs(s, s.name, 2));
    std::istringstream names(read(std::string(model) + ".mfn"));
    std::string obs;
    // The file name is the last word of the OBS line. Without such a line obs stays empty and the
    // assertion below stops the test.
    for (std::string line; std::getline(names, line);)
      if (line.rfind("OBS ", 0) == 0) obs = words(line).back();
    ASSERT_EQ(obs, std::string(model) + "002.obs");
    ASSERT_TRUE(std::filesystem::exists(path(obs))) << obs;
    EXPECT_EQ(read(obs), std::string(model) + "002 3\n");
  }
}

TEST_F(StochasticRunSetsTest, MaterialSetsAreMadeCurrentOneAfterTheOther) {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  const int cells = kStochasticRunSetsRows * kStochasticRunSetsColumns * kStochasticRunSetsLayers;
  // Three materials keep the states apart: 3 is the set current before the runs, 1 and 2 are the
  // two realisations.
  ETreeItem* other = mlNewMaterialSetSim("Before", {std::vector<int>(cells, 3)}, ptCreateMaterialSetFolder(), false);
  ETreeItem* folder = mlNewMaterialSetSim("Run", {std::vector<int>(cells, 1), std::vector<int>(cells, 2)},
                                          ptCreateMaterialSetFolder(), false);
  ASSERT_TRUE(other && folder);
  // Makes the "Before" set current, so that the export has a set to remember for restoring later.
  ptGetFirstChildItem(other)->MakeActive();
  s.sto1 = 1;
  s.stoObjects[0].text = ptGetItemNamePath(folder);
  int count = 0;
  ASSERT_TRUE(s.mfExportStochasticRuns(count));
  // The count comes from the folder's two sets and not from sto3, which buildModel() left at 3.
  EXPECT_EQ(count, 2);
  EXPECT_EQ(s.stochasticRun.currentMaterialSet, ptGetItemNamePath(ptGetFirstChildItem(other)));
  for (int run = 1; run <= 2; ++run) {
    std::string name;
    ASSERT_TRUE(s.mfGetStochasticRunSuperFile(run, name, true));
    EXPECT_EQ(name, base() + "00" + std::to_string(run) + ".mfs");
    // Asking for a run's super file also makes its material set current: after run 2 all 200 cells
    // hold material 2.
    EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(cells, run));
    EXPECT_TRUE(std::filesystem::exists(path("model00" + std::to_string(run) + ".lpf")));
  }
  std::string name;
  ASSERT_TRUE(s.mfGetStochasticRunSuperFile(2, name, false)) << "the current state written again";
  EXPECT_EQ(mlGetCellMaterials(), std::vector<int>(cells, 2));
}

TEST_F(StochasticRunSetsTest, HufSetsAreLoadedOneAfterTheOtherAndTheSetBeforeComesBack) {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  s.usesLpf = false;
  s.usesHuf = true;
  mfhufrec& huf = *mfNewHUFData(kStochasticRunSetsLayers);
  mfhufunitrec& unit = mfAppendHufUnit(huf, 4);
  unit.name = "sand";
  unit.arrays[kHufTop] = {kStochasticRunSetsRows, kStochasticRunSetsColumns, std::vector<double>(kStochasticRunSetsRows * kStochasticRunSetsColumns, 0.0)};
  unit.arrays[kHufThickness] = {kStochasticRunSetsRows, kStochasticRunSetsColumns, std::vector<double>(kStochasticRunSetsRows * kStochasticRunSetsColumns, 5.0)};
  // The datasets are built while the thickness is still 5. The loop below overwrites the record
  // with 10 and then 20, and the end of the test expects 5 again.
  mfBuildHufUnitDatasets();
  ETreeItem* run = mfNewHufSimItem("Run", ptGetHufDataFolder());
  ASSERT_TRUE(run);
  for (int realisation = 1; realisation <= 2; ++realisation) {
    // A set is built from the record as it stands, so the thickness has to be changed before each
    // call: 10 for set 1, 20 for set 2.
    huf.units[0].arrays[kHufThickness].values.assign(kStochasticRunSetsRows * kStochasticRunSetsColumns, 10.0 * realisation);
    ASSERT_TRUE(mfBuildHufSetFromRealization(realisation, run));
  }
  s.sto1 = 2;
  s.stoObjects[1].text = ptGetItemNamePath(run);
  int count = 0;
  ASSERT_TRUE(s.mfExportStochasticRuns(count));
  EXPECT_EQ(count, 2);
  for (int realisation = 1; realisation <= 2; ++realisation) {
    std::string name;
    ASSERT_TRUE(s.mfGetStochasticRunSuperFile(realisation, name, true));
    // The units are asked for again through mfGetHUFData(), since the reference huf was taken
    // before the sets were loaded. The size is asserted first because the next line indexes the
    // unit.
    ASSERT_EQ(mfGetHUFData()->units.size(), 1u);
    EXPECT_EQ(mfGetHUFData()->units[0].arrays[kHufThickness].values.front(), 10.0 * realisation);
    EXPECT_TRUE(std::filesystem::exists(path("model00" + std::to_string(realisation) + ".huf")));
  }
  // Closed without reading the solutions, the model gets back the units it had before the runs.
  EXPECT_TRUE(s.RestoreAfterStochasticRuns(false));
  // Run 2 left a thickness of 20; getting 5 shows that the earlier units came back and not merely
  // the first set.
  EXPECT_EQ(mfGetHUFData()->units[0].arrays[kHufThickness].values.front(), 5.0);
}

TEST_F(StochasticRunSetsTest, TheSecondRealisationRunsInModflow2000) {
  buildModel();
  EMfSimulation& s = *mfSimulation();
  int count = 0;
  ASSERT_TRUE(s.mfExportStochasticRuns(count));
  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here: set ZELT_MF2K or run ../shared/sim/build modflow-2000";
  // The name file is run straight after the export, without asking for the super file, so the
  // export alone must have written a complete set.
  const std::string console = runSimulator(mf2k, "model002.mfn");
  ASSERT_NE(console.find("Normal termination of MODFLOW-2000"), std::string::npos) << console << read("model002.out");
  EXPECT_TRUE(std::filesystem::exists(path("model002.hed")));
  EXPECT_NEAR(listedConductivity(read("model002.out")), s.runValues[0][1], 1e-4 * s.runValues[0][1]);
}

// Each realisation's multiplier array of layer 1 holds its own dataset's values, whether every
// realisation has its package set or one set serves them all, and MODFLOW-2000 runs on it.
TEST_F(StochasticRunSetsTest, MultArraysGiveEachRealisationsSetItsOwnMultiplierArray) {
  // A package set per realisation: the array files are model001_KHLAY1.arr to model003_KHLAY1.arr.
  checkMultArrays(false, true);
}
TEST_F(StochasticRunSetsTest, MultArraysAreRewrittenForEachRealisationOfTheOneInputSet) {
  // One input set written in this session, whose single array file is rewritten for each run.
  checkMultArrays(true, true);
}
TEST_F(StochasticRunSetsTest, MultArraysOfAnInputSetWrittenInAnEarlierSessionAreRewrittenToo) {
  // The same single set, but with the simulation's record of its array files emptied before the
  // export.
  checkMultArrays(true, false);
}

}  // namespace

// The files a transport run is read back by: the result super file of a single run and of a set of
// runs, the stochastic results file, the solution folder a dataset super file gives, and the UCN
// files of MT3DMS 5.3 converted to datasets; and what the run dialogs make of console lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "core/project/ProjectState.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "models/modflow/mf2kfiles/ResultFile.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/mt3d/files/TransportFilesFixture.h"
#include "models/mt3d/files/TransportResultFiles.h"
#include "models/mt3d/files/TransportRunSolution.h"
#include "models/mt3d/files/TransportSuperFile.h"
#include "models/mt3d/files/UcnDatasets.h"
#include "models/mt3d/runs/TransportRunMonitor.h"
#include "models/mt3d/runs/TransportSolution.h"
#include "support/RecordingFileNameAsker.h"

namespace {

// Fixture for the files of a run: it builds solution folders in the project tree, lists what a
// read left there, and writes UCN records byte by byte.
class TransportRunsTest : public TransportFilesFixture {
 protected:
  void SetUp() override {
    TransportFilesFixture::SetUp();
    geInstallGridDataSetOwners();
    mtInstallTransportSolutionReader();
  }
  void TearDown() override {
    // The run options are global and hold the path of a tree item that is about to go, so they are
    // reset for the next test.
    mtRunOptions() = {};
    TransportFilesFixture::TearDown();
    ptResetTree();
  }
  static ETreeItem* gridRoot() { return ptGetOrCreateRootItem(ptGetRootIndex(kGridModule3D)); }
  static ETreeItem* folderItem(ETreeItem* parent, const std::string& name) {
    auto folder = std::make_unique<ETreeItemFolder>(0);
    folder->SetItemName(name);
    return ptInsertItem(parent, std::move(folder), false, nullptr);
  }
  // A MODFLOW solution folder "<stem> (MODFLOW)" of the head file stem + ".hed".
  ETreeItem* modflowSolution(ETreeItem* parent, const std::string& stem) {
    // Only the path is used: the head file itself is not written by this helper.
    return fnNewSolution(parent, kGridModule3D, path(stem + ".hed"), SOLUTION_MODFLOW);
  }
  // Direct children only, in sibling order, so a test can check positions as well as names.
  static std::vector<std::string> childNames(const ETreeItem* item) {
    std::vector<std::string> names;
    for (ETreeItem* c = ptGetFirstChildItem(item); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
    return names;
  }
  static std::vector<ETreeItem*> solutionFolders() {
    std::vector<ETreeItem*> found;
    // The root is looked up and not created here, so a tree without a 3D grid gives an empty list.
    if (ETreeItem* root = ptGetModuleRoot(kGridModule3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }
  // One UCN record: the header and the values of a layer, little-endian.
  static void appendRecord(std::string& bytes, float time, int columns, int rows, int layer,
                           const std::vector<float>& values) {
    // Shifting an unsigned copy writes the low byte first on every platform: 258 becomes the bytes
    // 2, 1, 0, 0.
    const auto int32 = [&bytes](std::int32_t v) {
      for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF));
    };
    // The float's bit pattern is copied unchanged into an integer, so NaN and infinity reach the
    // file as they are.
    const auto real = [&int32](float v) {
      std::int32_t bits;
      std::memcpy(&bits, &v, 4);
      int32(bits);
    };
    // The header takes 44 bytes: three integers, the time, 16 characters of text, then columns,
    // rows and layer. A 2 x 2 layer adds four floats, which makes 60 bytes. The tests that cut
    // files count on these sizes.
    int32(1);
    int32(1);
    int32(1);
    real(time);
    // Padded with blanks to exactly 16 characters; another length would shift all the fields after
    // it.
    bytes += "CONCENTRATION   ";
    int32(columns);
    int32(rows);
    int32(layer);
    // The value count is not checked against the header, so the caller passes columns times rows
    // values.
    for (float v : values) real(v);
  }
};

TEST_F(TransportRunsTest, ASetOfThreeSolutionsGivesARunFileForEachAndTheResultsFile) {
  transportSimulation(2, 2, 1);
  ETreeItem* set = folderItem(gridRoot(), "flow (MODFLOW)(STO)");
  for (const char* stem : {"flow001", "flow002", "flow003"}) modflowSolution(set, stem);
  // Option 2 chooses a set of solutions by its path in the tree, option 1 a single solution.
  mtRunOptions() = {2, ptGetItemNamePath(set)};
  ASSERT_EQ(mtGetRunSolution(), set);
  // Run -1 stands for the whole set: one RSL line for each solution in the folder, numbered from
  // 001, and the stochastic results file last.
  ASSERT_TRUE(mtWriteResultSuperFile(path("model"), -1));
  EXPECT_EQ(lines(path("model.mtr")),
            (std::vector<std::string>{"KVX RESULT FILE", "RSL \"model001.mtr\"", "RSL \"model002.mtr\"",
                                      "RSL \"model003.mtr\"", "MTO \"model.mto\""}));
  // A run number of 1 or more writes that run's own file, with the number as a suffix of three
  // digits, and points it to the dataset super file of the same stem.
  ASSERT_TRUE(mtWriteResultSuperFile(path("model"), 2));
  EXPECT_EQ(lines(path("model002.mtr")), (std::vector<std::string>{"KVX RESULT FILE", "DSS \"model002.dss\""}));

  mtRunOptions() = {1, ptGetItemNamePath(set)};
  ASSERT_TRUE(mtWriteResultSuperFile(path("single"), 2)) << "a single run takes no run suffix";
  EXPECT_EQ(lines(path("single.mtr")), (std::vector<std::string>{"KVX RESULT FILE", "DSS \"single.dss\""}));
  // The folder does not exist, so the file can't be opened and the call reports failure.
  EXPECT_FALSE(mtWriteResultSuperFile(path("missing/model"), -1));
}

TEST_F(TransportRunsTest, TheRunOptionsNameTheSolutionOrSetTheyChose) {
  transportSimulation(2, 2, 1);
  // Option 0 finds its solution through the simulation's name, so the name has to match the stem
  // of the folder made next.
  mfSimulation()->name = path("flow");
  ETreeItem* current = modflowSolution(gridRoot(), "flow");
  ETreeItem* empty = folderItem(gridRoot(), "empty");
  // A child that is a plain folder does not turn its parent into a solution set.
  folderItem(empty, "nothing");
  ETreeItem* set = folderItem(gridRoot(), "set");
  ETreeItem* inSet = modflowSolution(set, "other");
  std::vector<ETreeItem*> solutions, sets;
  mtListRunChoices(solutions, sets);
  // Solutions are listed in tree order, whether they lie directly under the grid's root or inside
  // a set.
  EXPECT_EQ(solutions, (std::vector<ETreeItem*>{current, inSet}));
  EXPECT_EQ(sets, std::vector<ETreeItem*>{set}) << "the grid's root is no solution set";
  // Option 0 ignores the path. Options 1 and 2 need a path that leads to a solution or to a set
  // holding one, and an unknown option such as 3 gives null even with a good path.
  const struct {
    int option;
    std::string path;
    ETreeItem* expected;
  } cases[] = {
      {0, "Undefined", current},        {1, ptGetItemNamePath(inSet), inSet},
      {2, ptGetItemNamePath(set), set}, {2, ptGetItemNamePath(empty), nullptr},  // no MODFLOW solution in it
      {1, "Undefined", nullptr},        {3, ptGetItemNamePath(inSet), nullptr},
  };
  for (const auto& c : cases) {
    mtRunOptions() = {c.option, c.path};
    EXPECT_EQ(mtGetRunSolution(), c.expected) << c.option << " " << c.path;
  }
  // The simulation is still named flow, so the result other.hff can only come from the chosen
  // solution.
  mtRunOptions() = {1, ptGetItemNamePath(inSet)};
  EXPECT_EQ(mtGetHeadFlowFileName(), path("other.hff")) << "the flow file of the chosen solution";
}

TEST_F(TransportRunsTest, TheStochasticResultsListEveryRunFromZero) {
  const std::vector<std::string> names = {"a.dss", "b.dss", "c.dss", "d.dss", "e.dss"};
  // One flag for each run, 1 for converged: 1, 0, 1, 0, 0 makes Run0 and Run2 converge. The path
  // given ends in .mts, yet the results go to the .mto file of the same stem, with the elapsed
  // time in capitals.
  ASSERT_TRUE(
      mtWriteStochasticResults({1, 0, 1, 0, 0}, "Total Elapsed Time: 0 hrs 0 min 3 sec", names, path("model.mts")));
  EXPECT_EQ(contents(path("model.mto")),
            "KVX STOCHASTIC RESULTS\nNUMSIMS 5\nTOTAL ELAPSED TIME: 0 HRS 0 MIN 3 SEC\nRUN CONVERGED\n"
            "Run0 converged \nRun1 failed \nRun2 converged \nRun3 failed \nRun4 failed \n");
  // A blank elapsed time still takes up its line, so the lines after it keep their places for the
  // reader.
  ASSERT_TRUE(mtWriteStochasticResults({1}, " ", {"a.dss"}, path("early.mts")));
  EXPECT_EQ(lines(path("early.mto"))[2], " ") << "closed within the first second";
  // The MODFLOW reader of stochastic results must accept both forms, with an elapsed time and with
  // the blank line.
  for (const char* file : {"model.mto", "early.mto"}) {
    std::ifstream in(path(file));
    std::vector<int> flags;
    double seed = 0.0;
    EXPECT_TRUE(mfReadStochasticResults(in, path(file), flags, seed)) << file << " reads back";
  }
}

TEST_F(TransportRunsTest, ADatasetSuperFileGivesItsDatasetsListingAndMassFiles) {
  transportSimulation(2, 2, 1);
  std::string dss;
  // Ten datasets, so that a mass file number with two significant digits can be tried.
  for (int n = 1; n <= 10; ++n) dss += "DATA \"c" + std::to_string(n) + ".dat\"\n";
  // The first line is no DATA line and adds no dataset: c1.dat still comes first below.
  write("model.dss", "comment line\n" + dss);
  write("model.out", "listing\n");
  // A mass file carries the dataset's position in three digits: 010 goes with the tenth dataset,
  // c10.dat. The name with four digits on the next line must not match.
  write("model010.mas", "mass\n");
  write("model0010.mas", "not a mass file of the tenth\n");
  write("model.mts", "MT3DSUP\n");
  ETreeItem* solution = mtReadTransportSolution(path("model.dss"), gridRoot(), SOLUTION_MT3DMS);
  ASSERT_NE(solution, nullptr);
  EXPECT_EQ(solution->GetName(), "model (MT3DMS)");
  const std::vector<std::string> names = childNames(solution);
  // Ten datasets, the listing file and the folder of mass files.
  ASSERT_EQ(names.size(), 12u);
  EXPECT_EQ(names[0], "c1.dat") << "a missing dataset file still gives its dataset";
  EXPECT_EQ(names[10], "model.out");
  EXPECT_EQ(names[11], "Mass files");
  ETreeItem* mass = ptFindDescendantByName(solution, "Mass files");
  EXPECT_EQ(childNames(mass), std::vector<std::string>{"model010.mas (c10.dat)"});

  ETreeItem* art3d = mtReadTransportSolution(path("model.dss"), gridRoot(), SOLUTION_ART3D);
  ASSERT_NE(art3d, nullptr);
  EXPECT_EQ(ptFindDescendantByName(art3d, "Mass files"), nullptr) << "ART3D has no mass files";

  // Without a DATA line there is nothing to load. The solution folder must not stay behind empty
  // in the tree.
  write("empty.dss", "nothing here\n");
  EXPECT_EQ(mtReadTransportSolution(path("empty.dss"), gridRoot(), SOLUTION_MT3DMS), nullptr);
  EXPECT_EQ(ptFindDescendantByName(gridRoot(), "empty (MT3DMS)"), nullptr) << "no folder remains";
  EXPECT_EQ(mtReadTransportSolution(path("model.dss"), nullptr, SOLUTION_MT3DMS), nullptr);
}

// Damaged dataset super files, result super files and UCN files are read or refused, never a crash.
TEST_F(TransportRunsTest, DamagedRunFilesAreReadOrRefused) {
  transportSimulation(3, 2, 1);
  mtSpecies() = speciesOf({{"tracer", true}});
  std::string ucn;
  appendRecord(ucn, 1.0f, 3, 2, 1, {1, 2, 3, 4, 5, 6});
  appendRecord(ucn, 2.0f, 3, 2, 1, {6, 5, 4, 3, 2, 1});
  const struct {
    const char* file;
    std::string bytes;
  } originals[] = {
      {"run.dss", "DATA \"conc.dat\"\nDATA \"more data.dat\"\n"},
      {"run.mtr", "KVX RESULT FILE\nRSL \"run001.mtr\"\nMTO \"run.mto\"\n"},
      {"MT3D001.UCN", ucn},
  };
  // These two files stay whole, so that a damaged run.mtr which still names them leads the reader
  // on into them.
  write("run001.mtr", "KVX RESULT FILE\nDSS \"run001.dss\"\n");
  write("run.mto", "KVX STOCHASTIC RESULTS\nNUMSIMS 1\n \nRUN CONVERGED\nRun0 converged \n");
  for (const auto& original : originals)
    for (const std::string& copy : damagedCopies(original.bytes)) {
      // All three go before each round, so only one damaged file is present at a time. A run.dss
      // left by an earlier conversion would also keep the next UCN file from being converted.
      for (const char* stale : {"run.dss", "run.mtr", "MT3D001.UCN"}) std::filesystem::remove(path(stale));
      write(original.file, copy);
      // A UCN file is only reached through the dataset super file that the conversion writes, so
      // the conversion comes before the read.
      if (std::string(original.file) == "MT3D001.UCN") mtConvertUcnFiles(path("run"));
      mtReadSolution(path("run.mts"));
      // The first child is fetched anew each time, because a deleted item can't be asked for its
      // sibling.
      for (ETreeItem* child = ptGetFirstChildItem(gridRoot()); child; child = ptGetFirstChildItem(gridRoot()))
        ptDeleteItem(child, false);
    }
  // Which damage is reported is not checked here; the test passes if every copy is handled without
  // a crash.
  ui.messages.clear();
}

TEST_F(TransportRunsTest, ReadSolutionMarksTheProjectOnlyWhenItReadsTheResultsItself) {
  transportSimulation(2, 2, 1);
  write("model.dss", "DATA \"conc.dat\"\n");
  write("model001.mtr", "KVX RESULT FILE\nDSS \"model.dss\"\n");
  write("model.mto", "KVX STOCHASTIC RESULTS\nNUMSIMS 1\n \nRUN CONVERGED\nRun0 converged \n");
  // The chooser of a set's realisations, closed with Cancel.
  int offered = 0;
  // The chooser only counts its calls and picks nothing, which is what a cancelled dialog amounts
  // to.
  mfSetStochasticSolutionChooser(
      [&offered](int, const std::vector<std::string>&, const std::vector<int>&, const std::string&) { ++offered; });
  // A result file that lists runs hands the choice to the chooser, so nothing is loaded and the
  // project stays unmodified. One that names a dataset super file is read at once and marks the
  // project's data as modified.
  const struct {
    const char* resultFile;
    int offered;
    bool modified;
  } cases[] = {
      {"KVX RESULT FILE\nRSL \"model001.mtr\"\nMTO \"model.mto\"\n", 1, false},
      {"KVX RESULT FILE\nDSS \"model.dss\"\n", 0, true},
  };
  for (const auto& c : cases) {
    write("model.mtr", c.resultFile);
    offered = 0;
    // Cleared before each read, so that the flag tested below can only come from this call.
    setProjectModifiedFlags(PM_DATA, 0);
    mtReadSolution(path("model.mts"));
    EXPECT_EQ(offered, c.offered) << c.resultFile;
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.modified) << c.resultFile;
  }
  // The chooser holds a reference to a local variable, so it is taken out before the test returns.
  mfSetStochasticSolutionChooser({});
}

TEST_F(TransportRunsTest, AResultSuperFileOfOneDssLineIsReadDirectly) {
  transportSimulation(2, 2, 1);
  write("model.mtr", "KVX RESULT FILE\nDSS \"model.dss\"\n");
  write("model.dss", "DATA \"conc.dat\"\n");
  mtReadSolution(path("model.mts"));
  // One folder proves that the DSS line was followed exactly once. Its name comes from the stem of
  // the super file.
  const std::vector<ETreeItem*> folders = solutionFolders();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]->GetName(), "model (MT3DMS)");
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
}

TEST_F(TransportRunsTest, EachSpeciesUcnFileBecomesADatasetListedByTheDss) {
  transportSimulation(2, 2, 1);
  // The species' position gives the number of its UCN file, and the blank in the second name
  // becomes an underscore in the dataset file's name.
  mtSpecies() = speciesOf({{"tracer", true}, {"second one", true}});
  std::string first, second;
  appendRecord(first, 10.0f, 2, 2, 1, {1, 2, 3, 4});
  // No value occurs at both times, so the values read back show which saved time they came from.
  appendRecord(first, 20.0f, 2, 2, 1, {5, 6, 7, 8});
  appendRecord(second, 10.0f, 2, 2, 1, {0, 0, 0, 0});
  write("MT3D001.UCN", first);
  write("MT3D002.UCN", second);
  ASSERT_TRUE(mtConvertUcnFiles(path("model")));
  EXPECT_EQ(lines(path("model.dss")),
            (std::vector<std::string>{"DATA \"model_tracer.dat\"", "DATA \"model_second_one.dat\""}));
  ETreeItem* solution = mtReadTransportSolution(path("model.dss"), gridRoot(), SOLUTION_MT3DMS);
  ASSERT_NE(solution, nullptr);
  const std::vector<ETreeItemFunc*> datasets = fnGetSolutionFunctions(solution);
  ASSERT_EQ(datasets.size(), 2u);
  functionrec* tracer = datasets[0]->GetDataSet();
  EXPECT_EQ(tracer->GetName(), "tracer");
  std::vector<float> values;
  std::vector<unsigned char> active;
  // Steps count from 0, so 1 is the time 20.
  ASSERT_TRUE(tracer->GetScalarValues(1, values, active));
  ASSERT_EQ(tracer->GetNumTimesteps(), 2);
  // Sorted because the order of cells in the dataset need not be that of the record.
  std::vector<float> sorted = values;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<float>{5, 6, 7, 8})) << "the second saved time";
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());

  // The next run starts without the last run's results, so its own are converted.
  mtClearUcnResults(path("model"));
  for (const char* gone : {"model.dss", "MT3D001.UCN", "MT3D002.UCN"})
    EXPECT_FALSE(std::filesystem::exists(path(gone))) << gone;
  std::string next;
  appendRecord(next, 10.0f, 2, 2, 1, {9, 9, 9, 9});
  write("MT3D001.UCN", next);
  write("MT3D002.UCN", next);
  ASSERT_TRUE(mtConvertUcnFiles(path("model")));
  EXPECT_EQ(lines(path("model.dss")),
            (std::vector<std::string>{"DATA \"model_tracer.dat\"", "DATA \"model_second_one.dat\""}));
  // The dataset files of the last run give way to this run's: the solution read again holds this run's values.
  ETreeItem* nextSolution = mtReadTransportSolution(path("model.dss"), gridRoot(), SOLUTION_MT3DMS);
  ASSERT_NE(nextSolution, nullptr);
  functionrec* nextTracer = fnGetSolutionFunctions(nextSolution).at(0)->GetDataSet();
  ASSERT_TRUE(nextTracer->GetScalarValues(0, values, active));
  // One step instead of the former two shows that nothing of the last run's file was kept.
  EXPECT_EQ(nextTracer->GetNumTimesteps(), 1);
  EXPECT_EQ(values, (std::vector<float>{9, 9, 9, 9}));
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
}

// The converted dataset file is the loaded solution's own file by a second name: editing the solution,
// the next run's conversion and a rewrite of the file by another program each leave the other as it was.
TEST_F(TransportRunsTest, ALoadedSolutionAndItsDatasetFileKeepTheirValuesApart) {
  transportSimulation(2, 2, 1);
  mtSpecies() = speciesOf({{"tracer", true}});
  // Stands for one whole run: a UCN file with a single saved time, converted anew. Without the
  // removal of model.dss the conversion would leave the dataset file as it was.
  const auto convert = [&](const std::vector<float>& values) {
    std::string bytes;
    appendRecord(bytes, 10.0f, 2, 2, 1, values);
    write("MT3D001.UCN", bytes);
    std::filesystem::remove(path("model.dss"));
    EXPECT_TRUE(mtConvertUcnFiles(path("model")));
  };
  // Reading the solution again replaces the one read before.
  const auto load = [&] {
    ETreeItem* solution = mtReadTransportSolution(path("model.dss"), gridRoot(), SOLUTION_MT3DMS);
    // A solution that could not be read gives null, which the callers check before they use the
    // dataset.
    functionrec* tracer = solution ? fnGetSolutionFunctions(solution).at(0)->GetDataSet() : nullptr;
    if (tracer) {
      EXPECT_EQ(tracer->GetNumTimesteps(), 1);
    }
    return tracer;
  };
  const auto sortedValues = [](functionrec* dataset) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    EXPECT_TRUE(dataset->GetScalarValues(0, values, active));
    std::sort(values.begin(), values.end());
    return values;
  };
  const std::string datasetFile = path("model_tracer.dat");

  convert({1, 2, 3, 4});
  functionrec* first = load();
  ASSERT_NE(first, nullptr);
  // The bytes are kept to prove that an edit in memory does not write through to the file.
  const std::string written = contents(datasetFile);
  const float edited = 40.0f;
  // Step 0, fourth value: positions count from 1 here, so the 4 turns into 40.
  ASSERT_TRUE(first->SetScalarDatum(0, 4, &edited, 1, nullptr));
  EXPECT_EQ(sortedValues(first), (std::vector<float>{1, 2, 3, 40})) << "the edit";
  EXPECT_EQ(contents(datasetFile), written) << "the edit reached the dataset file";

  convert({5, 6, 7, 8});
  // Checked before the next load, because that replaces the solution and first must not be used
  // after it.
  EXPECT_EQ(sortedValues(first), (std::vector<float>{1, 2, 3, 40})) << "the next run changed the loaded solution";
  functionrec* second = load();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(sortedValues(second), (std::vector<float>{5, 6, 7, 8}));

  // Rewritten in place: the file is read as it now is, with the range of its new values.
  std::string rewritten = contents(datasetFile);
  // The file ends with the last value and the end card, 4 bytes each. In a file of 100 bytes the
  // value would start at byte 92.
  const std::size_t last = rewritten.size() - 8;  // the last value, before the end card
  const float replaced = 80.0f;
  std::memcpy(rewritten.data() + last, &replaced, 4);
  // The unnamed stream closes at the end of this statement, so the whole file is on disk before it
  // is loaded again.
  std::ofstream(datasetFile, std::ios::binary) << rewritten;
  functionrec* third = load();
  ASSERT_NE(third, nullptr);
  const std::vector<float> values = sortedValues(third);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values.back(), 80.0f);
  // A maximum of 80 and not the former 8 shows that the range was taken from the rewritten values.
  EXPECT_EQ(third->GetTimestepMax(0), 80.0);
  EXPECT_TRUE(texts().empty()) << ::testing::PrintToString(texts());
}

// The loaded solution's values are checked: one that is not finite, in any saved time, leaves the
// dataset unreadable.
TEST_F(TransportRunsTest, ANonFiniteConcentrationMakesTheLoadedDatasetUnreadable) {
  transportSimulation(2, 2, 1);
  mtSpecies() = speciesOf({{"tracer", true}});
  // The finite 7 is the control: the same file layout must load as readable, so only the value
  // itself can make the difference.
  const struct {
    float value;
    bool unreadable;
  } cases[] = {{7.0f, false}, {std::numeric_limits<float>::quiet_NaN(), true},
               {-std::numeric_limits<float>::infinity(), true}};
  for (const auto& c : cases) {
    std::string bytes;
    appendRecord(bytes, 10.0f, 2, 2, 1, {1, 2, 3, 4});
    // The bad value sits in the second saved time, so a check of the first time alone would miss
    // it.
    appendRecord(bytes, 20.0f, 2, 2, 1, {5, 6, c.value, 8});
    write("MT3D001.UCN", bytes);
    // Otherwise the super file of the previous case would stop this case's file from being
    // converted.
    std::filesystem::remove(path("model.dss"));
    ASSERT_TRUE(mtConvertUcnFiles(path("model")));
    ETreeItem* solution = mtReadTransportSolution(path("model.dss"), gridRoot(), SOLUTION_MT3DMS);
    ASSERT_NE(solution, nullptr);
    functionrec* tracer = fnGetSolutionFunctions(solution).at(0)->GetDataSet();
    // The dataset is still created with both its times; it is only flagged as unreadable.
    ASSERT_EQ(tracer->GetNumTimesteps(), 2);
    EXPECT_EQ(tracer->unreadable, c.unreadable) << c.value;
    // Each case starts without the solution of the one before.
    ptDeleteItem(solution, false);
  }
}

// A run that stopped while saving: a species without its file and one whose file ends inside its
// last saved time are told of by name; the complete times of the cut file are still read.
TEST_F(TransportRunsTest, AMissingOrTruncatedUcnFileIsToldOfAndItsCompleteTimesRead) {
  // Two layers, so one saved time takes two records and can be cut between or inside them.
  transportSimulation(2, 2, 2);
  mtSpecies() = speciesOf({{"tracer", true}, {"second", true}});
  std::string cut;
  for (float time : {10.0f, 20.0f})
    for (int layer : {1, 2}) appendRecord(cut, time, 2, 2, layer, std::vector<float>(4, time + layer));
  // Four records of 60 bytes make 240. Without the last 6, the second layer of time 20 lacks one
  // and a half values, while its first layer is complete.
  cut.resize(cut.size() - 6);
  write("MT3D001.UCN", cut);
  // False tells that something was wrong, not that nothing was converted: the super file is still
  // written for what could be read.
  EXPECT_FALSE(mtConvertUcnFiles(path("model")));
  EXPECT_EQ(texts(),
            (std::vector<std::string>{
                "The MT3DMS file " + path("MT3D001.UCN") + " is truncated: only its complete saved times were read.",
                "The MT3DMS file " + path("MT3D002.UCN") + " is missing: the run saved no concentrations of second."}));
  EXPECT_EQ(lines(path("model.dss")), std::vector<std::string>{"DATA \"model_tracer.dat\""});
  ETreeItem* solution = mtReadTransportSolution(path("model.dss"), gridRoot(), SOLUTION_MT3DMS);
  ASSERT_NE(solution, nullptr);
  const std::vector<ETreeItemFunc*> datasets = fnGetSolutionFunctions(solution);
  ASSERT_EQ(datasets.size(), 1u);
  EXPECT_EQ(datasets[0]->GetDataSet()->GetNumTimesteps(), 1) << "the time cut inside its second layer is dropped";

  // Cut inside its first record, the file holds no saved time at all.
  write("MT3D001.UCN", cut.substr(0, 40));
  std::filesystem::remove(path("model.dss"));
  // Cleared so that the first message below belongs to this conversion.
  ui.messages.clear();
  EXPECT_FALSE(mtConvertUcnFiles(path("model")));
  // When no species yields a dataset, no super file is written either.
  EXPECT_FALSE(std::filesystem::exists(path("model.dss")));
  ASSERT_FALSE(texts().empty());
  EXPECT_NE(texts()[0].find("MT3D001.UCN"), std::string::npos) << texts()[0];
}

TEST_F(TransportRunsTest, AUcnFileOfAnotherGridIsRefusedByName) {
  transportSimulation(2, 2, 1);
  mtSpecies() = speciesOf({{"tracer", true}});
  // The grid has 2 columns, 2 rows and 1 layer. Each case breaks one of them; the last shows that
  // layers count from 1, so 0 is refused too.
  const struct { int columns, rows, layer; } cases[] = {{3, 2, 1}, {2, 3, 1}, {2, 2, 2}, {2, 2, 0}};
  for (const auto& c : cases) {
    std::string bytes;
    // The number of values follows the case's own header, so the record is whole and only its
    // disagreement with the grid can refuse it.
    appendRecord(bytes, 1.0f, c.columns, c.rows, c.layer,
                 std::vector<float>(static_cast<std::size_t>(c.columns * c.rows), 1.0f));
    write("MT3D001.UCN", bytes);
    ui.messages.clear();
    EXPECT_FALSE(mtConvertUcnFiles(path("model")));
    EXPECT_FALSE(std::filesystem::exists(path("model.dss")));
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_NE(texts()[0].find("MT3D001.UCN"), std::string::npos) << texts()[0];
  }
  // The UCN file of the last case is still there and still wrong. The call succeeds because an
  // existing super file ends the conversion before that file matters.
  write("model.dss", "DATA \"x.dat\"\n");
  EXPECT_TRUE(mtConvertUcnFiles(path("model"))) << "a run that wrote its .dss is read as it is";
}

TEST_F(TransportRunsTest, ConsoleLinesEndStepAndAnswerTheRun) {
  // The run lasts 200 units of time, so an elapsed time of 100 stands for 50 percent.
  const MtRunMonitor monitor(200.0);
  // A line advances the progress only past the present position: 50 percent moves it on from 49
  // but not from 50. A line cut before its time, or with a time of nan, does not advance it, while
  // 1e300 still does at 99. The words of success are found in capitals or small letters.
  const struct {
    const char* line;
    int position;
    bool success, prompt, advance;
  } cases[] = {
      {" Program completed.   Total CPU time:  0.1 seconds", 0, true, false, false},
      {"xx TERMINATED SUCCESSFULLY xx", 0, true, false, false},
      {"run terminated successfully", 0, true, false, false},
      {"STOP. Specified Name file does not exist", 0, false, false, false},
      {"Fortran Pause - Enter command", 0, false, true, false},
      {"Press ENTER to continue", 0, false, true, false},
      {" Transport Step:    1   Step Size:  10.0 Total Elapsed Time:  100.0", 0, false, false, true},
      {" Transport Step:    1   Step Size:  10.0 Total Elapsed Time:  100.0", 49, false, false, true},
      {" Transport Step:    1   Step Size:  10.0 Total Elapsed Time:  100.0", 50, false, false, false},
      {" Transport Step:    1   Step Size:  10.0 Total Elapsed", 0, false, false, false},
      {" Transport Step:    1   Step Size:  10.0 Total Elapsed Time:  nan", 0, false, false, false},
      {" Transport Step:    1   Step Size:  10.0 Total Elapsed Time:  1e300", 99, false, false, true},
  };
  for (const auto& c : cases) {
    const mtrunline line = monitor.OnOutputLine(c.line, c.position);
    EXPECT_EQ(line.success, c.success) << c.line;
    EXPECT_EQ(line.answerPrompt, c.prompt) << c.line;
    EXPECT_EQ(line.advance, c.advance) << c.line << " at " << c.position;
  }
  // Three results: 1 for converged, 0 for not converged and -1 for a line that says nothing about
  // it.
  EXPECT_EQ(MtRunMonitor::ConvergenceOf("solution success"), 1);
  EXPECT_EQ(MtRunMonitor::ConvergenceOf("FAILED TO CONVERGE"), 0);
  // The word converging alone is no success here, since the line says the run stopped without it.
  EXPECT_EQ(MtRunMonitor::ConvergenceOf("stopped without converging"), 0);
  EXPECT_EQ(MtRunMonitor::ConvergenceOf("plain"), -1);
  // This is the prefix that a Fortran run-time library puts before its error messages.
  EXPECT_TRUE(MtRunMonitor::IsCrashLine("forrtl: severe (29)"));
  EXPECT_FALSE(MtRunMonitor::IsCrashLine("a note"));
}

}  // namespace

// Read Solution... without a file opens on the super files of the simulation's transport model.
TEST_F(TransportRunsTest, ReadSolutionOpensOnTheTransportModelsSuperFiles) {
  // The simulation's flavour alone decides the filter and the default extension of the dialog.
  const struct {
    int flavour;
    const char* filter;
    const char* extension;
  } cases[] = {{kMt3dms, "MT3D Super File (*.mts)|*.mts|All Files (*.*)|*.*|", "*.mts"},
               {kRt3d, "RT3D Super File (*.rts)|*.rts|All Files (*.*)|*.*|", "*.rts"},
               {kSeam3d, "SEAM3D Super File (*.viz)|*.viz|All Files (*.*)|*.*|", "*.viz"}};
  for (const auto& c : cases) {
    mtSimulation().flavour = c.flavour;
    RecordingFileNameAsker chooser;
    setFileNameAsker(&chooser);
    // An empty path makes the call ask for a file. The recording asker keeps what it was asked.
    mtReadSolution("");
    // The asker is a local of this pass, so the global pointer to it is cleared before it goes out
    // of scope.
    setFileNameAsker(nullptr);
    EXPECT_EQ(chooser.asked.filter, c.filter);
    EXPECT_EQ(chooser.asked.filterIndex, 0) << c.extension;
    EXPECT_EQ(chooser.asked.defaultExtension, c.extension);
  }
}

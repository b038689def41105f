// Reading a run's solution: the folder and its deferred datasets, the guessed files, the reference
// time of the super file, and result super files with their realisations.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <limits>

#include "SolutionFixture.h"
#include "CcfFileWriter.h"
#include "core/project/ProjectState.h"
#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/RefTime.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayOptions.h"
#include "models/modflow/HeadFileReader.h"
#include "models/modflow/solution/ResultSuperFile.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/modflow/simulation/SimulationLifecycle.h"
#include "support/RecordingFileNameAsker.h"

namespace {

// Writes small head, budget, super and result files into the test's folder, reads them, and checks
// the tree, the 3D grid's datasets, the messages and the project flags that result. Many reads go
// through mfReadSolution with the path of a super file that need not exist, as the outputs beside
// it are found by its name; result files also go straight to mfReadResultSuperFile. The cases of a
// loop share the folder, the grid and the message list, so they clear or rewrite what would carry
// over. Hooks set by a test must be taken out again before it ends.
class SolutionReaderTest : public SolutionFixture {
 protected:
  void SetUp() override {
    SolutionFixture::SetUp();
    build3D(3, 2, 2);  // 2 rows, 3 columns, 2 layers
  }
  // Looks at direct children only. A null folder gives null, items that are not datasets are
  // passed over, and the first dataset of the name wins.
  static functionrec* dataSetIn(const ETreeItem* folder, const std::string& name) {
    for (ETreeItem* c = folder ? ptGetFirstChildItem(folder) : nullptr; c; c = ptGetNextSiblingItem(c))
      if (auto* node = dynamic_cast<ETreeItemFunc*>(c); node && node->GetDataSet()->GetName() == name)
        return node->GetDataSet();
    return nullptr;
  }
  // One REFTIME card per year, in use.
  void writeSuperFile(const std::string& name, const std::vector<int>& years) const {
    // Opening for writing empties the file, so a test can call this again with other years. The
    // cards follow each other in the order given.
    std::FILE* file = std::fopen(path(name).c_str(), "w");
    std::fputs("MF2KSUP\n", file);
    for (int year : years) {
      reftimerec reference;
      reference.year = year;
      fnWriteRefTimeCard(file, reference);
    }
    std::fclose(file);
  }
};

TEST_F(SolutionReaderTest, ALoneHeadFileGivesAFolderWithDeferredHeads) {
  // The steps are written out of order, so the sorted times 1 to 3 below can only come from the
  // loading.
  writeHeads("site.hed", {3.0f, 1.0f, 2.0f}, 2, 3, 2);
  mfReadSolution(path("site.mfs"));
  mfReadSolution(path("site.mfs"));  // the second read replaces the first
  ASSERT_EQ(solutions().size(), 1u);
  ETreeItem* folder = solutions()[0];
  EXPECT_EQ(ptGetItemText(folder), "site (MODFLOW)");
  functionrec* heads = dataSetIn(folder, "Head");
  ASSERT_NE(heads, nullptr);
  EXPECT_EQ(ge3DGrid().scalarData.GetActive(false), heads);
  // These checks come before anything asks for steps or values, because that loads the dataset and
  // changes its file path.
  EXPECT_EQ(heads->loadMode, LOAD_SOLUTION_BACKED);
  EXPECT_EQ(heads->dataCode, MF_ARRAY_HEAD);
  EXPECT_EQ(heads->GetFilePath(), path("site.hed"));
  // First use loads it: three steps sorted by time, the head file untouched.
  ASSERT_EQ(heads->GetNumTimesteps(), 3);
  EXPECT_EQ(heads->GetTime(0), 1.0);
  EXPECT_EQ(heads->GetTime(2), 3.0);
  EXPECT_NE(heads->GetFilePath(), path("site.hed"));
  // Three steps of two layers, each a 44-byte header and six 4-byte heads: 3 * 2 * 68 = 408 bytes,
  // as written.
  EXPECT_EQ(std::filesystem::file_size(path("site.hed")), 3u * 2u * (44u + 24u));
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(heads->GetScalarValues(0, values, active));
  EXPECT_EQ(values[0], 1.0f);
}

// The observation code gives mean, mean absolute and root mean square residuals of heads, flows
// and weighted residuals, then their sum of squares; the solution keeps each group root mean
// square first. Without the run's "._os" file nothing is asked for.
TEST_F(SolutionReaderTest, TheHeadsObservationStatisticsLandInTheirFieldsWhenTheRunComputedObservations) {
  // Static, so the lambda can write to it without capturing it.
  static std::string asked;
  mfSetHeadObservationStatistics([](const std::string& headPath, functionrec&, double statistics[10]) {
    asked = headPath;
    // The values 1 to 10 tell the slots apart when they turn up in the solution's fields.
    for (int n = 0; n < 10; ++n) statistics[n] = n + 1.0;
    return true;
  });
  // The case without observations has to run first: the "._os" file written by the other one stays
  // in the folder.
  for (const bool computed : {false, true}) {
    SCOPED_TRACE(computed ? "observations computed" : "no observations");
    asked.clear();
    writeHeads("site.hed", {1.0f}, 2, 3, 2);
    if (computed) std::ofstream(path("site._os")) << "results\n";
    mfReadSolution(path("site.mfs"));
    ASSERT_EQ(solutions().size(), 1u);
    ETreeItem* folder = solutions()[0];
    functionrec* heads = dataSetIn(folder, "Head");
    ASSERT_NE(heads, nullptr);
    // Asking for the steps loads the deferred heads, so the statistics are checked after the load.
    ASSERT_EQ(heads->GetNumTimesteps(), 1);
    const solutionrec* solution = fnGetSolutionRecord(folder);
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(asked, computed ? path("site.hed") : "");
    const std::vector<double> fields = {solution->rmsHead,     solution->meanHead,     solution->meanAbsHead,
                                        solution->rmsFlow,     solution->meanFlow,     solution->meanAbsFlow,
                                        solution->rmsWeighted, solution->meanWeighted, solution->meanAbsWeighted,
                                        solution->sswr};
    // In the first group, slots 0, 1 and 2 hold mean, mean absolute and root mean square, here 1,
    // 2 and 3, so the fields listed above read 3, 1, 2. The sum of squares, 10, comes from the
    // last slot.
    const std::vector<double> stored = {3, 1, 2, 6, 4, 5, 9, 7, 8, 10};
    EXPECT_EQ(fields, computed ? stored : std::vector<double>(10, 0.0));
  }
  mfSetHeadObservationStatistics(nullptr);
}

TEST_F(SolutionReaderTest, ARunsSolutionWarnsOfItsFirstDatasetWithValuesThatAreNotFinite) {
  const struct {
    bool lastHeadNotANumber;
    std::size_t warnings;
  } cases[] = {{false, 0}, {true, 1}};
  for (const auto& c : cases) {
    ui.messages.clear();
    writeHeads("site.hed", {1.0f, 2.0f}, 2, 3, 2);
    if (c.lastHeadNotANumber) {
      // Opening for both reading and writing keeps the file's bytes; writing alone would empty it.
      std::fstream file(path("site.hed"), std::ios::in | std::ios::out | std::ios::binary);
      // The last four bytes are the last cell of the second layer in the second step, so the
      // warning appears only if the check gets as far as the final value.
      file.seekp(-4, std::ios::end);
      const float notANumber = std::numeric_limits<float>::quiet_NaN();
      file.write(reinterpret_cast<const char*>(&notANumber), 4);
    }
    mfReadRunSolution(path("site.mfs"));
    ASSERT_EQ(ui.messages.size(), c.warnings) << c.lastHeadNotANumber;
    if (c.warnings) {
      EXPECT_EQ(ui.messages[0].text.rfind("The data set \"Head\" in solution \"site (MODFLOW)\" contains invalid data.", 0),
                0u);
    }
  }
}

TEST_F(SolutionReaderTest, AMissingCcfFileFallsBackToTheUnitName) {
  writeHeads("site.hed", {1.0f}, 2, 3, 2);
  CcfFileWriter w(false, false);
  w.Full(1, 1, "FLOW RIGHT FACE ", 3, 2, 2, std::vector<float>(12, 1.0f));
  w.Save(path("site40.ccf"));
  // An empty budget file has to count as missing, or the flows in "site40.ccf" would not be looked
  // for.
  write(path("site.ccf"), "");  // created by the run, never written
  mfReadSolution(path("site.mfs"));
  ASSERT_NE(currentCcf(), nullptr);
  EXPECT_EQ(currentCcf()->filePath, path("site40.ccf"));
  EXPECT_EQ(childNames(solutions()[0]), (std::vector<std::string>{"Head", "CCF"}));
}

TEST_F(SolutionReaderTest, TheSuperFilesReferenceTimeDatesTheSolution) {
  struct {
    std::vector<int> years;
    bool dated;
  } cases[] = {{{1900}, false}, {{2001}, true}, {{2001, 1900}, false}, {{1900, 2001}, true}};
  // The last card decides: 2001 then 1900 leaves the solution undated, the other way round dates
  // it. The year 1900 counts as no reference time.
  for (const auto& [years, dated] : cases) {
    const int year = years.back();
    writeHeads("site.hed", {1.0f, 2.0f}, 2, 3, 2);
    writeSuperFile("site.mfs", years);
    mfReadSolution(path("site.mfs"));
    functionrec* heads = dataSetIn(solutions()[0], "Head");
    ASSERT_NE(heads, nullptr);
    // Asked twice, before and after the step count loads the heads, since the loading must not
    // lose or add a date.
    EXPECT_EQ(heads->GetRefTime() != DATASET_NONE, dated) << year;
    EXPECT_EQ(heads->GetNumTimesteps(), 2);
    EXPECT_EQ(heads->GetRefTime() != DATASET_NONE, dated) << year;
  }
}

TEST_F(SolutionReaderTest, ResultFilesGatherRealisationsInOneFolder) {
  for (const char* run : {"run001", "run002", "run003"}) {
    writeHeads(std::string(run) + ".hed", {1.0f}, 2, 3, 2);
    write(path(std::string(run) + ".mfr"), std::string("KVX RESULT FILE\nXHED ") + run + ".hed\n");
  }
  write(path("run.out"), "listing\n");
  // The second entry names a folder that the test does not make; run002 is still expected, taken
  // from beside "run.mfr" by its file name.
  write(path("run.mfr"),
        "KVX RESULT FILE\nRSL run001.mfr\nRSL \"" + path("elsewhere/run002.mfr") + "\"\nRSL run003.mfr\nMFO run.out\n");
  EXPECT_TRUE(mfReadResultSuperFile(0, path("run.mfr"), nullptr, nullptr));
  EXPECT_TRUE(mfReadResultSuperFile(0, path("run.mfr"), nullptr, nullptr));  // emptied first
  ETreeItem* root = ptGetModuleRoot(MK_GRID3D);
  ETreeItem* sto = ptFindDescendantByName(root, "run (MODFLOW)(STO)");
  ASSERT_NE(sto, nullptr);
  EXPECT_EQ(childNames(sto), (std::vector<std::string>{"run001 (MODFLOW)", "run002 (MODFLOW)", "run003 (MODFLOW)",
                                                       "run.out"}));
  // One flag per realisation in file order: the 0 leaves out run002, while the listing is kept.
  const std::vector<unsigned char> selection = {1, 0, 1};
  EXPECT_TRUE(mfReadResultSuperFile(0, path("run.mfr"), nullptr, &selection));
  // The folder found before this read is still in use here, so reading again has to empty it and
  // not replace it.
  EXPECT_EQ(childNames(sto), (std::vector<std::string>{"run001 (MODFLOW)", "run003 (MODFLOW)", "run.out"}));
}

// The SIM line names the material set the run used by its tree path, whose names hold blanks.
TEST_F(SolutionReaderTest, TheSimLineGivesTheSolutionTheMaterialSetsPath) {
  ASSERT_TRUE(mfNewSimulation());
  auto folderNamed = [](ETreeItem* parent, const char* name) {
    auto folder = std::make_unique<ETreeItemFolder>(0);
    folder->SetItemName(name);
    return ptInsertItem(parent, std::move(folder), false, nullptr);
  };
  ETreeItem* set = folderNamed(folderNamed(ptGetModuleRoot(MK_GRID3D), "Material Sets"), "Set 1");
  const std::string setPath = ptGetItemNamePath(set);
  writeHeads("site.hed", {1.0f}, 2, 3, 2);
  // A path is taken with or without quotes, and set first or root first; the trailing blank and
  // carriage return are dropped. Without a SIM line the path stays empty.
  const struct {
    std::string sim;
    std::string path;
  } cases[] = {
      {"SIM " + setPath + "\n", setPath},
      {"SIM Set 1\\Material Sets\\3D Grid Data \r\n", setPath},  // from the set up: turned round
      {"SIM \"" + setPath + "\"\n", setPath},
      {"", ""},
  };
  for (const auto& c : cases) {
    write(path("site.mfr"), "KVX RESULT FILE\nHED site.hed\n" + c.sim);
    ASSERT_TRUE(mfReadResultSuperFile(0, path("site.mfr"), nullptr, nullptr)) << c.sim;
    const std::vector<ETreeItem*> read = solutions();
    ASSERT_EQ(read.size(), 1u) << c.sim;
    const auto* solution = dynamic_cast<const ETreeItemSolution*>(read[0]);
    ASSERT_NE(solution, nullptr);
    EXPECT_EQ(solution->materialPath, c.path) << c.sim;
    if (!c.path.empty()) {
      EXPECT_EQ(ptFindItemByPath(nullptr, solution->materialPath), set) << c.sim;
    }
  }
  mfDeleteSimulation(true);
}

TEST_F(SolutionReaderTest, BrokenResultFilesFailAndKeepWhatWasAdded) {
  writeHeads("run001.hed", {1.0f}, 2, 3, 2);
  write(path("run001.mfr"), "KVX RESULT FILE\nHED run001.hed\nGAGE\ng1.txt\n");
  struct {
    const char* text;
    bool read;
  } cases[] = {
      {"KVX RESULT FILE\nRSL run001.mfr\nRSL loop.mfr\n", false},  // names itself
      {"not a result file\n", false},
      {"KVX RESULT FILE\nHED\n", false},
      {"KVX RESULT FILE\nBOGUS x\n", false},
      {"KVX RESULT FILE\nMFO gone.out\nHED gone.hed\n", true},
      {"KVX RESULT FILE\nMFO run001.hed\n", true},  // a listing before any realisation: under the root
  };
  for (const auto& c : cases) {
    // Each case goes under the name "loop.mfr", which is what makes the first one refer to itself.
    write(path("loop.mfr"), c.text);
    // Missing outputs do not fail a read, as the fifth case shows; a wrong header, a keyword
    // without its file or an unknown keyword does.
    EXPECT_EQ(mfReadResultSuperFile(0, path("loop.mfr"), nullptr, nullptr), c.read) << c.text;
  }
  // The realisation read before the loop stays, with its gage folder.
  ETreeItem* sto = ptFindDescendantByName(ptGetModuleRoot(MK_GRID3D), "run (MODFLOW)(STO)");
  // The folder's name comes from run001 with its number taken off, not from "loop.mfr".
  ASSERT_NE(sto, nullptr);
  EXPECT_EQ(childNames(sto), (std::vector<std::string>{"run001 (MODFLOW)"}));
  EXPECT_EQ(childNames(ptGetFirstChildItem(sto)), (std::vector<std::string>{"Gage Files", "Head"}));
  EXPECT_NE(ptFindDescendantOfKindNamed(ptGetModuleRoot(MK_GRID3D), TI_TXTFILE, "run001.hed", true), nullptr);
}

// With the realisations offered for choice, a list that does not read ends the command with its error.
TEST_F(SolutionReaderTest, AnUnreadableRealisationListEndsTheReadWithItsError) {
  int offered = 0;
  // The chooser holds a reference to the local counter, so it must be removed before the test
  // returns.
  mfSetStochasticSolutionChooser([&offered](int, const std::vector<std::string>&, const std::vector<int>&,
                                            const std::string&) { ++offered; });
  writeHeads("run001.hed", {1.0f}, 2, 3, 2);
  write(path("run001.mfr"), "KVX RESULT FILE\nHED run001.hed\n");
  struct {
    const char* name;
    const char* results;
    bool read;
  } cases[] = {
      {"complete", "KVX STOCHASTIC RESULTS\nNUMSIMS 1\nElapsed\nRUN\nRun0 converged 1.0\n", true},
      {"fewer realisations than counted",
       "KVX STOCHASTIC RESULTS\nNUMSIMS 2\nElapsed\nRUN\nRun0 converged 1.0\n", false},
      {"no results header", "something else\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    write(path("run.mfr"), "KVX RESULT FILE\nRSL run001.mfr\nMFO run.mfo\n");
    write(path("run.mfo"), c.results);
    ui.messages.clear();
    offered = 0;
    // "run.mfs" is never written here: the result file of the same base name is what gets read.
    mfReadSolution(path("run.mfs"));
    EXPECT_EQ(offered, c.read ? 1 : 0);
    // Both sides are truth values, so this also demands that the error is absent after a good
    // read. The test for an empty list comes first because back() needs an element.
    EXPECT_EQ(!ui.messages.empty() && ui.messages.back().text == "Error Reading MODFLOW stochastic results.", !c.read);
  }
  mfSetStochasticSolutionChooser({});
}

int gridRefreshes = 0;
void countGridRefreshes(bool, int moduleKind) { gridRefreshes += moduleKind == MK_GRID3D ? 1 : 0; }

// The realisations chosen in the offered list reach the 3D grid's display as a single solution does.
TEST_F(SolutionReaderTest, ChosenRealisationsRefreshTheGridsActiveDataset) {
  const DataSetItemServices before = fnGetDataSetItemServices();
  // A copy with one follower added keeps the existing ones at work; the saved services are put
  // back at the end.
  DataSetItemServices counting = before;
  counting.followActive.push_back(countGridRefreshes);
  fnSetDataSetItemServices(counting);
  mfSetStochasticSolutionChooser([](int model, const std::vector<std::string>& files, const std::vector<int>&,
                                    const std::string& path) {
    // Picks all the files offered, one flag of 1 per file, and reads them at once, inside the call
    // to mfReadSolution.
    mfReadResultSolutions(model, std::vector<unsigned char>(files.size(), 1), path);
  });
  writeHeads("run001.hed", {1.0f}, 2, 3, 2);
  write(path("run001.mfr"), "KVX RESULT FILE\nHED run001.hed\n");
  write(path("run.mfr"), "KVX RESULT FILE\nRSL run001.mfr\nMFO run.mfo\n");
  write(path("run.mfo"), "KVX STOCHASTIC RESULTS\nNUMSIMS 1\nElapsed\nRUN\nRun0 converged 1.0\n");
  gridRefreshes = 0;
  mfReadSolution(path("run.mfs"));
  EXPECT_NE(ptFindDescendantByName(ptGetModuleRoot(MK_GRID3D), "run001 (MODFLOW)"), nullptr);
  EXPECT_GE(gridRefreshes, 1);
  mfSetStochasticSolutionChooser({});
  fnSetDataSetItemServices(before);
}

TEST_F(SolutionReaderTest, DamagedHeadAndResultFilesLeaveNothingHalfMade) {
  EDataSetNodePool pool;
  // A healthy dataset stands in the list beforehand. As long as it is the only entry after a read,
  // the failed read has left nothing behind.
  functionrec* other = fnNewFunction(ge3DGrid().scalarData, pool.Make(false), ge3DGrid().treeItem);
  writeHeads("site.hed", {1.0f, 2.0f}, 2, 3, 2);
  std::ifstream in(path("site.hed"), std::ios::binary);
  const std::vector<char> original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Writes the bytes to a file, reads it, and deletes a dataset that comes back, so the list is
  // the same before each call. The caller opens and closes the file.
  auto readHeads = [&](const std::vector<char>& bytes) {
    std::ofstream(path("bad.hed"), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::FILE* file = std::fopen(path("bad.hed").c_str(), "rb");
    functionrec* read = mfReadModflowScalarFile(file, path("bad.hed"), ge3DGrid().treeItem, DATASET_NONE, -1, nullptr);
    std::fclose(file);
    // A read either gives a whole dataset or none at all.
    if (read) {
      EXPECT_GE(read->GetNumTimesteps(), 1);
      fnDeleteFunction(ge3DGrid().scalarData, &read);
    }
    EXPECT_EQ(ge3DGrid().scalarData.head(), other);
    EXPECT_EQ(ge3DGrid().scalarData.head()->next.get(), nullptr) << bytes.size();
  };
  // Damages one 4-byte word at a time in a fresh copy. Two steps of two 68-byte layers make 272
  // bytes, so 68 reads hit the headers as well as the heads.
  for (std::size_t at = 0; at + 4 <= original.size(); at += 4) {
    std::vector<char> bytes = original;
    std::memcpy(bytes.data() + at, "\xff\xff\xff\x7f", 4);
    SCOPED_TRACE(at);
    readHeads(bytes);
  }
  // Cuts at 0, 5, 10 and so on up to 270 fall inside words as well as between them; the first
  // leaves an empty file.
  for (std::size_t keep = 0; keep < original.size(); keep += 5) readHeads({original.begin(), original.begin() + keep});

  // Result files cut short at every byte read what they can and never crash.
  const std::string result = "KVX RESULT FILE\nHED site.hed\nGAGE\ng.txt\nENDG\nSIM a b\nRSL site.mfr\n";
  for (std::size_t keep = 0; keep <= result.size(); ++keep) {
    write(path("cut.mfr"), result.substr(0, keep));
    mfReadResultSuperFile(0, path("cut.mfr"), nullptr, nullptr);
  }
  EXPECT_EQ(ge3DGrid().scalarData.head(), other);
}

TEST_F(SolutionReaderTest, AHeadFileCutInsideAStepSaysSoAndKeepsTheCompleteSteps) {
  writeHeads("site.hed", {1.0f, 2.0f}, 2, 3, 2);
  std::ifstream in(path("site.hed"), std::ios::binary);
  const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Two steps of two layers are four blocks of equal size: 272 / 4 = 68 bytes.
  const std::size_t layerBytes = whole.size() / 4;
  // Keeping 68 or 69 bytes leaves no complete step, hence no dataset. Keeping 204 leaves step one
  // whole and step two with its first layer, hence one step. In all three the last step ends after
  // layer 1.
  const struct {
    std::size_t keep;
    int steps;  // 0: no dataset
  } cases[] = {{layerBytes, 0}, {layerBytes + 1, 0}, {3 * layerBytes, 1}};
  for (const auto& c : cases) {
    ui.messages.clear();
    write(path("cut.hed"), whole.substr(0, c.keep));
    std::FILE* file = std::fopen(path("cut.hed").c_str(), "rb");
    functionrec* read = mfReadModflowScalarFile(file, path("cut.hed"), ge3DGrid().treeItem, DATASET_NONE, -1, nullptr);
    std::fclose(file);
    ASSERT_EQ(ui.messages.size(), 1u) << c.keep;
    EXPECT_EQ(ui.messages[0].text, "The MODFLOW file " + path("cut.hed") +
                                       " is truncated: its last time step ends after layer 1 of 2. Only the complete "
                                       "time steps were read.");
    EXPECT_EQ(read ? read->GetNumTimesteps() : 0, c.steps) << c.keep;
    EXPECT_EQ(ge3DGrid().scalarData.count(), c.steps > 0 ? 1 : 0) << c.keep;
    if (read) fnDeleteFunction(ge3DGrid().scalarData, &read);
  }
  // The head file of a two-layer model of 10 x 10 cells, cut after its first layer.
  daDelete3DGridData(0);
  // The grid has to be made anew in the file's size, so that the missing layer is the reason for
  // the failure and not a different cell count.
  build3D(10, 10, 2);
  ui.messages.clear();
  std::FILE* file = std::fopen((std::string(ZELT_TEST_DATA) + "/bad-inputs/head-one-of-two-layers.hed").c_str(), "rb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(mfReadModflowScalarFile(file, "head-one-of-two-layers.hed", ge3DGrid().treeItem, DATASET_NONE, -1, nullptr),
            nullptr);
  std::fclose(file);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("is truncated"), std::string::npos);
  EXPECT_EQ(ge3DGrid().scalarData.count(), 0);
}

TEST_F(SolutionReaderTest, AStoredSolutionNameRebuildsItsFileSet) {
  const std::string dir = folder.string() + "/";
  mfsolutionfiles files;
  mfBuildSolutionFileSet(dir, "site.mfs", files);
  EXPECT_EQ(files.presence, (std::vector<unsigned char>{0, 0, 0, 0}));  // no head file: nothing
  EXPECT_EQ(files.fullPaths[0], dir + "site.hed");
  // With no budget file on disk the name is put together from the whole super file name; once
  // "site40.ccf" exists, that file takes the slot.
  EXPECT_EQ(files.fileNames[2], "site.mfs40.ccf");
  writeHeads("site.hed", {1.0f}, 2, 3, 2);
  write(path("site40.ccf"), "flows");
  write(path("site._sar1"), "arrays");
  // The same object is filled again, so the earlier result must not show through. Slot 0 is the
  // heads, slot 2 the budget, slot 3 the sensitivity arrays.
  mfBuildSolutionFileSet(dir, "site.mfs", files);
  EXPECT_EQ(files.presence, (std::vector<unsigned char>{1, 0, 1, 1}));
  EXPECT_EQ(files.fullPaths[2], dir + "site40.ccf");
}

// Sensitivity arrays alone make a solution: their folder stays while it holds arrays, and a file
// that gives none leaves neither folder behind.
TEST_F(SolutionReaderTest, ASensitivityFileAloneKeepsItsFoldersOnlyWhenItGivesArrays) {
  writeHeads("site._sar1", {1.0f}, 2, 3, 2);
  mfReadSolution(path("site.mfs"));
  ASSERT_EQ(solutions().size(), 1u);
  EXPECT_EQ(childNames(solutions()[0]), (std::vector<std::string>{"Sensitivity"}));
  const ETreeItem* arrays = ptGetFirstChildItem(solutions()[0]);
  EXPECT_FALSE(childNames(arrays).empty());

  // Plain text gives no arrays. The read still removes the earlier solution, so the pointer to its
  // folder must not be used from here on.
  write(path("site._sar1"), "arrays");
  mfReadSolution(path("site.mfs"));
  EXPECT_TRUE(solutions().empty());
}

// Choosing the super file from the menu changes the project, even when it has no solution; a path
// handed over by a run dialog, or a cancelled choice, does not.
TEST_F(SolutionReaderTest, OnlyASuperFileChosenFromTheMenuMarksTheProjectModified) {
  const struct {
    const char* what;
    std::string superFile;
    bool confirm, marked;
  } cases[] = {
      {"chosen from the menu", "", true, true},
      {"menu choice cancelled", "", false, false},
      {"given by a run dialog", path("site.mfs"), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setProjectModifiedFlags(PM_ALL, 0);
    // Stands in for the file dialog and either confirms or cancels. It is a local, so it is unset
    // right after the read.
    RecordingFileNameAsker chooser(c.confirm);
    setFileNameAsker(&chooser);
    mfReadSolution(c.superFile);
    setFileNameAsker(nullptr);
    EXPECT_EQ(testProjectModifiedFlags(PM_DATA) != 0, c.marked);
    // The folder holds no outputs, so the mark comes from the choice itself and not from a
    // solution.
    EXPECT_TRUE(solutions().empty());
  }
}

// The run's text outputs come first in the folder, then the drawdowns and the heads; the heads are
// read last, so they are the grid's active dataset and switch its contours on. Gage files sit in
// their own folder, which a result set with gages gets even when none of them is there.
TEST_F(SolutionReaderTest, TheRunsOutputsFillTheFolderInTheirOrder) {
  writeHeads("site.hed", {1.0f}, 2, 3, 2);
  writeHeads("site.drw", {1.0f}, 2, 3, 2);
  write(path("site.glo"), "global");
  write(path("site.out"), "listing");
  // Contours are off and of the other kind beforehand, so the checks after the read show that it
  // set both.
  gd3DGridDisp.gridContours.SetOn(0);
  gd3DGridDisp.contourType = kGridContours;
  mfReadSolution(path("site.mfs"));
  ASSERT_EQ(solutions().size(), 1u);
  EXPECT_EQ(childNames(solutions()[0]), (std::vector<std::string>{"site.glo", "site.out", "DrawDown", "Head"}));
  EXPECT_EQ(ge3DGrid().scalarData.GetActive(false), dataSetIn(solutions()[0], "Head"));
  EXPECT_EQ(dataSetIn(solutions()[0], "DrawDown")->dataCode, MF_ARRAY_DRAWDOWN);
  EXPECT_TRUE(gd3DGridDisp.gridContours.IsOn());
  EXPECT_EQ(gd3DGridDisp.contourType, kLayerContours);

  mfsolutionfiles files;
  mfBuildSolutionFileSet(folder.string() + "/", "site.mfs", files);
  // The gage is added as "well.txt" but only "well.gag" is there, and that one is shown;
  // "gone.txt" has neither and gives no item.
  write(path("well.gag"), "gage");
  files.AddGage(path("well.txt"));
  files.AddGage(path("gone.txt"));
  mfReadSolutionFiles(files, true, nullptr, nullptr);
  ASSERT_EQ(solutions().size(), 1u) << "the second read replaces the first";
  EXPECT_EQ(childNames(solutions()[0]),
            (std::vector<std::string>{"site.glo", "site.out", "Gage Files", "DrawDown", "Head"}));
  const ETreeItem* gages = ptGetFirstChildItem(solutions()[0]);
  while (gages && ptGetItemText(gages) != "Gage Files") gages = ptGetNextSiblingItem(gages);
  EXPECT_EQ(childNames(gages), (std::vector<std::string>{"well.gag"}));
  gd3DGridDisp.gridContours.SetOn(0);
}

}  // namespace

// The follower hears of a solution that was read, not of a super file without outputs, nor of a
// project restoring its solutions.
TEST_F(SolutionReaderTest, TheFollowerIsToldOfEverySolutionRead) {
  int told = 0;
  mfSetSolutionReadFollower([&told] { ++told; });
  mfReadSolution(path("site.mfs"));
  EXPECT_EQ(told, 0) << "no outputs beside the super file";
  writeHeads("site.hed", {1.0f}, 2, 3, 2);
  mfReadSolution(path("site.mfs"));
  EXPECT_EQ(told, 1) << "the heads were read";
  mfsolutionfiles files;
  mfBuildSolutionFileSet(folder.string() + "/", "site.mfs", files);
  // Goes through the file set a project keeps, which does not count as a new read, so the total
  // stays 1.
  mfReadSolutionFiles(files, true, nullptr, nullptr);
  EXPECT_EQ(told, 1) << "a stored solution is no new one";
  writeHeads("run001.hed", {1.0f}, 2, 3, 2);
  write(path("run.mfr"), "KVX RESULT FILE\nHED run001.hed\n");
  mfReadSolution(path("run.mfs"));
  EXPECT_EQ(told, 2) << "the realisations of a result super file";
  mfSetSolutionReadFollower(nullptr);
}

// Read Solution... without a file opens on the MODFLOW super files, the first of its types.
TEST_F(SolutionReaderTest, ReadSolutionOpensOnTheModflowSuperFiles) {
  RecordingFileNameAsker chooser;
  setFileNameAsker(&chooser);
  // An empty path is what makes the reader ask for a file; the asker keeps the filter, index and
  // extension it was given.
  mfReadSolution("");
  setFileNameAsker(nullptr);
  EXPECT_EQ(chooser.asked.filter, "MODFLOW Super File (*.mfs)|*.mfs|All files (*.*)|*.*|");
  EXPECT_EQ(chooser.asked.filterIndex, 0);
  EXPECT_EQ(chooser.asked.defaultExtension, "*.mfs");
}

// The FIELDGEN input files, whole runs with the test's own generator, the realisation names and
// FIELDGEN's crash lines.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "data/DataSet.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/FolderItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridFixture.h"
#include "platform/ChildProcess.h"
#include "support/DataSetValues.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterModule.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/kriging/GaussOptions.h"
#include "geom/scatter/kriging/GaussRun.h"

namespace {

// Gives each test a grid, a run folder of its own, options with one variogram structure and a 2D
// set outside the scatter module. `runGenerator` is handed to `Run` as the step that starts the
// outside program, so the tests decide how that step ends.
class GaussFilesTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    // The process id keeps test programs that run at the same time out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("zelt-gauss-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Joining with an empty name adds the closing separator, which the path needs because file
    // names are appended to it as plain text.
    options.workPath = (folder / "").string();
    options.name = "my_run";
    auto s = std::make_unique<EVariogramStructure>();
    s->modelType = KR_EXPONENTIAL, s->nugget = 0.5, s->contribution = 2, s->range = 30, s->azimuth = 45;
    options.kriging.structures.push_back(std::move(s));
  }
  void TearDown() override {
    vrFreeVertexList(set.points);
    std::filesystem::remove_all(folder);
    GridFixture::TearDown();
  }
  // Opened as binary so that line ends are compared as written. A file that does not exist reads
  // as an empty string.
  std::string read(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void addPoint(double x, double y, float value) {
    vertexrec* v = nullptr;
    vrAddVertex(set.points, v, true);
    v->x = x, v->y = y, v->scalarValue = value;
  }

  // Runs the test's generator in the run's folder, as the run dialog does.
  bool runGenerator() const {
    ChildStart start{{FAKE_FIELDGEN}, options.workPath, true};
    int code = -1;
    std::string error;
    // Success takes both a program that started and an exit code of 0. The code begins at -1, so
    // it cannot pass for success unless it was set.
    return StartProgram(start, true, &code, error) && code == 0;
  }
  // The datasets of the folder item, by name.
  static std::vector<functionrec*> folderDataSets(ETreeItem* folder) {
    // A null folder gives an empty list, and children that are not dataset nodes are passed over.
    // The order is that of the tree.
    std::vector<functionrec*> found;
    for (ETreeItem* c = folder ? ptGetFirstChildItem(folder) : nullptr; c; c = ptGetNextSiblingItem(c))
      if (auto* node = dynamic_cast<ETreeItemFunc*>(c)) found.push_back(node->GetDataSet());
    return found;
  }

  std::filesystem::path folder;
  EGaussOptions options;
  scatterrec set{SCATTER_KIND_2D};
};

TEST_F(GaussFilesTest, EveryInputFileLandsInTheRunFolder) {
  build3D(4, 3, 2);  // 3 rows (along y), 4 columns (along x)
  addPoint(5, 5, 1.5f);
  addPoint(25, 15, 3.0f);
  options.condition = 0;
  ASSERT_TRUE(options.WriteInputFiles(ge3DGrid(), &set));
  EXPECT_EQ(read("inputdata.gss"),
            options.workPath + "my_run\n32\n32\n1\n65536\n10\n0\n1\n0\n0.000000\n1\n");
  const std::string grid = read("my_run.grd");
  // The order differs between files: the grid file gives rows before columns, "3 4", while the
  // .inf file below starts with columns, "4 3".
  EXPECT_EQ(grid.substr(0, grid.find('\n')), "3 4 ");
  // Four column widths on one line, then three row widths on the next.
  EXPECT_NE(grid.find("\n10.000000 10.000000 10.000000 10.000000 \n10.000000 10.000000 10.000000 \n"), std::string::npos);
  EXPECT_EQ(read("my_run.inf"), "4 3 \n1 1 1 1 \n1 1 1 1 \n1 1 1 1 \n");
  // The values are those of `SetUp`: nugget 0.5, contribution 2 behind the variogram's name,
  // azimuth 45 as the bearing and range 30 as A.
  EXPECT_EQ(read("my_run.str"),
            "STRUCTURE struct1\n   NUGGET 0.500000\n   TRANSFORM none\n   NUMVARIOGRAM 1\n   VARIOGRAM var1 2.000000\n"
            "END STRUCTURE\nVARIOGRAM var1\n   VARTYPE 2\n   BEARING 45.000000\n   A 30.000000\n"
            "   ANISOTROPY 1.000000\nEND VARIOGRAM\n");
  EXPECT_EQ(read("my_run.ppf"), "1 5.000000 5.000000 1 1.500000\n2 25.000000 15.000000 1 3.000000\n");
  // The five files read above are all there is; a sixth would mean something was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 5);
}

TEST_F(GaussFilesTest, FailuresStopTheRun) {
  build3D(2, 2, 1);
  addPoint(0, 0, 2.0f);
  addPoint(5, 5, 0.0f);
  addPoint(9, 9, 1.0f);
  // With this option on, the point of value 0 has to stop the writing, as 0 has no logarithm.
  options.logInterp = 1;
  EXPECT_FALSE(options.WriteInputFiles(ge3DGrid(), &set));
  EXPECT_EQ(ui.messages.back().text, "log simulation cannot have 0.0 value scatter points");
  EXPECT_EQ(read("my_run.ppf"), "1 0.000000 0.000000 1 2.000000\n");  // stopped before the zero's line

  options.kriging.structures.clear();
  // Removed first, so that its absence afterwards shows the missing structure was noticed before
  // the name file was written.
  std::filesystem::remove(folder / "inputdata.gss");
  EXPECT_FALSE(options.WriteInputFiles(ge3DGrid(), &set));
  EXPECT_EQ(ui.messages.back().text, "No nested structure");
  EXPECT_FALSE(std::filesystem::exists(folder / "inputdata.gss"));

  options.kriging.structures.push_back(std::make_unique<EVariogramStructure>());
  // The folder is never created, so opening the name file in it has to fail.
  options.workPath = (folder / "missing" / "").string();
  EXPECT_FALSE(options.WriteNameFile());
  EXPECT_EQ(ui.messages.back().text, "Error writing name file.");
}

TEST_F(GaussFilesTest, RealizationsBecomeGridDataSetsInAFolderOfTheirOwn) {
  build3D(4, 3, 2);  // 3 rows, 4 columns, 2 layers
  ETreeItem* gridItem = ge3DGrid().treeItem;
  ASSERT_NE(gridItem, nullptr);
  // Takes the name the run would use for its folder, which forces the results into "my_run (2)".
  auto taken = std::make_unique<ETreeItemFolder>(0);
  taken->SetItemName("my_run");
  ASSERT_TRUE(ptInsertItem(gridItem, std::move(taken), false, nullptr));
  const auto executableFolder = std::filesystem::path(FAKE_FIELDGEN).parent_path();
  // Counted before the run and again after it: nothing may be left beside the generator's
  // executable.
  const auto before = std::distance(std::filesystem::directory_iterator(executableFolder), {});
  options.truncRange = 1;
  options.truncMin = 0;
  options.truncMax = 638.5;  // seed 65536: 536 + 10 i + row + column / 10, cut in row 3 of i = 10
  ASSERT_TRUE(options.Run([this] { return runGenerator(); }));

  ETreeItem* results = ptFindDescendantOfKindNamed(gridItem, TI_FOLDER, "my_run (2)", true);
  ASSERT_NE(results, nullptr);
  const std::vector<functionrec*> sets = folderDataSets(results);
  ASSERT_EQ(sets.size(), 10u);
  EXPECT_EQ(sets.front()->GetName(), "my_run01");
  EXPECT_EQ(sets.back()->GetName(), "my_run10");
  // Realisation 1 is 546 + row + column / 10, so it starts at 547.1 and stays below the cut. It
  // has 2 x 3 x 4 = 24 values, by layer, then row, then column.
  const std::vector<float> first = stepValues(sets.front());
  ASSERT_EQ(first.size(), 24u);
  for (int k = 0; k < 2; ++k)  // every layer holds the first layer's field
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 4; ++c)
        EXPECT_FLOAT_EQ(first[k * 12 + (r - 1) * 4 + c - 1], 546 + r + c / 10.0f) << k << r << c;
  const std::vector<float> last = stepValues(sets.back());
  // Index 4 is row 2, column 1: 536 + 100 + 2 + 0.1 = 638.1. Index 8 is one row further, 639.1,
  // and comes down to the limit.
  EXPECT_FLOAT_EQ(last[4], 638.1f);  // row 2 kept
  EXPECT_FLOAT_EQ(last[8], 638.5f);  // row 3 cut
  // The largest value left uncut is 638.4, in row 2, so the maximum is the limit itself. The range
  // must be taken after the cut.
  EXPECT_FLOAT_EQ(sets.back()->GetTimestepMax(0), 638.5f);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(executableFolder), {}), before);

  // The seed is the options' own: a second run makes the same fields, in a third folder.
  ASSERT_TRUE(options.Run([this] { return runGenerator(); }));
  ETreeItem* again = ptFindDescendantOfKindNamed(gridItem, TI_FOLDER, "my_run (3)", true);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(stepValues(folderDataSets(again).front()), first);
}

// Without a range of its own the run cuts the fields to the current step of the active 2D set's
// active dataset, and leaves them whole when that set has none.
TEST_F(GaussFilesTest, TheActiveScatterDataSetBoundsTheFieldsByDefault) {
  build3D(4, 3, 1);
  options.numRealizations = 1;
  options.truncRange = 0;
  scInstallScatterModule();
  for (const bool withDataSet : {true, false}) {
    SCOPED_TRACE(withDataSet ? "with a dataset" : "without one");
    scResetScatterModule();
    scatterrec* points = scCreateScatterSet(scGet2DScatterList(), false);
    vertexrec* v = nullptr;
    // Two points, because each step of the dataset below holds two values.
    vrAddVertex(points->points, v, true);
    vrAddVertex(points->points, v, true);
    if (withDataSet) {
      EDataSetList::ScalarSteps steps;
      // The two steps have ranges far apart. With step 1 current the limits are 548 and 549; using
      // step 0 would press the whole field down to 1.
      steps.name = "d", steps.values = {{0.0f, 1.0f}, {548.0f, 549.0f}}, steps.times = {0.0, 1.0};
      functionrec* d = scNewScatterDataSet(*points, steps);
      ASSERT_NE(d, nullptr);
      d->SetCurrentTimestep(1);
    }
    ASSERT_TRUE(options.Run([this] { return runGenerator(); }));
    ETreeItem* results = nullptr;
    for (ETreeItem* c = ptGetFirstChildItem(ge3DGrid().treeItem); c; c = ptGetNextSiblingItem(c))
      if (c->GetKind() == TI_FOLDER) results = c;  // the newest folder is the last
    const std::vector<functionrec*> sets = folderDataSets(results);
    ASSERT_EQ(sets.size(), 1u);
    const std::vector<float> field = stepValues(sets.front());  // 546 + row + column / 10
    ASSERT_EQ(field.size(), 12u);
    // 547.1 lies below the lower limit and is raised to 548, 548.1 lies inside and stays, and
    // 549.4 in the last cell is lowered to 549. Without a dataset all three keep the generator's
    // values.
    EXPECT_FLOAT_EQ(field[0], withDataSet ? 548.0f : 547.1f);
    EXPECT_FLOAT_EQ(field[4], 548.1f);
    EXPECT_FLOAT_EQ(field[11], withDataSet ? 549.0f : 549.4f);
  }
  // Clears the module at the end, since its sets are global and would otherwise be met by later
  // tests.
  scResetScatterModule();
}

TEST_F(GaussFilesTest, AFailedOrShortRunLeavesWhatWasRead) {
  build3D(2, 2, 1);
  ETreeItem* gridItem = ge3DGrid().treeItem;
  options.numRealizations = 3;
  // FIELDGEN ended badly: no folder.
  EXPECT_FALSE(options.Run([] { return false; }));
  EXPECT_EQ(ptFindDescendantOfKind(gridItem, TI_FOLDER, true), nullptr);
  // One realisation written out of three: it stays, the run reports the missing one.
  ASSERT_TRUE(options.Run([this] {
    ChildStart start{{FAKE_FIELDGEN}, options.workPath, true};
    int code = -1;
    std::string error;
    // A copy of the options rewrites the name file for one realisation just before the generator
    // starts. The run itself still counts on three and finds the second missing.
    EGaussOptions one = options;
    one.numRealizations = 1;
    return one.WriteNameFile() && StartProgram(start, true, &code, error) && code == 0;
  }));
  // The run returned true all the same: a missing realisation is reported by message, and the part
  // that could be read is kept.
  EXPECT_EQ(ui.messages.back().text, "Error reading solution.");
  ETreeItem* results = ptFindDescendantOfKind(gridItem, TI_FOLDER, true);
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(folderDataSets(results).size(), 1u);
  // The number has one digit because three realisations were asked for, not because one was read.
  EXPECT_EQ(folderDataSets(results).front()->GetName(), "my_run1");
}

TEST(GaussOptionsTest, RealizationNamesAndCrashLines) {
  EGaussOptions options;
  options.name = "my_run";
  struct {
    int count, i;
    const char* name;
  } names[] = {{9, 3, "my_run3"}, {10, 1, "my_run01"}, {10, 10, "my_run10"}, {120, 7, "my_run007"},
               {120, 45, "my_run045"}, {120, 120, "my_run120"}};
  // The number is padded to as many digits as the count has: 3 of 9 stays "3", 1 of 10 becomes
  // "01" and 7 of 120 becomes "007". Names then sort in the order of the realisations.
  for (const auto& n : names) {
    options.numRealizations = n.count;
    EXPECT_EQ(options.RealizationName(n.i), n.name) << n.count << " " << n.i;
  }
  for (const char* line : {"forrtl: severe (24): end-of-file", "run-time error M6101", "fort.7 missing"})
    EXPECT_TRUE(gsIsCrashLine(line)) << line;
  // An ordinary progress line must not count as a crash, though it holds numbers as the crash
  // lines do.
  EXPECT_FALSE(gsIsCrashLine("simulation 3 of 10"));
  // Two wordings of the prompt are recognised, one that names a pause and one that only asks for
  // Enter.
  EXPECT_TRUE(gsIsPausePrompt("Fortran Pause - Enter command"));
  EXPECT_TRUE(gsIsPausePrompt("Press Enter to continue"));
}

}  // namespace

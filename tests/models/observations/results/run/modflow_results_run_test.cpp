// A steady model with specified heads on its west and east sides and one head observation point at
// a layer-1 cell centre runs in the real MODFLOW-2000; reading its solution writes the observation
// results beside the heads, whose simulated equivalent is the head read back in that cell, and the
// point gets its calibration target.
#include <cmath>
#include <cstdlib>

#include "data/DataSet.h"
#include "data/DataSetOwner.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "map/targets/CoverageTargets.h"
#include "models/modflow/observations/ObservationFixture.h"
#include "models/modflow/simulation/PackageRecords.h"
#include "models/modflow/solution/SolutionReader.h"
#include "models/observations/results/ObservationResultServices.h"
#include "support/Simulators.h"

namespace {

// Takes one observed head through the whole chain: the model is exported, run by the external
// simulator and read back, and the result is followed into the results file, the solution record
// and the drawn target. Reading the solution leaves the heads deferred, so the observation results
// appear when the time steps are first asked for, and the checks on files and statistics must come
// after that. The run is skipped if no simulator is found.
constexpr int kRows = 10, kColumns = 10;

// The Map module's target drawing, recorded: the world point of each target drawn.
struct RecordingCanvas : ETargetCanvas {
  // Uses world coordinates as screen coordinates and keeps each point, so that a test can check
  // where a target was placed without a real view.
  void ToScreen(const Point3d& world, double* px, double* py) override {
    *px = world.x, *py = world.y;
    at.push_back(world);
  }
  void Draw(const obTargetShape&) override { ++drawn; }
  void SetProjectionMode(int) override {}
  std::vector<Point3d> at;
  int drawn = 0;
};

class ModflowResultsRun : public ObservationFixture {
 protected:
  void SetUp() override {
    ObservationFixture::SetUp();
    geInstallGridDataSetOwners();
  }
  void TearDown() override {
    fnResetDataSetOwners();
    mfSetHeadObservationStatistics(nullptr);
    obSetObservationTargets(nullptr);
    ObservationFixture::TearDown();
  }
  // Looks two levels below the 3D grid root, at the items inside each folder, and returns the
  // first dataset named "Head", or null if there is none. Items of other types are passed over by
  // the cast.
  static functionrec* headsOfSolution() {
    for (ETreeItem* folder = ptGetFirstChildItem(ptGetModuleRoot(MK_GRID3D)); folder; folder = ptGetNextSiblingItem(folder))
      for (ETreeItem* c = ptGetFirstChildItem(folder); c; c = ptGetNextSiblingItem(c))
        if (auto* node = dynamic_cast<ETreeItemFunc*>(c); node && node->GetDataSet()->GetName() == "Head")
          return node->GetDataSet();
    return nullptr;
  }
};

TEST_F(ModflowResultsRun, ReadSolutionWritesTheSimulatedHeadOfTheObservationPoint) {
  steadyRunModel(kColumns, kRows);
  coveragerec* heads = coverage({"Head"});
  fpointrec* p = point(heads, 35.0, 55.0, 15.0);
  set(heads, FK_POINT, p->info->id, "Obs. Head", 16.5);
  set(heads, FK_POINT, p->info->id, "Obs. Head std. dev", 0.5);
  // The export is checked before the simulator is looked for, so this part is tested on machines
  // without MODFLOW-2000 too.
  ASSERT_TRUE(mfExportCurrentSimulation()) << (ui.messages.empty() ? "" : ui.messages[0].text);

  const std::string mf2k = testModflow2000Path();
  if (mf2k.empty()) GTEST_SKIP() << "MODFLOW-2000 is not here to run the model: set ZELT_MF2K";
  // The program asks for its name file on standard input, so the name is piped in. It runs inside
  // the folder because the name is given without a path.
  const std::string command = "cd '" + folder.string() + "' && echo site.mfn | '" + mf2k + "' > console.txt 2>&1";
  // This catches a shell that could not be started. Whether the model ran properly is judged from
  // the console text below.
  ASSERT_NE(std::system(command.c_str()), -1);
  ASSERT_NE(read("console.txt").find("Normal termination of MODFLOW-2000"), std::string::npos) << read("site.out");
  ASSERT_TRUE(exists("site._ww")) << read("site.out");

  // Must come before the solution is read and its heads are filled, since filling them is what
  // calls for the observation results.
  obInstallObservationResults();
  mfReadSolution(base() + ".mfs");
  functionrec* solved = headsOfSolution();
  ASSERT_NE(solved, nullptr);
  ASSERT_GT(solved->GetNumTimesteps(), 0);  // fills the deferred heads, which reads the results
  std::vector<float> values;
  std::vector<unsigned char> active;
  ASSERT_TRUE(solved->GetScalarValues(0, values, active));
  // Cell ids count from 1 and the values from 0, hence the minus one.
  const double head = values[static_cast<std::size_t>(cellId(1, 6, 4) - 1)];

  std::ifstream results(solved->GetFilePath() + "._obs");
  std::vector<std::string> resultLines;
  for (std::string line; std::getline(results, line);) resultLines.push_back(line);
  // One observation point and one steady time step give exactly one line.
  ASSERT_EQ(resultLines.size(), 1u);
  const std::string key = mfFeatureMapId(*heads, "POINT", p->info->id, 35.0, 55.0);
  // A result of 0 from rfind means that the line starts with the key. The key contains spaces
  // itself, so it is cut off before the numbers are read from the stream.
  ASSERT_EQ(resultLines[0].rfind(key + " ", 0), 0u) << resultLines[0];
  std::istringstream fields(resultLines[0].substr(key.size()));
  double time = 0.0, simulated = 0.0, weighted = 0.0, residual = 0.0, weightedResidual = 0.0;
  ASSERT_TRUE(fields >> time >> simulated >> weighted >> residual >> weightedResidual);
  // The tolerance is relative to the head, as both numbers went through files with limited digits.
  EXPECT_NEAR(simulated, head, 1e-4 * std::fabs(head));
  // The residual is observed minus simulated, with 16.5 as the observed head set above.
  EXPECT_NEAR(residual, 16.5 - simulated, 1e-4);

  // The statistics belong to the solution, so the record is looked up at the folder that holds the
  // dataset.
  const ETreeItem* folderItem = ptGetParentItem(dynamic_cast<const ETreeItem*>(solved->GetTreeItem()));
  const solutionrec* record = fnGetSolutionRecord(folderItem);
  ASSERT_NE(record, nullptr);
  // With a single observation, the mean residual is that residual itself.
  EXPECT_NEAR(record->meanHead, residual, 1e-9);

  obTargetValues target;
  ASSERT_TRUE(obGetPointTarget(p, target));
  EXPECT_EQ(target.observed, 16.5);
  EXPECT_NEAR(target.computed, simulated, 1e-9);
  RecordingCanvas canvas;
  DrawCoverageTargets(heads, nullptr, canvas);
  EXPECT_EQ(canvas.drawn, 1);
  ASSERT_FALSE(canvas.at.empty());
  // ToScreen hands world coordinates through, so the first recorded point must have the x of the
  // observation point.
  EXPECT_EQ(canvas.at[0].x, 35.0);
}

}  // namespace

// Reading an ART3D run back onto the 3D grid and showing it: the ".dss" datasets that load when first
// used with the simulation's reference date, the ".sto" runs that a second read replaces, the
// listing, the three views and the centreline plot's data.
#include "models/art3d/Art3dSolution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Art3dFixture.h"
#include "data/DataSet.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/SolutionModels.h"
#include "data/tools/SolutionQueries.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/OrthoView.h"
#include "geom/iso/IsoSurfaceRecords.h"
#include "models/art3d/Art3dCenterlinePlot.h"
#include "models/art3d/Art3dViews.h"

namespace {

// An ASCII dataset file of the grid's nodes: values first, first + 1, ... in one step at time 1.
std::string nodeDataset(const std::string& name, int values, int cells, int first = 1) {
  // The counts come from the grid the test has built. The 3 x 2 x 1 mesh-centred grid has 4 * 3 *
  // 2 = 24 nodes, so by default the values are 1 to 24.
  std::string text = "DATASET\nOBJTYPE \"grid3d\"\nBEGSCL\nND " + std::to_string(values) + "\nNC " +
                     std::to_string(cells) + "\nNAME \"" + name + "\"\nTS 0 1.0\n";
  for (int i = 0; i < values; ++i) text += std::to_string(first + i) + "\n";
  return text + "ENDDS\n";
}

// Gives the tests a small grid and a simulation path in the test's own folder. The tree is emptied
// and the dataset owners are installed before the grid is built, so that datasets read onto the
// grid can be found as tree items.
class Art3dSolutionTest : public Art3dFixture {
 protected:
  void SetUp() override {
    Art3dFixture::SetUp();
    ptResetTree();
    geInstallGridDataSetOwners();
    buildMeshCentred(3, 2, 1);
    artSetSimulationPath(path("sim.art"));
  }
  void TearDown() override {
    Art3dFixture::TearDown();
    ptResetTree();
    // The ortho mode is shared state that the profile test leaves on.
    orSetOrthoMode(0);
  }
  static int nodes() { return ge3DGrid().NumNodes(); }
  static int cells() { return ge3DGrid().NumCells(); }
  static std::vector<std::string> childNames(const ETreeItem* parent) {
    std::vector<std::string> names;
    for (ETreeItem* c = ptGetFirstChildItem(parent); c; c = ptGetNextSiblingItem(c)) names.push_back(c->GetName());
    return names;
  }
  static std::vector<ETreeItem*> solutionFolders() {
    std::vector<ETreeItem*> found;
    if (ETreeItem* root = ptGetModuleRoot(kGridModule3D)) ptFindItemsOfKind(root, TI_SOLUTION, found);
    return found;
  }
  // A forward run's files: two DATA lines naming datasets (and one naming nothing), and the listing.
  void writeForwardRun(bool listing) {
    write(path("tce.dat"), nodeDataset("TCE", nodes(), cells()));
    write(path("dce.dat"), nodeDataset("DCE", nodes(), cells()));
    // The file mixes both kinds of line ending and has a DATA line without a name in the middle,
    // so the line after it must still be read.
    write(path("sim.dss"), "DATA tce.dat\r\nDATA\nDATA dce.dat\n");
    if (listing) write(path("sim.out"), "listing\n");
  }
};

TEST_F(Art3dSolutionTest, ADatasetSuperFileGivesOneFolderOfDatasetsLoadedOnFirstUse) {
  // Both cards have their flag set; the first, 3 February 2001 at noon, has to win over the one of
  // 1999.
  write(path("sim.art"), "ART3D\nUNITS x\nREFTIME d 1 2001 2 3 12 0 0\nREFTIME d 1 1999 1 1 0 0 0\n");
  writeForwardRun(true);
  // The reader gets the .art path and finds the .dss and .out files of the same base name beside
  // it.
  artReadSolution(path("sim.art"));
  const std::vector<ETreeItem*> folders = solutionFolders();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_EQ(folders[0]->GetName(), "sim (ART3D)");
  EXPECT_EQ(fnGetSolutionRecord(folders[0])->modelType, SOLUTION_ART3D);
  EXPECT_EQ(childNames(folders[0]), (std::vector<std::string>{"TCE", "DCE", "sim.out"}))
      << "the DATA line without a file name makes no dataset";
  const double date = fnDateFromRefTime({2001, 2, 3, 12, 0, 0.0, true}).days;
  for (functionrec* d = ge3DGrid().scalarData.head(); d; d = d->next.get()) {
    EXPECT_EQ(d->loadMode, LOAD_SOLUTION_BACKED) << d->GetName();
    // Name, value count and date are known before use, while the steps stay in the file until
    // EnsureTimesteps.
    EXPECT_EQ(d->NumTimestepRecords(), 0) << "not read before it is used";
    EXPECT_EQ(d->GetRefTime(), date) << "the first REFTIME card";
    EXPECT_EQ(d->GetNumValues(), nodes());
    EXPECT_EQ(fnGetSolutionModel(d), SOLUTION_ART3D);
  }
  functionrec* active = artActiveSolutionDataset();
  ASSERT_TRUE(active);
  EXPECT_EQ(active->GetName(), "TCE") << "the folder's first dataset is active";
  active->EnsureTimesteps();
  // The values run from 1 to the node count, so a maximum equal to that count shows that the file
  // was read.
  EXPECT_EQ(active->maximum, nodes());
  EXPECT_TRUE(gd3DGridDisp.gridContours.IsOn());
  EXPECT_TRUE(ui.messageTexts().empty());
}

// Tries files whose first REFTIME card is flagged 1, flagged 0 or absent. The second case has a
// flagged card further down and still gives no date, so the reader does not go on looking past the
// first card.
TEST_F(Art3dSolutionTest, TheReferenceDateNeedsTheFirstCardsFlag) {
  const struct {
    const char* art;
    bool dated;
  } cases[] = {
      {"ART3D\nREFTIME d 1 2001 2 3 0 0 0\n", true},
      {"ART3D\nREFTIME d 0 2001 2 3 0 0 0\nREFTIME d 1 2002 2 3 0 0 0\n", false},
      {"ART3D\nTIME 10 2\n", false},
  };
  for (const auto& c : cases) {
    write(path("sim.art"), c.art);
    EXPECT_EQ(artReadSolutionRefTime(path("sim.art")) != DATASET_NONE, c.dated) << c.art;
  }
  EXPECT_EQ(artReadSolutionRefTime(path("none.art")), DATASET_NONE);
}

TEST_F(Art3dSolutionTest, AStochasticFileReadTwiceReplacesTheRunsOfItsFolder) {
  // The folder that gathers the runs takes this name, by which it is looked up below.
  artSimulation().name = "sim";
  for (const char* run : {"run1", "run2"}) {
    write(path(std::string(run) + ".dss"), std::string("DATA ") + run + ".dat\n");
    write(path(std::string(run) + ".dat"), nodeDataset(run, nodes(), cells()));
  }
  // A STORUN without a file and a line with another heading give no run, so two of the four lines
  // count.
  write(path("sim.sto"), "STORUN run1.dss\nSTORUN\nother run9.dss\nSTORUN run2.dss\n");
  for (int read = 0; read < 2; ++read) artReadSolution(path("sim.art"));
  ETreeItem* root = ptGetModuleRoot(kGridModule3D);
  ETreeItem* runs = ptFindDescendantOfKindNamed(root, TI_FOLDER, "sim", true);
  ASSERT_TRUE(runs);
  EXPECT_EQ(childNames(runs), (std::vector<std::string>{"run1 (ART3D)", "run2 (ART3D)"}))
      << "no listing without a \".out\"";
  EXPECT_EQ(solutionFolders().size(), 2u) << "the second read replaced the first one's runs";
  EXPECT_EQ(ptCountChildrenOfKind(root, TI_FOLDER), 1);
}

TEST_F(Art3dSolutionTest, AMissingDatasetSuperFileLeavesAnEmptyFolderUnreported) {
  artReadSolution(path("sim.art"));
  const std::vector<ETreeItem*> folders = solutionFolders();
  ASSERT_EQ(folders.size(), 1u);
  EXPECT_TRUE(childNames(folders[0]).empty());
  EXPECT_TRUE(ui.messageTexts().empty());
}

TEST_F(Art3dSolutionTest, ViewTopShowsTheContouredLayerAndIsoSurfacesSpanTheRange) {
  write(path("conc.dat"), nodeDataset("conc", nodes(), cells(), 0));
  write(path("sim.dss"), "DATA conc.dat\n");
  artReadSolution(path("sim.art"));
  ASSERT_TRUE(artActiveSolutionDataset());
  // Switched on first, so that the top view has something to switch off.
  gd3DGridDisp.isosurfaces.SetOn(1);
  artViewTop();
  EXPECT_EQ(orGetOrthoMode(), 1);
  EXPECT_EQ(orGetViewDirection(), kOrthoLayer);
  EXPECT_TRUE(gd3DGridDisp.gridContours.IsOn() && gd3DGridDisp.cells.IsOn());
  EXPECT_FALSE(gd3DGridDisp.isosurfaces.IsOn() || gd3DGridDisp.gridShell.IsOn());

  functionrec* dataset = artActiveSolutionDataset();
  // Loading sets the range, so it comes before the range is overwritten; a later load would
  // replace the two numbers.
  dataset->EnsureTimesteps();
  // Ten surfaces divide the range 0 to 11 into eleven equal parts of 11 / 11 = 1, which gives the
  // values 1 to 10 and leaves out both ends.
  dataset->minimum = 0.0, dataset->maximum = 11.0;
  artViewIsoSurfaces();
  EXPECT_EQ(orGetOrthoMode(), 0);
  EXPECT_TRUE(gd3DGridDisp.isosurfaces.IsOn() && gd3DGridDisp.gridShell.IsOn());
  EXPECT_FALSE(gd3DGridDisp.gridContours.IsOn() || gd3DGridDisp.cells.IsOn());
  ASSERT_TRUE(isIsoState.allocated);
  for (int j = 0; j < 10; ++j) EXPECT_DOUBLE_EQ(isIsoState.surfaces[j]->value, j + 1.0) << j;
  for (int j = 10; j < kMaxIsoSurfaces; ++j) EXPECT_EQ(isIsoState.surfaces[j]->value, kIsoUnset) << j;
}

// Ten node rows: the middle one is row 5, wherever the profile starts.
TEST_F(Art3dSolutionTest, ViewProfileStepsToTheMiddleRowAndStops) {
  // The fixture's grid has too few rows, so it is replaced; 9 cells in Y make 10 node rows.
  daDelete3DGridData(0);
  buildMeshCentred(4, 9, 2);
  write(path("conc.dat"), nodeDataset("conc", nodes(), cells()));
  write(path("sim.dss"), "DATA conc.dat\n");
  artReadSolution(path("sim.art"));
  // Starts below, above and on the middle row, so that stepping up, stepping down and not stepping
  // are covered.
  for (int start : {1, 10, 5}) {
    orSetOrthoMode(1);
    orSetViewDirection(kOrthoRow);
    ASSERT_EQ(orGetNumSlices(), 10);
    orSetCurrentSlice(start);
    artViewProfile();
    EXPECT_EQ(orGetViewDirection(), kOrthoRow);
    EXPECT_EQ(orGetCurrentSlice(), 5) << "from row " << start;
  }
}

TEST_F(Art3dSolutionTest, TheCenterlineTakesTheMiddleRowOfLayerNz) {
  daDelete3DGridData(0);
  // 10 cells in Y make 11 node rows, of which row 5, half the cell count, is expected. Layer 2
  // equals the number of cells in Z and is not the last of the three node layers.
  buildMeshCentred(4, 10, 2);
  write(path("conc.dat"), nodeDataset("conc", nodes(), cells()));
  write(path("sim.dss"), "DATA conc.dat\n");
  artReadSolution(path("sim.art"));
  for (gridnoderec* node : ge3DGrid().nodes) {
    const GridIndices at = geGetNodeIndices(ge3DGrid(), *node);
    // The value encodes the indices: 100 per row, 1 per column and 0.5 per layer. Row 5, column 1,
    // layer 2 gives 500 + 1 + 1.0 = 502, so a wrong row, column or layer shows in the number.
    node->setScalar(static_cast<float>(100 * at.i + at.j + 0.5 * at.k));
  }
  const EPlotSeriesData data = artCenterlineData();
  ASSERT_EQ(data.subsets, 1);
  ASSERT_EQ(data.points, 5);
  for (int p = 0; p < 5; ++p) {
    EXPECT_DOUBLE_EQ(data.x[0][p], (p + 1) * 10.0) << p;
    EXPECT_DOUBLE_EQ(data.y[0][p], 500 + (p + 1) + 1.0) << "row 5 of layer 2, column " << p + 1;
  }
  functionrec* dataset = artActiveSolutionDataset();
  ASSERT_TRUE(dataset);
  // The names come from the solution folder and the dataset, the time from the TS card of
  // nodeDataset.
  EXPECT_EQ(artCenterlineSubtitle(*dataset), "Solution: sim (ART3D)  Specie: conc  Time: 1.000000");
}

}  // namespace

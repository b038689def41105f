/*
 * Checks how 2D and 3D grids become scatter sets: one point per cell or per node, depending on the
 * grid type, with copies of the grid's datasets. The 3D tests also follow number, material and
 * activity to the points. A test sets the type on the global grid record, builds the grid,
 * converts it through the function or the menu command, and reads the active scatter set. The
 * fixture supplies the name answer, the cell activity query and the recorded messages, and removes
 * grids and sets afterwards.
 */
#include <gtest/gtest.h>

#include "SetNameAnswer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/scatter/GridToScatter.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/GridNodes.h"
#include "data/materials/MaterialList.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridDefaults.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/ElementRecords.h"
#include "geom/scatter/ScatterLinks.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/scatter/items/ScatterTreeItem.h"
#include "platform/RecordingUserInterface.h"
#include "support/ActiveRefreshRecorder.h"
#include "wingui/dialogs/Questions.h"

namespace {

class GridToScatterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    scResetScatterModule();
    fdiResetGridModelHooks();
    fdiExchange2DGridDefaults(2);
    fdiExchange3DGridDefaults(2);
    setQuestionAsker(&asker);
    // Answers cell activity from whichever global grid is2D selects, so the grid has to be built
    // before a query can mean anything.
    elSetCellActivityQuery([](uint32_t id, bool is2D) { return geGrid(is2D).IsCellActive(static_cast<int>(id)); });
  }
  void TearDown() override {
    // The asker is a member, so its global pointer is cleared first; the grids and sets go after
    // it, and the tree they may have nodes in is reset last.
    setQuestionAsker(nullptr);
    elSetCellActivityQuery(nullptr);
    daDelete3DGridData(0);
    daDelete2DGridData();
    fdiResetGridModelHooks();
    scResetScatterModule();
    ptResetTree();
  }
  // Zero layers stand for a 2D grid. Cells are 10 long each way, so cells(10, 20, 0) measures 100
  // by 200; a 2D grid still gets a z length of 10 instead of zero.
  static gridcreaterec cells(int nx, int ny, int nz) {
    gridcreaterec p;
    p.is2D = nz == 0 ? 1 : 0;
    p.numCellsX = nx, p.numCellsY = ny, p.numCellsZ = nz;
    p.lengthX = 10.0 * nx, p.lengthY = 10.0 * ny, p.lengthZ = 10.0 * (nz == 0 ? 1 : nz);
    return p;
  }
  // Ids come in list order, so a comparison also catches points that are numbered rightly but
  // stored out of order.
  static std::vector<int> ids(const scatterrec& set) {
    std::vector<int> result;
    for (const vertexrec* v = set.points.head; v; v = v->next) result.push_back(v->id);
    return result;
  }
  SetNameAnswer asker;
  RecordingUserInterface ui;
};

TEST_F(GridToScatterTest, A2DGridGivesOnePointPerCellOrPerNodeInItsOwnNumbering) {
  // 10 x 20 cells give 200 points. The nodes are one more each way, 11 x 21, which gives 231.
  for (const auto& [type, count] : {std::pair{kCellCentred, 200}, std::pair{kMeshCentred, 231}}) {
    gridcreaterec p = cells(10, 20, 0);
    ge2DGrid().gridType = type;  // the record's own setting decides, not the creation parameters
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(scConvert2DGridToData());
    EXPECT_EQ(asker.proposed, "scatter");
    const scatterrec* set = scGet2DScatterList().active;
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->points.count, count) << type;
    std::vector<int> expected(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
    EXPECT_EQ(ids(*set), expected);
    Point3d first;
    // Point 1 must lie at the centre of cell 1 or on node 1, depending on the type.
    if (type == kCellCentred) geGet2DCellCentroid(&first, 1); else geGet2DNodeLocation(&first, 1);
    EXPECT_DOUBLE_EQ(set->points.head->x, first.x);
    EXPECT_DOUBLE_EQ(set->points.head->y, first.y);
    // Only the grid goes, to make room for the next type. The scatter set stays, which is why two
    // sets are counted at the end.
    daDelete2DGridData();
  }
  // With the name refused the conversion returns false, and the count stays at the two sets from
  // the loop.
  asker.answer = false;
  gridcreaterec p = cells(2, 2, 0);
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  EXPECT_FALSE(scConvert2DGridToData());
  EXPECT_EQ(scGet2DScatterList().count, 2);
}

// Open plots and the calibration values follow the new set's active dataset through the refresh.
TEST_F(GridToScatterTest, TheNewSetsActiveDataSetGoesThroughTheActiveRefresh) {
  gridcreaterec p = cells(2, 2, 0);
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  // Cleared after the grid is built, so that only refreshes caused by the conversion are on
  // record.
  refreshedScalarModuleKinds().clear();
  ASSERT_TRUE(scConvert2DGridToData());
  const std::vector<int>& refreshed = refreshedScalarModuleKinds();
  EXPECT_NE(std::find(refreshed.begin(), refreshed.end(), MK_SCAT2D), refreshed.end());
}

TEST_F(GridToScatterTest, A3DGridsPointsCarryTheirNumberMaterialAndActivity) {
  const int materials[] = {3, 4, 5, 6};
  ge3DGrid().gridType = kCellCentred;
  gridcreaterec p = cells(2, 2, 1);
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, materials, nullptr, nullptr, false));
  // Cell ids start at 1, so this is cells[1], and it belongs to the second point in the list.
  ge3DGrid().SetCellActive(2, false);
  ASSERT_TRUE(scConvert3DGridToData());
  const scatterrec* set = scGet3DScatterList().active;
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->points.count, 4);
  const vertexrec* second = set->points.head->next;
  EXPECT_EQ(second->name, "2");
  // Compared with the grid's own cell, so the check holds however the build stored the material
  // numbers.
  EXPECT_EQ(second->materialId, ge3DGrid().cells[1]->material);
  EXPECT_FALSE(second->flags & VERTEX_ACTIVE);
  EXPECT_TRUE(set->points.head->flags & VERTEX_ACTIVE);
}

// Past the cell count a node has no cell of its own number: it takes the default material.
TEST_F(GridToScatterTest, AMeshCentred3DGridsNodePointsTakeCellMaterialsAndNodeActivity) {
  const int materials[] = {3, 4, 5, 6};
  ge3DGrid().gridType = kMeshCentred;
  gridcreaterec p = cells(2, 2, 1);
  ASSERT_TRUE(fdiBuild3DGrid(p, 1, materials, nullptr, nullptr, false));
  // 2 x 2 x 1 cells have 3 x 3 x 2 = 18 nodes, far more than the four cells that carry materials.
  ASSERT_EQ(ge3DGrid().NumNodes(), 18);
  // Index 6 is node 7. Only the activity bit is cleared and the other flags stay; the cast is
  // there because ~ yields an int.
  ge3DGrid().nodes[6]->flags &= static_cast<unsigned char>(~GRID_NODE_ACTIVE);
  ASSERT_TRUE(scConvert3DGridToData());
  const scatterrec* set = scGet3DScatterList().active;
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->points.count, 18);
  int id = 1;
  for (const vertexrec* v = set->points.head; v; v = v->next, ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(v->id, id);
    EXPECT_EQ(v->name, std::to_string(id));
    // Ids 1 to 4 read cells[0] to cells[3]. The test on id also keeps ids 5 to 18 from indexing
    // past the four cells.
    const int material =
        id <= 4 ? ge3DGrid().cells[static_cast<std::size_t>(id - 1)]->material : mlGetDefaultMaterialId();
    EXPECT_EQ(v->materialId, material);
    EXPECT_EQ((v->flags & VERTEX_ACTIVE) != 0, id != 7);
    Point3d node;
    geGet3DNodeLocation(&node, id);
    EXPECT_DOUBLE_EQ(v->x, node.x);
    EXPECT_DOUBLE_EQ(v->y, node.y);
    EXPECT_DOUBLE_EQ(v->z, node.z);
  }
}

TEST_F(GridToScatterTest, TheGridCommandsWarnWithoutAGrid) {
  // Both commands take no arguments and return nothing, so their effect can be seen only in the
  // messages and the lists.
  const struct {
    void (*command)();
    const char* warning;
  } cases[] = {
      {scGridTo2DScatterPoints, "There must be 2D grid data to perform this operation."},
      {scGridTo3DScatterPoints, "There must be 3D grid data to perform this operation."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    ui.messages.clear();
    // Emptied for each command, so a name proposed by the first could not be mistaken for one from
    // the second.
    asker.proposed.clear();
    c.command();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, c.warning);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(asker.proposed.empty()) << "no name is asked";
  }
  EXPECT_EQ(scGet2DScatterList().count, 0);
  EXPECT_EQ(scGet3DScatterList().count, 0);
}

// The new set owns copies of the grid's datasets, so deleting the grid afterwards leaves them.
TEST_F(GridToScatterTest, The3DCommandOffersToDeleteTheGridAndTheSetKeepsItsDataSets) {
  for (const bool remove : {true, false}) {
    SCOPED_TRACE(remove ? "Yes" : "No");
    // The grid is built when there is none. Each pass ends by deleting it, so the No pass does not
    // inherit the grid or the dataset of the Yes pass.
    if (!ge3DGrid().exists()) {
      ge3DGrid().gridType = kCellCentred;
      gridcreaterec p = cells(2, 2, 1);
      ASSERT_TRUE(fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    }
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.values = {{1, 2, 3, 4}};
    ASSERT_NE(ge3DGrid().scalarData.NewScalarDataSet(OBJECT_GRID3D, steps, nullptr, nullptr), nullptr);
    ui.messages.clear();
    // The answer has to wait in the queue before the command runs, because the question is asked
    // inside the call.
    ui.queueAnswer(remove ? IDYES : IDNO);
    scGridTo3DScatterPoints();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Delete existing 3D grid data?");
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(ge3DGrid().exists(), !remove);
    scatterrec* set = scGet3DScatterList().active;
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->points.scalars.head(), nullptr);
    functionrec* copied = set->points.scalars.head();
    std::vector<float> values;
    std::vector<unsigned char> active;
    copied->GetScalarValues(0, values, active);
    // Read after the command may have deleted the grid: in the Yes pass the source dataset is
    // already gone, so only a real copy can still give these values.
    EXPECT_EQ(values, (std::vector<float>{1, 2, 3, 4}));
    daDelete3DGridData(0);
  }
}

// The copied datasets are values of the points, not their elevations: none of them is the new set's
// second active dataset, the first is its active one.
TEST_F(GridToScatterTest, TheCopiedDataSetsLeaveTheNewSetWithoutAnElevationDataSet) {
  // With the explorer's nodes, as the program runs: a dataset node is what makes a list keep elevations.
  struct LinkGuard {
    // The link is global. Saving it in a guard brings it back on every way out of the test,
    // including an ASSERT that returns early.
    ScatterTreeItemLink saved = scGetTreeItemLink();
    ~LinkGuard() { scSetTreeItemLink(saved); }
  } restoreLink;
  // Must follow the guard, which would otherwise save the newly installed link as the old one.
  scInstallScatterTreeItems();
  for (const bool is2D : {true, false}) {
    SCOPED_TRACE(is2D ? "2D grid" : "3D grid");
    gridrec& grid = geGrid(is2D);
    grid.gridType = kCellCentred;
    gridcreaterec p = cells(2, 2, is2D ? 0 : 1);
    ASSERT_TRUE(is2D ? fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false)
                     : fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    // Two datasets are needed, since with a single one there would be no candidate for a second
    // active dataset.
    for (const char* name : {"head", "conc"}) {
      EDataSetList::ScalarSteps steps;
      steps.name = name;
      steps.values = {{1, 2, 3, 4}};
      ASSERT_NE(grid.scalarData.NewScalarDataSet(is2D ? OBJECT_GRID2D : OBJECT_GRID3D, steps, nullptr, nullptr),
                nullptr);
    }
    ASSERT_TRUE(is2D ? scConvert2DGridToData() : scConvert3DGridToData());
    scatterrec* set = (is2D ? scGet2DScatterList() : scGet3DScatterList()).active;
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->points.scalars.count(), 2);
    // The copies must have explorer nodes. Without them no elevation dataset would be kept anyway,
    // and the last check of the loop would prove nothing.
    ASSERT_NE(set->points.scalars.head()->GetTreeItem(), nullptr);
    if (is2D) {
      EXPECT_EQ(set->points.scalars.GetActive(false), set->points.scalars.head());
    }
    EXPECT_EQ(set->points.scalars.secondActive(), nullptr);
  }
}

// A mesh-centred 2D grid keeps its values at the nodes and its activity by cells: the copied dataset
// makes a node's value active when a cell around it is, so a node that only inactive cells touch
// gives an inactive point.
TEST_F(GridToScatterTest, AMeshCentred2DGridsNodeValuesAreActiveByTheCellsAroundThem) {
  // Registers the grid dataset owners for this test only. The destructor clears both, also when an
  // ASSERT leaves early, so later tests do not run with them.
  struct OwnerGuard {
    OwnerGuard() { geInstallGridDataSetOwners(); }
    ~OwnerGuard() {
      fnSetDataSetOwner(OBJECT_GRID2D, nullptr);
      fnSetDataSetOwner(OBJECT_GRID3D, nullptr);
    }
  } owners;
  gridrec& grid = ge2DGrid();
  grid.gridType = kMeshCentred;
  gridcreaterec p = cells(2, 2, 0);
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  ASSERT_EQ(grid.NumNodes(), 9);
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
  // Nine values belong to the nodes but only four flags to the cells, so the flags cannot be
  // copied to the points one for one; nc matches the number of flags.
  steps.flags = {{0, 1, 1, 1}};  // cell 1 inactive
  steps.nc = 4;
  ASSERT_NE(grid.scalarData.NewScalarDataSet(OBJECT_GRID2D, steps, nullptr, nullptr), nullptr);
  ASSERT_TRUE(scConvert2DGridToData());
  const scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->points.count, 9);
  ASSERT_NE(set->points.scalars.head(), nullptr);
  std::vector<float> values;
  std::vector<unsigned char> active;  // empty: every value active
  set->points.scalars.head()->GetScalarValues(0, values, active);
  // Values pass through unchanged, also at the inactive node: activity is carried separately.
  EXPECT_EQ(values, steps.values[0]);
  int inactive = 0;
  for (int node = 1; node <= 9; ++node) {
    SCOPED_TRACE(node);
    int around[4] = {};
    // In a 2 x 2 grid a corner node touches one cell, a node in the middle of a side two, and the
    // centre node all four, so four slots are enough.
    const int count = geGet2DNodeCellIds(node, around, 0);
    // Only the first count entries are looked at. The unused ones stay 0, and since 0 is not 1
    // they would pass for active cells.
    const bool activeCellAround = std::any_of(around, around + count, [](int cell) { return cell != 1; });
    const auto at = static_cast<std::size_t>(node - 1);
    // An empty list means that all values are active, while a list too short to reach this node
    // counts as inactive.
    EXPECT_EQ(active.empty() || (at < active.size() && active[at] != 0), activeCellAround);
    if (!activeCellAround) ++inactive;
  }
  // Cell 1 has four nodes, and three of them also touch an active cell. This final count makes
  // sure that the loop met the inactive case at all.
  EXPECT_EQ(inactive, 1) << "only the outer corner of cell 1 is touched by no active cell";
}

// A dataset that does not fit the grid cannot be copied: the set keeps its points, without datasets.
TEST_F(GridToScatterTest, AFailedDataSetCopyIsToldAndLeavesTheSetWithoutDataSets) {
  gridrec& grid = ge2DGrid();
  grid.gridType = kCellCentred;
  gridcreaterec p = cells(2, 2, 0);
  ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
  EDataSetList::ScalarSteps steps;
  steps.name = "short";
  // Three values for four cells. The grid's list takes the dataset as it is, and the mismatch
  // shows only when the conversion copies it to four points.
  steps.values = {{1, 2, 3}};
  ASSERT_NE(grid.scalarData.NewScalarDataSet(OBJECT_GRID2D, steps, nullptr, nullptr), nullptr);
  // Still true: the failed copy costs the set its datasets but not its points, and the user learns
  // of it from the message.
  ASSERT_TRUE(scConvert2DGridToData());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Error copying scalar data set(s) to new scatter point group. (Scatter point group created without scalar "
            "data sets)");
  const scatterrec* set = scGet2DScatterList().active;
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->points.count, 4);
  EXPECT_EQ(set->points.scalars.head(), nullptr);
}

}  // namespace

// Values typed into the F field for selected grid cells, grid nodes and 3D mesh nodes: each goes into
// the active dataset at the entity's id, the dataset's range follows, and where the bar showed the
// null value each entity's own value is the one replaced; and what the bar shows of selected grid cells
// and nodes, whose grid kind decides which fields take typing.
#include <gtest/gtest.h>

#include "core/project/ProjectState.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "data/tools/SolutionFolder.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/TreeKinds.h"
#include "edit/selection/GridSelections.h"
#include "edit/selection/MeshNodeSelections.h"
#include "edit/selection/SelectionInfo.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/TypedValues.h"
#include "geom/grid/GridFixture.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/display/MeshModuleSettings.h"
#include "geom/mesh/record/MeshRecord.h"

namespace {

constexpr float kNull = -9999.0f;

class TypedGridMeshValuesTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    setProjectModifiedFlags(PM_ALL, 0);
  }
  void TearDown() override {
    seUnselectAll(true);
    me3DMesh().Reset();
    GridFixture::TearDown();
    setProjectModifiedFlags(PM_ALL, 0);
  }
  // Values 1..n, active in the list.
  static functionrec* countingDataSet(functionlisttype& list, int moduleKind, int n) {
    EDataSetList::ScalarSteps steps;
    steps.name = "head";
    steps.values.emplace_back();
    for (int v = 1; v <= n; ++v) steps.values[0].push_back(static_cast<float>(v));
    functionrec* d = list.NewScalarDataSet(moduleKind, steps, nullptr, nullptr);
    d->SetCurrentTimestep(0);
    return d;
  }
  static std::vector<float> valuesOf(functionrec* d) {
    std::vector<float> values;
    std::vector<unsigned char> active;
    d->GetScalarValues(0, values, active);
    return values;
  }
  static bool modified() { return testProjectModifiedFlags(PM_ALL) != 0; }
};

TEST_F(TypedGridMeshValuesTest, TwoDGridCellsTakeTheValueAndAGridWithoutDataRefuses) {
  build2D(3, 2);
  ASSERT_TRUE(seToggle2DGridCell(2, false));
  ASSERT_TRUE(seToggle2DGridCell(5, false));
  EXPECT_EQ(ewApplyTypedValue(kToolSelect2DGridCells, 9, 2), 1) << "no dataset";
  EXPECT_FALSE(modified());

  functionrec* d = countingDataSet(ge2DGrid().scalarData, kGridModule2D, 6);
  EXPECT_EQ(ewApplyTypedValue(kToolSelect2DGridCells, 9, 2), 0);
  EXPECT_EQ(valuesOf(d), (std::vector<float>{1, 9, 3, 4, 9, 6}));
  EXPECT_EQ(d->maximum, 9);
  EXPECT_TRUE(modified());
  EXPECT_EQ(ewApplyTypedValue(kToolSelectVertices, 9, 2), 1) << "a TIN vertex takes no value";
}

TEST_F(TypedGridMeshValuesTest, EveryThreeDGridCellToolWritesTheSelectedCells) {
  build3D(2, 2, 2);
  functionrec* d = countingDataSet(ge3DGrid().scalarData, kGridModule3D, 8);
  seToggleGridCell(3, false, false);
  seToggleGridCell(8, false, false);
  for (int tool : {kToolSelect3DGridCells, kToolSelect3DGridI, kToolSelect3DGridJ, kToolSelect3DGridK}) {
    const float typed = static_cast<float>(tool - kToolSelect3DGridCells + 20);
    EXPECT_EQ(ewApplyTypedValue(tool, typed, 0), 0) << tool;
    const std::vector<float> values = valuesOf(d);
    EXPECT_EQ(values[2], typed) << tool;
    EXPECT_EQ(values[7], typed) << tool;
    EXPECT_EQ(values[0], 1) << tool;
  }
}

TEST_F(TypedGridMeshValuesTest, ANullOldValueReplacesEachNodesOwnValueInTheRange) {
  // The selected nodes hold the smallest and largest value: only when the range learns that they were
  // replaced does it shrink to the values left.
  struct Case {
    const char* what;
    float oldValue;
    double minimum, maximum;
  } cases[] = {
      {"null old value: each node's own value replaced", kNull, 2, 26},
      {"an old value inside the range leaves it", 12, 1, 27},
  };
  for (const Case& c : cases) {
    build3D(2, 2, 2);  // 3 x 3 x 3 nodes
    gridrec& grid = ge3DGrid();
    ASSERT_EQ(grid.nodes.size(), 27u);
    functionrec* d = countingDataSet(grid.scalarData, kGridModule3D, 27);
    for (gridnoderec* node : grid.nodes) node->setScalar(static_cast<float>(node->id()));
    gridnoderec* last = grid.nodes[grid.nodes.size() - 1];
    seInsertGridNodeIntoSelecteds(grid.nodes[0], SE_NO_DRAW, kGridModule3D);
    seInsertGridNodeIntoSelecteds(last, SE_NO_DRAW, kGridModule3D);
    EXPECT_EQ(ewApplyTypedValue(kToolSelect3DGridNode, 5, c.oldValue), 0) << c.what;
    EXPECT_EQ(valuesOf(d).front(), 5) << c.what;
    EXPECT_EQ(valuesOf(d).back(), 5) << c.what;
    EXPECT_EQ(last->scalar(), 5) << c.what;
    EXPECT_EQ(d->minimum, c.minimum) << c.what;
    EXPECT_EQ(d->maximum, c.maximum) << c.what;
    daDelete3DGridData(0);
  }
}

// Selected cells of unequal values leave the F field empty, and the bar then passes the null value as the
// old one. The cells held the step's smallest and largest value: once they are overwritten the range must
// shrink to the values left, as it does for a single cell.
TEST_F(TypedGridMeshValuesTest, CellsTypedOverTheRangesEndsShrinkItWhenTheBarShowedNoValue) {
  struct Case {
    const char* what;
    int tool;
    bool is2D;
    float oldValue;
    double minimum, maximum;
  } cases[] = {
      {"2D grid cells, unequal values", kToolSelect2DGridCells, true, kNull, 2, 5},
      {"3D grid cells, unequal values", kToolSelect3DGridCells, false, kNull, 2, 7},
      {"3D grid cells along K, unequal values", kToolSelect3DGridK, false, kNull, 2, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int cells = 0;
    if (c.is2D) {
      build2D(3, 2);
      cells = 6;
      ASSERT_TRUE(seToggle2DGridCell(1, false));
      ASSERT_TRUE(seToggle2DGridCell(cells, false));
    } else {
      build3D(2, 2, 2);
      cells = 8;
      seToggleGridCell(1, false, false);
      seToggleGridCell(cells, false, false);
    }
    functionrec* d = countingDataSet(geGrid(c.is2D).scalarData, c.is2D ? kGridModule2D : kGridModule3D, cells);
    ASSERT_EQ(d->minimum, 1);
    ASSERT_EQ(d->maximum, cells);
    EXPECT_EQ(ewApplyTypedValue(c.tool, 3, c.oldValue), 0);
    const std::vector<float> values = valuesOf(d);
    EXPECT_EQ(values.front(), 3);
    EXPECT_EQ(values.back(), 3);
    EXPECT_EQ(d->GetTimestepMin(0), c.minimum);
    EXPECT_EQ(d->GetTimestepMax(0), c.maximum);
    EXPECT_EQ(d->minimum, c.minimum);
    EXPECT_EQ(d->maximum, c.maximum);
    seUnselectAll(true);
    daDelete3DGridData(0);
    daDelete2DGridData();
  }
}

TEST_F(TypedGridMeshValuesTest, BothThreeDMeshNodeToolsWriteTheSelectedNodes) {
  meshrec& mesh = me3DMesh();
  std::vector<noderec*> nodes;
  for (int n = 0; n < 3; ++n) nodes.push_back(noNewNode(&mesh.nodes, true, false));
  for (int tool : {kToolSelect3DMeshBoundaryNodes, kToolSelect3DMeshNodes}) {
    functionrec* d = countingDataSet(mesh.nodes.scalarDataSets, 6, 3);
    for (noderec* node : nodes) node->value = static_cast<float>(node->id);
    seInsertNodeIntoSelected(mesh, nodes[0], false);
    seInsertNodeIntoSelected(mesh, nodes[2], false);
    EXPECT_EQ(ewApplyTypedValue(tool, 5, kNull), 0) << tool;
    EXPECT_EQ(valuesOf(d), (std::vector<float>{5, 2, 5})) << tool;
    EXPECT_EQ(d->minimum, 2) << tool;
    EXPECT_EQ(d->maximum, 5) << tool;
    EXPECT_EQ(nodes[2]->value, 5) << tool;
    seClearSelectedNodes(mesh, true);
    mesh.nodes.scalarDataSets.DeleteDataSet(&d);
  }
}

// A typed value refreshes its object from the active dataset (the plots that show it follow); a typed
// value or location of 3D mesh nodes drops what was computed from the nodes as they were. The create
// tools of the mesh nodes move the selected nodes as the select tools do.
TEST_F(TypedGridMeshValuesTest, TypedEditsRefreshTheirObjectAndTellTheMeshNodeFollower) {
  const DataSetItemServices saved = fnGetDataSetItemServices();
  std::vector<int> refreshed;
  DataSetItemServices recording;
  recording.refreshActive = [&refreshed](bool vector, int kind) {
    if (!vector) refreshed.push_back(kind);
  };
  fnSetDataSetItemServices(recording);
  int followed = 0;
  ewSet3DMeshNodeEditFollower([&followed] { ++followed; });
  const bool locked[] = {mdGetMeshNodesLocked(true), mdGetMeshNodesLocked(false)};
  for (bool is2D : {true, false})
    if (locked[is2D ? 0 : 1]) mdToggleMeshNodesLocked(is2D);

  build2D(2, 1);
  countingDataSet(ge2DGrid().scalarData, kGridModule2D, 2);
  ASSERT_TRUE(seToggle2DGridCell(1, false));
  EXPECT_EQ(ewApplyTypedValue(kToolSelect2DGridCells, 4, 1), 0);
  EXPECT_EQ(refreshed, std::vector<int>{MK_GRID2D});

  meshrec& mesh = me3DMesh();
  noderec* node = noNewNode(&mesh.nodes, true, false);
  countingDataSet(mesh.nodes.scalarDataSets, 6, 1);
  seInsertNodeIntoSelected(mesh, node, false);
  EXPECT_EQ(ewApplyTypedValue(kToolSelect3DMeshNodes, 5, 1), 0);
  EXPECT_EQ(followed, 1) << "after a value";
  const double z = 7;
  EXPECT_EQ(ewApplyTypedCoordinate(kToolSelect3DMeshNodes, nullptr, nullptr, &z), 0);
  EXPECT_EQ(node->z, 7);
  EXPECT_EQ(followed, 2) << "after a location";
  EXPECT_EQ(ewApplyTypedValue(kToolSelect3DGridNode, 5, 1), 0);
  EXPECT_EQ(followed, 2) << "the 3D grid is none of its business";

  meshrec& flat = me2DMesh();
  noderec* flatNode = noNewNode(&flat.nodes, true, false);
  seInsertNodeIntoSelected(flat, flatNode, false);
  const double x = 3;
  EXPECT_EQ(ewApplyTypedCoordinate(kToolCreate2DMeshNodes, &x, nullptr, nullptr), 0);
  EXPECT_EQ(flatNode->x, 3) << "\"Create Nodes\" moves the selected node";
  seClearSelectedNodes(flat, true);
  flat.Reset();

  for (bool is2D : {true, false})
    if (locked[is2D ? 0 : 1] != mdGetMeshNodesLocked(is2D)) mdToggleMeshNodesLocked(is2D);
  ewSet3DMeshNodeEditFollower(nullptr);
  fnSetDataSetItemServices(saved);
}

TEST_F(TypedGridMeshValuesTest, TheBarDescribesGridCellsAndNodesByTheGridKind) {
  build2D(2, 1);
  gridrec& grid2D = ge2DGrid();
  XYZFInfo info;
  ASSERT_TRUE(seToggle2DGridCell(2, false));
  struct KindCase {
    int gridType;
    unsigned cellF, nodeZ, nodeF;
  } kinds[] = {{kCellCentred, kFieldEdit, kFieldReadOnly, kFieldOff}, {kMeshCentred, XYZF_READ_ONLY, kFieldEdit, kFieldReadOnly}};
  gridnoderec* node = grid2D.nodes[4];
  for (const KindCase& k : kinds) {
    grid2D.gridType = k.gridType;
    EXPECT_TRUE(GetSelectionInfo(info));
    EXPECT_EQ(info.kind, kToolSelect2DGridCells);
    EXPECT_TRUE(info.text.starts_with("Cell ID: 2;  Material: ")) << info.text;
    EXPECT_TRUE(info.text.ends_with(";  Centroid x: 15, y: 5, z: 0;  Size i: 10, j: 10")) << info.text;
    EXPECT_EQ(info.xFlags, kFieldReadOnly);
    EXPECT_EQ(info.fFlags, k.cellF) << "grid kind " << k.gridType;
    seClearSelected2DGridCells();
    ASSERT_TRUE(seInsertGridNodeIntoSelecteds(node, SE_NO_DRAW, kGridModule2D));
    EXPECT_TRUE(GetSelectionInfo(info));
    const GridIndices at = geGetNodeIndices(ge2DGrid(), *node);
    EXPECT_EQ(info.text, "ID: " + std::to_string(node->id()) + "  I: " + std::to_string(at.i) +
                             "  J: " + std::to_string(at.j));
    EXPECT_EQ(info.zFlags, k.nodeZ) << "grid kind " << k.gridType;
    EXPECT_EQ(info.fFlags, k.nodeF) << "grid kind " << k.gridType;
    seUnselectAll(true);
    ASSERT_TRUE(seToggle2DGridCell(2, false));
  }
  ASSERT_TRUE(seToggle2DGridCell(1, false));
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Number of selected cells: 2");
  EXPECT_EQ(info.xFlags, kFieldReadOnly | XYZF_MIXED) << "the centroids differ in x";
  EXPECT_EQ(info.yFlags, kFieldReadOnly);
  seUnselectAll(true);

  // The 3D grid's cells are described only while it has an active dataset.
  build3D(2, 1, 1);
  ge3DGrid().gridType = kCellCentred;
  ASSERT_TRUE(seSelectGridCell(1, false, false));
  EXPECT_FALSE(GetSelectionInfo(info));
  countingDataSet(ge3DGrid().scalarData, kGridModule3D, 2);
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.kind, kToolSelect3DGridCells);
  EXPECT_TRUE(info.text.ends_with(";  Size i: 10, j: 10, k: 10")) << info.text;
  EXPECT_EQ(info.f, 1) << "the active dataset's value of the cell";
  EXPECT_EQ(info.fFlags, kFieldEdit);
  ASSERT_TRUE(seSelectGridCell(2, false, false));
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.text, "Number selected: 2");
  EXPECT_EQ(info.fFlags, kFieldEdit | XYZF_MIXED);

  // A solution's values are read, not typed.
  EDataSetNodePool pool;
  ETreeItemSolution* run = fnNewSolution(nullptr, MK_GRID3D, "/tmp/run.hed", 0);
  ASSERT_NE(run, nullptr);
  EDataSetList::ScalarSteps steps;
  steps.name = "head";
  steps.values = {{1, 2}};
  functionrec* head = ge3DGrid().scalarData.NewScalarDataSet(kGridModule3D, steps, run, pool.Make(false));
  ASSERT_NE(head, nullptr);
  ge3DGrid().scalarData.SetActive(head);
  EXPECT_TRUE(GetSelectionInfo(info));
  EXPECT_EQ(info.fFlags, kFieldReadOnly | XYZF_MIXED);

  // Nor are those of a MODFLOW array or model dataset, made again from the simulation when next shown.
  for (int kind : {TI_ARRAY, TI_FUNCMF}) {
    functionrec* rebuilt = countingDataSet(ge3DGrid().scalarData, kGridModule3D, 2);
    ETreeItemFunc node(nullptr, &ge3DGrid().scalarData, kind);
    rebuilt->SetTreeItem(&node);
    EXPECT_TRUE(GetSelectionInfo(info));
    EXPECT_EQ(info.fFlags, kFieldReadOnly | XYZF_MIXED) << "tree kind " << kind;
  }
}

// The sizes a selected 2D grid cell reports are its widths along i and j, also for a grid that stands
// upright, where one of them runs along z.
TEST_F(TypedGridMeshValuesTest, TwoDGridCellSizesFollowTheNumberingAxes) {
  const struct {
    const char* what;
    int iAxis, jAxis;
    const char* sizes;
  } cases[] = {
      {"lying flat", 1, 2, ";  Size i: 10, j: 20"},
      {"lying flat, i along y", 2, 1, ";  Size i: 20, j: 10"},
      {"upright, facing the front", 1, 3, ";  Size i: 10, j: 30"},
      {"upright, facing the side", 2, -3, ";  Size i: 20, j: 30"},
      {"upright, i along z", 3, 1, ";  Size i: 30, j: 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gridcreaterec p;
    p.is2D = 1;
    p.numCellsX = p.numCellsY = p.numCellsZ = 2;
    p.lengthX = 20.0, p.lengthY = 40.0, p.lengthZ = 60.0;
    p.iAxis = c.iAxis, p.jAxis = c.jAxis;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(seToggle2DGridCell(1, false));
    XYZFInfo info;
    EXPECT_TRUE(GetSelectionInfo(info));
    EXPECT_TRUE(info.text.ends_with(c.sizes)) << info.text;
    seUnselectAll(true);
    daDelete2DGridData();
  }
}

// Mesh nodes: one is editable where it lies; several show the fields they share, blank where they
// differ, and F takes no typing into a second active dataset.
TEST_F(TypedGridMeshValuesTest, TheBarDescribesMeshNodesByWhatTheyShare) {
  struct NodeCase {
    const char* what;
    bool is2D;
    std::vector<Point3d> places;  // x, y, z of the selected nodes
    std::vector<float> values;
    bool secondActive, markedForRemoval;
    bool claims;
    std::string text;
    unsigned x, y, z, f;
  } cases[] = {
      {"one 2D node", true, {{1, 2, 3}}, {4}, false, false, true, "ID: 1", kFieldEdit, kFieldEdit, kFieldEdit,
       kFieldReadOnly},
      {"a 2D node marked for removal", true, {{1, 2, 3}}, {4}, false, true, false, "", 0, 0, 0, 0},
      {"two 2D nodes at one z", true, {{1, 2, 3}, {5, 6, 3}}, {4, 7}, false, false, true, "", kFieldOff, kFieldOff,
       kFieldEdit, kFieldReadOnly},
      {"two 2D nodes at two z", true, {{1, 2, 3}, {5, 6, 8}}, {4, 4}, false, false, true, "", kFieldOff, kFieldOff,
       kFieldEdit | XYZF_MIXED, kFieldReadOnly | XYZF_MIXED},
      {"one 3D node", false, {{1, 2, 3}}, {4}, false, false, true, "ID: 1", kFieldEdit, kFieldEdit, kFieldEdit,
       kFieldEdit},
      {"one 3D node of the second active dataset", false, {{1, 2, 3}}, {4}, true, false, true, "ID: 1", kFieldEdit,
       kFieldEdit, kFieldEdit, kFieldReadOnly},
      {"three 3D nodes apart in x with two values", false, {{1, 2, 3}, {5, 2, 3}, {9, 2, 3}}, {4, 4, 6}, false, false,
       true, "Number of selected nodes: 3", kFieldReadOnly | XYZF_MIXED, kFieldReadOnly, kFieldEdit,
       kFieldEdit | XYZF_MIXED},
  };
  for (const NodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    meshrec& mesh = c.is2D ? me2DMesh() : me3DMesh();
    functionrec* d = countingDataSet(mesh.nodes.scalarDataSets, c.is2D ? 3 : 6, int(c.places.size()));
    if (c.secondActive) mesh.nodes.scalarDataSets.setSecondActive(d);
    for (std::size_t k = 0; k < c.places.size(); ++k) {
      noderec* node = noNewNode(&mesh.nodes, true, false);
      node->x = c.places[k].x, node->y = c.places[k].y, node->z = c.places[k].z, node->value = c.values[k];
      if (c.markedForRemoval) node->flags |= NODE_MARKED_FOR_REMOVAL;
      seInsertNodeIntoSelected(mesh, node, false);
    }
    XYZFInfo info;
    EXPECT_EQ(GetSelectionInfo(info), c.claims);
    EXPECT_EQ(info.text, c.text);
    EXPECT_EQ(info.xFlags, c.x);
    EXPECT_EQ(info.yFlags, c.y);
    EXPECT_EQ(info.zFlags, c.z);
    EXPECT_EQ(info.fFlags, c.f);
    seUnselectAll(true);
    mesh.nodes.scalarDataSets.setSecondActive(nullptr);
    mesh.Reset();
  }
}

}  // namespace

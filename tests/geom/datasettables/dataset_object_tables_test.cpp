// The value editor's table over the registered objects of every kind: the columns each kind lists,
// the rows in the object's order, and the active bits the editors read and set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataSet.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetOwner.h"
#include "data/FileBackedDataSets.h"
#include "data/tools/DataSetActivity.h"
#include "data/tools/DataSetObjectTable.h"
#include "data/tools/DataSetValueTable.h"
#include "data/tools/InactiveValues.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "geom/borehole/Borehole.h"
#include "geom/borehole/SampleValueTable.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDataSetOwners.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridDisplayLists.h"
#include "geom/grid/GridRecord.h"
#include "geom/mesh/record/E1DMesh.h"
#include "geom/mesh/record/MeshDataSetOwners.h"
#include "geom/mesh/record/MeshRecord.h"
#include "geom/mesh/record/OneDMeshStore.h"
#include "geom/mesh/record/OneDMeshValueTable.h"
#include "geom/scatter/ScatterDataSets.h"
#include "geom/scatter/ScatterSet.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TinDataSetOwner.h"
#include "platform/RecordingUserInterface.h"

namespace {

class DataSetObjectTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ptResetTree();
    fnResetDataSetOwners();
    fnResetInactiveValues();
    tnResetTinModule();
    scResetScatterModule();
    tnInstallTinDataSetOwner();
    scInstallScatterDataSetOwners();
    meInstallMeshDataSetOwners();
    geInstallGridDataSetOwners();
    bhInstallSampleValueTable();
    meInstall1DMeshValueTable();
  }
  void TearDown() override {
    fnDeleteFunctionList(values);
    bhDeleteAllBoreholes();
    meDelete1DMesh();
    me2DMesh().Reset();
    me3DMesh().Reset();
    daDelete3DGridData(0);
    daDelete2DGridData();
    scResetScatterModule();
    tnResetTinModule();
    fnResetInactiveValues();
    fnResetDataSetOwners();
    ptResetTree();
  }

  template <typename List>
  static void addVertices(List& list, const std::vector<Point3d>& points) {
    for (const Point3d& p : points) {
      vertexrec* v = nullptr;
      vrAddVertex(list, v, true);
      v->x = p.x, v->y = p.y, v->z = p.z;
    }
  }
  static scatterrec* scatterSet(int kind, const std::vector<Point3d>& points) {
    scatterlisttype& list = scGetScatterList(kind);
    scatterrec* set = kind == SCATTER_KIND_2D ? scCreateScatterSet(list, false) : scCreate3DScatterSet(list, false);
    addVertices(set->points, points);
    scSetActiveScatterSet(list, set);
    return set;
  }
  // Mesh nodes made in the given order get ids 1.. ; the ids given here then renumber them.
  static void meshNodes(meshrec& mesh, const std::vector<std::pair<int, Point3d>>& nodes) {
    for (const auto& [id, p] : nodes) {
      noderec* n = noNewNode(&mesh.nodes, true, false);
      n->id = id, n->x = p.x, n->y = p.y, n->z = p.z;
    }
  }
  // A borehole of that name whose sample points take the next positions of the sample datasets.
  static void borehole(const std::string& name, const std::vector<Point3d>& samples, int first) {
    boreholerec* created = nullptr;
    ASSERT_TRUE(bhNewBorehole(bhGetBoreholeList(), created, false, nullptr, nullptr, false));
    created->name = name;
    created->samplePoints = samples;
    created->firstSampleIndex = first;
  }
  static void build(bool is2D, int nx, int ny, int nz, int gridType, int numbering) {
    gridcreaterec p;
    p.is2D = is2D ? 1 : 0;
    p.numCellsX = nx, p.numCellsY = ny, p.numCellsZ = nz;
    p.lengthX = 10.0 * nx, p.lengthY = 10.0 * ny, p.lengthZ = 10.0 * nz;
    p.numbering = numbering;
    ASSERT_TRUE(is2D ? fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false)
                     : fdiBuild3DGrid(p, 1, nullptr, nullptr, nullptr, false));
    geGrid(is2D).gridType = gridType;
  }
  // A one-step scalar dataset of values 1, 2, 3 ... (with flags when given), outside every object.
  functionrec* dataset(int moduleKind, int count, std::vector<unsigned char> flags = {}) {
    EDataSetList::ScalarSteps s;
    s.name = "f";
    s.nc = count;
    std::vector<float> v;
    for (int i = 0; i < count; ++i) v.push_back(static_cast<float>(i + 1));
    s.values = {v};
    if (!flags.empty()) s.flags = {flags};
    s.times = {0};
    s.minima = {1};
    s.maxima = {static_cast<float>(count)};
    return fnNewFunctionToScalarList(&values, moduleKind, s, nullptr, pool.Make(false), nullptr);
  }
  static std::vector<std::string> row(const EDataSetValueTable& table, int r) {
    std::vector<std::string> texts;
    for (int c = 0; c < table.ColumnCount(); ++c) texts.push_back(table.Text(r, c));
    return texts;
  }

  RecordingUserInterface ui;
  functionlisttype values;
  EDataSetNodePool pool;
};

TEST_F(DataSetObjectTablesTest, EachKindListsItsRowsWithItsColumns) {
  tinrec* tin = tnNewTin(false, nullptr, "t");
  addVertices(tin->vertices, {{1, 2, 3}, {4, 5, 6}});
  tnSetActiveTin(tin);
  scatterSet(SCATTER_KIND_2D, {{1, 2, 0}, {7, 8, 0}});
  scatterSet(SCATTER_KIND_3D, {{1, 2, 3}, {7, 8, 9}});
  // Listed out of id order: the table lists them by id.
  meshNodes(me2DMesh(), {{2, {4, 5, 6}}, {1, {1, 2, 3}}});
  meshNodes(me3DMesh(), {{2, {4, 5, 6}}, {1, {1, 2, 3}}});
  // Sample points borehole by borehole, each row named by its borehole.
  borehole("b1", {{1, 2, 3}}, 0);
  borehole("b2", {{4, 5, 6}, {4, 5, 2}}, 1);
  auto line = std::make_unique<E1DMesh>();
  line->AddPoint(1, 2, 3);
  line->AddPoint(4, 5, 6);
  meSet1DMesh(std::move(line));
  build(true, 2, 1, 0, kMeshCentred, 0);
  // Numbered i fastest: the second row (j = 2) is cell 3.
  build(false, 2, 2, 1, kCellCentred, 1);
  struct Case {
    int moduleKind;
    int numValues, numCells;
    bool perCell;
    std::vector<std::string> headers, second;
  } cases[] = {
      {MK_TIN, 2, 2, false, {"", "id", "x", "y", "z", "f"}, {"2", "2", "4.0", "5.0", "6.0", "2.0"}},
      {MK_SCAT2D, 2, 2, false, {"", "label", "x", "y", "f"}, {"2", "2", "7.0", "8.0", "2.0"}},
      {MK_SCAT3D, 2, 2, false, {"", "label", "x", "y", "z", "f"}, {"2", "2", "7.0", "8.0", "9.0", "2.0"}},
      {MK_MESH2D, 2, 0, false, {"", "id", "x", "y", "z", "f"}, {"2", "2", "4.0", "5.0", "6.0", "2.0"}},
      {MK_MESH3D, 2, 0, false, {"", "ID", "x", "y", "z", "f"}, {"2", "2", "4.0", "5.0", "6.0", "2.0"}},
      {MK_BOREHOLE, 3, 3, false, {"", "id", "x", "y", "z", "f"}, {"2", "b2", "4.0", "5.0", "6.0", "2.0"}},
      {MK_MESH1D, 2, 2, false, {"", "id", "x", "y", "z", "f"}, {"2", "2", "4.0", "5.0", "6.0", "2.0"}},
      // Nodes of a 1 x 2 cell grid (i along y, j along x): 2 x 3 of them, j fastest.
      {MK_GRID2D, 6, 2, false, {"", "id", "i", "j", "f"}, {"2", "2", "1", "2", "2.0"}},
      {MK_GRID2D, 6, 2, true, {"", "id", "i", "j"}, {"2", "2", "1", "2"}},
      {MK_GRID3D, 4, 4, false, {"", "id", "k", "i", "j", "f"}, {"2", "3", "1", "1", "2", "3.0"}},
  };
  for (const Case& c : cases) {
    functionrec* d = dataset(c.moduleKind, c.numValues);
    ASSERT_NE(d, nullptr);
    EDataSetValueTable table;
    ASSERT_TRUE(table.Load(*d, {c.moduleKind, false, c.numValues, c.numCells, true})) << c.moduleKind;
    if (c.perCell) table.Show(true);
    EXPECT_EQ(table.RowCount(), (c.perCell ? c.numCells : c.numValues) + 1) << c.moduleKind;
    EXPECT_EQ(row(table, 0), c.headers) << c.moduleKind;
    EXPECT_EQ(row(table, 2), c.second) << c.moduleKind;
  }
  EXPECT_EQ(me2DMesh().nodes.first->id, 1) << "the node list is sorted by id";
}

TEST_F(DataSetObjectTablesTest, InactiveFlagsReachThePointsAndTheGridCells) {
  // A scatter set: the activity rebuild clears the bits of the points whose value is listed.
  scatterrec* set = scatterSet(SCATTER_KIND_2D, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  set->rebuildLists = 0;
  EDataSetList::ScalarSteps s{"f", DATASET_NONE, {{5, -1, 7}}, {}, {0}, {-1}, {7}, 3};
  ETreeItem* root = ptGetOrCreateRootItem(ptGetRootIndex(MK_SCAT2D));
  functionrec* d = fnNewFunctionToScalarList(&set->points.scalars, MK_SCAT2D, s, root, pool.Make(false), nullptr);
  ASSERT_NE(d, nullptr);
  fnSetInactiveValues({-1});
  ASSERT_NE(fnRebuildDatasetActivity(3, 3, false, d), nullptr);
  EDataSetObjectTable* points = fnGetObjectTable(MK_SCAT2D);
  ASSERT_NE(points, nullptr);
  EXPECT_EQ(points->CountedValues(3), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(set->rebuildLists, SCATTER_REBUILD_ALL) << "the drawing follows the new activity";
  points->SetValuesActive({1, 1, 0});
  EXPECT_EQ(points->CountedValues(4), (std::vector<bool>{true, true, false, true})) << "no fourth point: counts";

  // The answers follow the list as it is now, not as an earlier question found it: ids renumbered.
  vertexrec* second = set->points.head->next;
  second->id = 3;
  second->next->id = 2;
  EXPECT_EQ(points->CountedValues(3), (std::vector<bool>{true, false, true}));

  // A cell-centred grid: a cell's activity counts its value; a change makes the drawing stale.
  build(false, 2, 1, 1, kCellCentred, 0);
  EDataSetObjectTable* cells = fnGetObjectTable(MK_GRID3D);
  ASSERT_NE(cells, nullptr);
  cells->SetValuesActive({1, 0});
  EXPECT_EQ(cells->CountedValues(2), (std::vector<bool>{true, false}));
  gridrec& grid = ge3DGrid();
  grid.displayDirty = 0;
  cells->ActivityChanged();
  EXPECT_TRUE(grid.activeCells.empty()) << "built again from the active dataset at the next use";
  EXPECT_EQ(grid.displayDirty, ~0u);
  EXPECT_EQ(cells->CountedValues(2), (std::vector<bool>{true, true})) << "no dataset gives activity: every cell active";
}

}  // namespace

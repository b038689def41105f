/*
 * Builds elevation datasets for meshes and grids and checks both the record in memory and the
 * binary file behind it. The fakes stand in for the geometry: a builder asks them for elevations
 * and counts, puts a dataset into their scalar list, and reports back through setters whose
 * effects the fakes record. The built dataset is then found as the list's second active one.
 * Dataset owners, the project tree and the temporary folder source are global, so the fixture sets
 * them back around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/io/TempFolder.h"
#include "data/BinaryDatasetReader.h"
#include "data/DataSetImport.h"
#include "data/DataSetLifecycle.h"
#include "data/DataSetList.h"
#include "data/DataSetOwner.h"
#include "data/OpenFile.h"
#include "data/tools/ElevationDataSetFile.h"
#include "data/tools/GridNodeElevation.h"
#include "data/tools/MeshNodeElevation.h"
#include "data/tools/items/DataSetItems.h"
#include "data/tree/ProjectTree.h"
#include "data/tree/TreeKinds.h"
#include "data/tree/TreeServices.h"
#include "platform/RecordingUserInterface.h"

namespace {

// A mesh whose nodes are listed in any order.
class FakeMesh : public ENodeElevationMesh {
 public:
  explicit FakeMesh(int moduleKind) : moduleKind(moduleKind) {}
  // The mesh owns the datasets in both lists, including those a builder adds, and frees them here.
  ~FakeMesh() override {
    fnDeleteFunctionList(scalars);
    fnDeleteFunctionList(vectors);
  }
  int GetModuleKind() const override { return moduleKind; }
  functionlisttype& GetScalarDataSetList() override { return scalars; }
  functionlisttype& GetVectorDataSetList() override { return vectors; }
  int NumElements() const override { return elements; }
  // Counted rather than flagged, so a test can tell one renumbering from several, or from none as
  // for the 1D mesh.
  void UpdateIds() override { ++idUpdates; }
  std::vector<NodeElevation> GetNodeElevations() const override { return nodes; }
  void SetCurrentValues(const std::vector<float>& values) override { currentValues = values; }
  void SetElevationBuilt() override { built = true; }

  int moduleKind;
  functionlisttype scalars, vectors;
  std::vector<NodeElevation> nodes;
  int elements = 2;
  int idUpdates = 0;
  std::vector<float> currentValues;
  bool built = false;
};

// A 3D grid of cells whose centroids and nodes have given z values; cell ids count the first
// numbering direction fastest.
class FakeGrid3D : public ENodeElevationGrid3D {
 public:
  ~FakeGrid3D() override { fnDeleteFunctionList(scalars); }
  functionlisttype& GetScalarDataSetList() override { return scalars; }
  int NumCells() const override { return dims[0] * dims[1] * dims[2]; }
  // Nodes number one more than cells along each direction: dims 2, 1, 2 give 3 * 2 * 3 = 18 nodes
  // for 4 cells.
  int NumNodes() const override { return (dims[0] + 1) * (dims[1] + 1) * (dims[2] + 1); }
  bool IsCellCentred() const override { return cellCentred; }
  void SetElevationBuilt() override { built = true; }
  // Ids start at 1. An id outside cellZ throws from at() instead of reading a stray value.
  Point3d GetCellCentroid(int id) const override { return {0, 0, cellZ.at(id - 1)}; }
  // Node heights start above 100, well away from the cell heights, so a mix-up of nodes and cells
  // shows in the values.
  Point3d GetNodeLocation(int id) const override { return {0, 0, 100.0 + id}; }
  // Origin and extent give the range -20 .. 10, which matches neither the cell nor the node
  // heights; a test can thus tell that a range came from here.
  double GetOriginZ() const override { return -20; }
  double GetZExtent() const override { return 30; }
  bool IsTrueLayerDisplay() const override { return trueLayers; }
  std::array<int, 3> GetOrder() const override { return order; }
  int NumLayers() const override {
    // The layer count is the size along whichever numbering direction is the vertical axis, 3 or
    // -3. With order 3, 1, 2 that is dims[0]; with 1, 2, 3 it is dims[2].
    for (int d = 0; d < 3; ++d)
      if (std::abs(order[d]) == 3) return dims[d];
    return dims[2];
  }
  // The indices i, j and k start at 1. With dims 2, 1, 2 the cell (1, 1, 2) has id 1 + 2 * (0 + 1
  // * 1) = 3.
  int GetCellId(int i, int j, int k) const override { return i + dims[0] * ((j - 1) + dims[1] * (k - 1)); }

  functionlisttype scalars;
  std::array<int, 3> dims{2, 1, 2};  // along the numbering directions
  std::array<int, 3> order{1, 2, 3};
  std::vector<double> cellZ{2, 50, 8, -3};
  bool cellCentred = true;
  bool trueLayers = false;
  bool built = false;
};

// A 2D grid with one elevation for all its nodes. It keeps what the builder hands back, so a test
// can see whether the nodes were set and the insertion array released.
class FakeGrid2D : public ENodeElevationGrid2D {
 public:
  ~FakeGrid2D() override { fnDeleteFunctionList(scalars); }
  functionlisttype& GetScalarDataSetList() override { return scalars; }
  int NumCells() const override { return cells; }
  int NumNodes() const override { return 6; }
  bool IsCellCentred() const override { return false; }
  void SetElevationBuilt() override { built = true; }
  double GetElevation() const override { return 12.5; }
  void SetNodeElevations(double z) override { nodeZ = z; }
  void ReleaseInsertionArray() override { released = true; }

  functionlisttype scalars;
  int cells = 2;
  double nodeZ = 0;
  bool released = false;
  bool built = false;
};

struct ReadBack {
  std::vector<float> values;
  std::vector<unsigned char> flags;
};

// Reads the first step. A failed read is recorded as a test failure, but the test goes on with
// whatever was filled in.
ReadBack values(functionrec* d) {
  ReadBack r;
  EXPECT_TRUE(d->GetScalarValues(0, r.values, r.flags));
  return r;
}

int fileObjectType(const std::string& path) {
  FilePtr file = openFile(path, "rb");
  BinaryDatasetHeader header;
  // A file that cannot be opened or whose header cannot be read gives -1, so a comparison with a
  // real object type fails instead of crashing.
  return file && daReadBinaryHeader(file.get(), header) ? header.objectType : -1;
}

class NodeElevationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The root items are made after the reset, which would otherwise drop them again; the tests
    // look up module roots as parents for datasets.
    ptResetTree();
    fnResetDataSetOwners();
    for (int kind : {MK_MESH2D, MK_MESH3D, MK_MESH1D, MK_GRID2D, MK_GRID3D})
      ptGetOrCreateRootItem(ptGetRootIndex(kind));
  }
  void TearDown() override {
    // Puts the temporary folder source back even when a test has broken it, so later tests can
    // make files again.
    ioSetTempFolderSource({});
    fnDeleteFunctionList(reread);
    ptResetTree();
    fnResetDataSetOwners();
  }
  // The dataset's file as the binary dataset import reads it, into a list of its own.
  functionrec* imported(const functionrec* d, int nd, int nc) {
    // The list holds one import at a time: a pointer returned by an earlier call is dead once this
    // runs.
    fnDeleteFunctionList(reread);
    DataSetImportTarget target;
    target.scalars = &reread;
    target.nd = nd;
    target.nc = nc;
    EXPECT_TRUE(fnReadBinaryDataSetFile(d->GetFilePath(), target));
    return reread.head();
  }
  std::string lastMessage() const { return ui.messages.empty() ? std::string() : ui.messages.back().text; }
  // Points the temporary folder at a folder that does not exist, so that no file can be made.
  static void breakTempFolder() { ioSetTempFolderSource([] { return std::string("/nonexistent-zelt-folder/"); }); }

  RecordingUserInterface ui;
  functionlisttype reread;
};

TEST_F(NodeElevationTest, MeshNodesFillTheirIdsPlaceInARealDatasetFile) {
  for (int kind : {MK_MESH2D, MK_MESH3D}) {
    SCOPED_TRACE(kind);
    FakeMesh mesh(kind);
    // Listed out of id order on purpose: value i must belong to node i + 1, so the expected array
    // is -1, 5, 2.5 and not the listing order.
    mesh.nodes = {{3, 2.5}, {1, -1.0}, {2, 5.0}};
    noBuildNodeElevationFunction(&mesh);

    functionrec* d = mesh.scalars.secondActive();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(mesh.scalars.count(), 1);
    EXPECT_EQ(mesh.scalars.GetActive(false), d);
    EXPECT_EQ(d->GetName(), "default");
    EXPECT_EQ(d->GetTreeItem()->GetParentItem(), ptGetModuleRoot(kind));
    EXPECT_EQ(values(d).values, (std::vector<float>{-1.0f, 5.0f, 2.5f}));
    EXPECT_EQ(mesh.currentValues, (std::vector<float>{-1.0f, 5.0f, 2.5f}));
    EXPECT_TRUE(mesh.built);
    EXPECT_EQ(mesh.idUpdates, 1);
    EXPECT_EQ(d->GetCurrentTimestep(), 0);
    EXPECT_EQ(fileObjectType(d->GetFilePath()), kind);

    // Three nodes and two elements are the counts the import is given; they match the mesh's node
    // list and its default element count.
    functionrec* read = imported(d, 3, 2);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetName(), "default");
    EXPECT_EQ(read->GetNumTimesteps(), 1);
    EXPECT_EQ(read->GetTime(0), 0.0);
    EXPECT_EQ(read->GetRefTime(), DATASET_NONE);
    EXPECT_EQ(read->guid, d->guid);
    EXPECT_EQ(read->GetTimestepMin(0), -1.0);
    EXPECT_EQ(read->GetTimestepMax(0), 5.0);
    EXPECT_EQ(values(read).values, values(d).values);
    EXPECT_TRUE(values(read).flags.empty());
  }
}

TEST_F(NodeElevationTest, ARebuildRewritesTheSameDatasetWithTheMeshsCurrentNodes) {
  FakeMesh mesh(MK_MESH2D);
  mesh.nodes = {{1, 1.0}, {2, 2.0}};
  noBuildNodeElevationFunction(&mesh);
  functionrec* d = mesh.scalars.secondActive();
  ASSERT_NE(d, nullptr);
  // Path, guid and tree node are noted before the rebuild. The guid and the node must survive it,
  // while the path must change and the old file must go.
  const std::string firstFile = d->GetFilePath();
  const Guid guid = d->guid;
  EDataSetNode* node = d->GetTreeItem();

  // The mesh gained a node: the record's counts must follow the file, or the new value is lost.
  mesh.nodes = {{1, 7.0}, {2, 8.0}, {3, 9.0}};
  noBuildNodeElevationFunction(&mesh);
  EXPECT_EQ(mesh.scalars.secondActive(), d);
  EXPECT_EQ(mesh.scalars.count(), 1);
  EXPECT_EQ(d->guid, guid);
  EXPECT_EQ(d->GetTreeItem(), node);
  EXPECT_EQ(d->GetNumTimesteps(), 1);
  EXPECT_NE(d->GetFilePath(), firstFile);
  EXPECT_FALSE(std::filesystem::exists(firstFile));
  EXPECT_EQ(values(d).values, (std::vector<float>{7, 8, 9}));
  // The range is that of the new values alone. Had it only been widened, the minimum would still
  // be 1.0 from the first build.
  EXPECT_EQ(d->minimum, 7.0);
  EXPECT_EQ(d->maximum, 9.0);
}

// Regression: a node id beyond the number of nodes was written past the end of the value array.
TEST_F(NodeElevationTest, ANodeIdBeyondTheNodeCountHasNoValue) {
  FakeMesh mesh(MK_MESH2D);
  mesh.nodes = {{1, 1.0}, {5, 9.0}};
  noBuildNodeElevationFunction(&mesh);
  functionrec* d = mesh.scalars.secondActive();
  ASSERT_NE(d, nullptr);
  // Two nodes make an array of two. Id 5 finds no place in it, so its 9.0 is dropped from the
  // values and from the maximum, and the second place, which no node claims, stays 0.
  EXPECT_EQ(values(d).values, (std::vector<float>{1, 0}));
  EXPECT_EQ(d->maximum, 1.0);
}

// Regression: the first dataset of a 3D mesh that already had datasets took the elevation role, so
// the next build overwrote (and deleted the file of) a solution dataset.
TEST_F(NodeElevationTest, AnEarlierDatasetOfThe3DMeshKeepsItsValues) {
  FakeMesh mesh(MK_MESH3D);
  mesh.nodes = {{1, 1.0}, {2, 2.0}};
  EDataSetList::ScalarSteps head;
  head.name = "head";
  head.values = {{40, 41}};
  functionrec* solution = mesh.scalars.NewScalarDataSet(MK_MESH3D, head, nullptr, nullptr);
  ASSERT_NE(solution, nullptr);

  // Built twice because the second build rewrites whatever holds the elevation role; a dataset
  // wrongly given that role by the first build would lose its values here.
  noBuildNodeElevationFunction(&mesh);
  noBuildNodeElevationFunction(&mesh);
  EXPECT_EQ(mesh.scalars.count(), 2);
  ASSERT_NE(mesh.scalars.secondActive(), solution);
  EXPECT_EQ(mesh.scalars.secondActive()->GetName(), "default");
  EXPECT_EQ(values(solution).values, (std::vector<float>{40, 41}));
}

TEST_F(NodeElevationTest, The1DMeshValuesFollowNodeOrder) {
  FakeMesh mesh(MK_MESH1D);
  mesh.nodes = {{1, 3.0}, {2, -4.0}};
  // The vector list gets a dataset so that the check below means something: building must not give
  // it a second active entry.
  mesh.vectors.Append(fnNewFunction());
  noBuild1DMeshNodeElevationFunction(&mesh);

  functionrec* d = mesh.scalars.secondActive();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetName(), "default");
  EXPECT_EQ(fileObjectType(d->GetFilePath()), OBJECT_MESH1D);
  EXPECT_EQ(values(d).values, (std::vector<float>{3, -4}));
  EXPECT_EQ(mesh.currentValues, (std::vector<float>{3, -4}));
  EXPECT_EQ(mesh.idUpdates, 0);
  EXPECT_EQ(mesh.vectors.secondActive(), nullptr);
  EXPECT_TRUE(mesh.built);
}

TEST_F(NodeElevationTest, A3DGridHoldsCellOrNodeElevationsWithItsOwnRange) {
  struct Case {
    const char* what;
    bool cellCentred, trueLayers;
    std::array<int, 3> order;
    std::vector<float> values;
    double minimum, maximum;
  };
  const std::vector<Case> cases = {
      // The inner cells (50 and -3) lie outside the corner cells' range (cells 1 and 3).
      {"corner cells", true, false, {1, 2, 3}, {2, 50, 8, -3}, 2, 8},
      {"vertical first direction", true, false, {3, 1, 2}, {2, 50, 8, -3}, 2, 50},
      {"true layers", true, true, {1, 2, 3}, {2, 50, 8, -3}, -3, 50},
      {"mesh-centred", false, true, {1, 2, 3}, {}, -20, 10},
  };
  // Cells count towards the range by layer: with order 1, 2, 3 the corner cells 1 and 3 give 2 ..
  // 8, with order 3, 1, 2 cells 1 and 2 give 2 .. 50. True layers take all cells, and a
  // mesh-centred grid takes its origin and extent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeGrid3D grid;
    grid.cellCentred = c.cellCentred;
    grid.trueLayers = c.trueLayers;
    grid.order = c.order;
    // Cell 2 is inactive, yet its height of 50 still sets the maximum in two of the cases: the
    // flags are stored with the dataset but do not narrow its range.
    const std::vector<unsigned char> flags{1, 0, 1, 1};
    ASSERT_TRUE(noBuildGridNodeElevationFunction(&grid, flags));
    functionrec* d = grid.scalars.secondActive();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetName(), "elevation");
    EXPECT_EQ(grid.scalars.GetActive(false), d);
    EXPECT_EQ(fileObjectType(d->GetFilePath()), OBJECT_GRID3D);
    const ReadBack read = values(d);
    if (c.cellCentred) {
      EXPECT_EQ(read.values, c.values);
    } else {
      ASSERT_EQ(read.values.size(), 18u);
      // The last of the 18 nodes has id 18 and so the height 100 + 18.
      EXPECT_EQ(read.values[17], 118.0f);
    }
    EXPECT_EQ(read.flags, flags);
    EXPECT_EQ(d->GetTimestepMin(0), c.minimum);
    EXPECT_EQ(d->GetTimestepMax(0), c.maximum);
    EXPECT_EQ(d->minimum, c.minimum);
    EXPECT_EQ(d->maximum, c.maximum);
    EXPECT_TRUE(grid.built);
  }
}

TEST_F(NodeElevationTest, TheGridElevationIsMadeActiveOnlyWhenTheListHasNone) {
  FakeGrid3D grid;
  EDataSetNodePool pool;
  EDataSetList::ScalarSteps porosity;
  porosity.name = "porosity";
  porosity.values = {{1, 2, 3, 4}};
  functionrec* active =
      grid.scalars.NewScalarDataSet(MK_GRID3D, porosity, ptGetModuleRoot(MK_GRID3D), pool.Make(false));
  // The porosity dataset must already be active before the build, or the check after it would not
  // show that the builder leaves an existing choice alone.
  ASSERT_EQ(grid.scalars.GetActive(false), active);
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&grid));
  EXPECT_EQ(grid.scalars.GetActive(false), active);
  EXPECT_NE(grid.scalars.secondActive(), active);
}

TEST_F(NodeElevationTest, The2DGridHoldsItsSingleElevation) {
  FakeGrid2D grid;
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&grid));
  functionrec* d = grid.scalars.secondActive();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->GetName(), "default");
  EXPECT_EQ(fileObjectType(d->GetFilePath()), OBJECT_GRID2D);
  EXPECT_EQ(values(d).values, std::vector<float>(6, 12.5f));
  EXPECT_EQ(d->GetTimestepMin(0), 12.5);
  EXPECT_EQ(d->GetTimestepMax(0), 12.5);
  EXPECT_EQ(grid.nodeZ, 12.5);
  EXPECT_TRUE(grid.released);

  FakeGrid2D empty;
  // Without cells the builder gives up before it touches anything: no dataset is added and the
  // insertion array is not released.
  empty.cells = 0;
  EXPECT_FALSE(noBuildGridNodeElevationFunction(&empty));
  EXPECT_EQ(empty.scalars.count(), 0);
  EXPECT_FALSE(empty.released);
}

TEST_F(NodeElevationTest, AFileThatCannotBeMadeIsReported) {
  FakeMesh mesh(MK_MESH2D);
  mesh.nodes = {{1, 1.0}};
  // Both datasets are built while files can still be made, so that the failing rebuilds have
  // something to empty or to remove.
  noBuildNodeElevationFunction(&mesh);
  FakeGrid2D grid;
  ASSERT_TRUE(noBuildGridNodeElevationFunction(&grid));
  breakTempFolder();

  // The mesh keeps its dataset, emptied; the grid loses its dataset.
  noBuildNodeElevationFunction(&mesh);
  EXPECT_EQ(lastMessage(), "Error in fnInitializeBinaryFile called from noBuildNodeElevationFunction.");
  EXPECT_EQ(ui.messages.back().icon, MessageIcon::Error);
  ASSERT_NE(mesh.scalars.secondActive(), nullptr);
  EXPECT_EQ(mesh.scalars.secondActive()->GetNumTimesteps(), 0);

  EXPECT_FALSE(noBuildGridNodeElevationFunction(&grid));
  EXPECT_EQ(lastMessage(), "Error in fnInitializeBinaryFile called from noBuildGridNodeElevationFunction.");
  EXPECT_EQ(grid.scalars.count(), 0);
  // The role is cleared along with the dataset, so the list is not left pointing at a freed
  // record.
  EXPECT_EQ(grid.scalars.secondActive(), nullptr);
}

TEST_F(NodeElevationTest, ResettingEmptiesOnlyWhatTheDatasetOwns) {
  // File-backed with a step: its file goes, a new path is waiting.
  FakeMesh mesh(MK_MESH2D);
  mesh.nodes = {{1, 1.0}};
  noBuildNodeElevationFunction(&mesh);
  functionrec* built = mesh.scalars.secondActive();
  const std::string oldPath = built->GetFilePath();
  fnResetFunctionFile(*built);
  EXPECT_EQ(built->GetNumTimesteps(), 0);
  EXPECT_FALSE(std::filesystem::exists(oldPath));
  EXPECT_NE(built->GetFilePath(), oldPath);

  // File-backed without steps: untouched.
  std::unique_ptr<functionrec> fresh = fnNewFunction();
  // A new record already has a path. With no step there is nothing to empty, so resetting must
  // keep it.
  const std::string freshPath = fresh->GetFilePath();
  fnResetFunctionFile(*fresh);
  EXPECT_EQ(fresh->GetFilePath(), freshPath);

  // Regression: a dataset still reading from a project file it does not own, with no step loaded,
  // kept that path, and the builder then wrote over the project file.
  const std::string project = (std::filesystem::temp_directory_path() / "elevation-project.zop").string();
  // The unnamed stream closes at the end of this statement, so the seven bytes are on disk before
  // the reset and the size check below can tell whether the file was touched.
  std::ofstream(project) << "project";
  std::unique_ptr<functionrec> stored = fnNewFunction();
  stored->loadMode = LOAD_ZOPA_BACKED;
  stored->floatValues = true;
  stored->SetFilePath(project);
  fnResetFunctionFile(*stored);
  EXPECT_NE(stored->GetFilePath(), project);
  EXPECT_EQ(stored->loadMode, LOAD_FILE_BACKED);
  EXPECT_FALSE(stored->floatValues);
  EXPECT_EQ(std::filesystem::file_size(project), 7u);
  // The checks above do not end the test when they fail, so the file is removed in that case too.
  std::filesystem::remove(project);
}

}  // namespace

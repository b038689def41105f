// Inserting and merging grid interfaces, moving interfaces through a dragged node.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <new>
#include <set>
#include <vector>

#include "GridFixture.h"
#include "data/GridNodes.h"
#include "data/tools/items/DataSetItems.h"
#include "geom/grid/CurrentParticleSets.h"
#include "geom/grid/GridElevationDataSet.h"
#include "geom/grid/GridInterfaceInsert.h"
#include "geom/grid/GridInterfaceMerge.h"
#include "geom/grid/GridInterfaceMoves.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridModels.h"
#include "geom/grid/GridQueries.h"
#include "geom/mesh/ElementRecords.h"
#include "models/modflow/simulation/ModflowCellStore.h"
#include "models/modflow/simulation/ModflowGridEdits.h"

namespace {

// The bit in gridFlags that the merges driven by a selection read to find the cells to merge.
constexpr unsigned char kSelected = 0x04;

class GridInterfaceEditTest : public GridFixture {
 protected:
  // The record source is shared by all edits, so a throwing one left behind would make the next
  // test's inserts fail. Clearing it here also covers a test that an ASSERT ended early.
  void TearDown() override {
    geiSetGridRecordSource({});
    GridFixture::TearDown();
  }

  // Every cell's (i, j, k) by record, to compare a grid before and after.
  static std::map<const gridcellrec*, std::vector<int>> cellIndices(const gridrec& g) {
    // The key is the record's address, so two equal maps mean that the grid still holds the very
    // same records, not just copies with equal indices.
    std::map<const gridcellrec*, std::vector<int>> out;
    for (const gridcellrec* c : g.cells) out[c] = {c->i(), c->j(), c->k(), static_cast<int>(c->id())};
    return out;
  }

  // Adds to the selection without clearing it, so calls for rows 3, 5 and then 4 leave all three
  // selected.
  static void selectRow(int i) {
    for (gridcellrec* c : ge3DGrid().cells)
      if (c->i() == i) c->gridFlags |= kSelected;
  }
};

TEST_F(GridInterfaceEditTest, ACtrlClickSplitsTheRowInTheMiddleAndTheTwinKeepsItsLook) {
  struct Case {
    int iAxis;
    double lowerHalfOfPicked;  // where the picked cell starts after the split
  };
  // The picked cell covers x from 10 to 20 in both cases, as it is the middle one of three. When i
  // runs along x, index 2 stays with the half that starts at 10; when i runs against x, the half
  // with the higher x comes first in i, so index 2 starts at 15. The edges are the same either
  // way.
  for (const Case c : {Case{1, 10.0}, Case{-1, 15.0}}) {
    SCOPED_TRACE(c.iAxis);
    build3D(3, 2, 2, c.iAxis, 2, 3);
    gridcellrec* picked = geGet3DCell(2, 1, 1);
    geGet3DCell(3, 1, 1)->material = 7;  // the edit files copies in a new array: the cell beyond is known by it
    picked->material = 5;
    picked->gridFlags &= static_cast<unsigned char>(~GRID_CELL_VISIBLE);
    const double middle = geiSliceMiddle(false, kSplitI, *picked);
    EXPECT_DOUBLE_EQ(middle, 15.0);
    ASSERT_TRUE(geiInsertGridInterface(false, kSplitI, *picked, middle));
    const gridrec& g = ge3DGrid();
    EXPECT_EQ(g.countX, 4);
    EXPECT_EQ(g.edgesX, (std::vector<double>{0, 10, 15, 20, 30}));
    EXPECT_EQ(g.NumCells(), 16);
    EXPECT_EQ(g.NumNodes(), 5 * 3 * 3);
    // The split puts the copy right after the picked cell, at i = 3, and moves the old cell 3 on
    // to i = 4. Material 5 and the cleared visible flag must both be on the copy.
    const gridcellrec* twin = geGet3DCell(2 + 1, 1, 1);
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->material, 5);
    EXPECT_FALSE(twin->gridFlags & GRID_CELL_VISIBLE);
    EXPECT_EQ(geGet3DCell(4, 1, 1)->material, 7);
    double minX, maxX, minY, maxY, minZ, maxZ;
    geGet3DCellBounds(2, 1, 1, &minX, &maxX, &minY, &maxY, &minZ, &maxZ);
    EXPECT_DOUBLE_EQ(minX, c.lowerHalfOfPicked);
    // Ids count from 1 while the arrays count from 0. Every lookup by id relies on record id lying
    // at position id - 1, so an insert has to renumber all records behind the new slice.
    for (size_t id = 1; id <= g.cells.size(); ++id) EXPECT_EQ(g.cells[id - 1]->id(), id);
    for (size_t id = 1; id <= g.nodes.size(); ++id) EXPECT_EQ(g.nodes[id - 1]->id(), static_cast<int>(id));
    daDelete3DGridData(0);
  }
}

TEST_F(GridInterfaceEditTest, APointOnTheFarBoundaryMakesAnEmptyLastSlice) {
  build3D(2, 1, 1, 1, 2, 3);
  // Two cells of 10 end at 20, so 25 lies past the grid. The new edge is held at 20 and the insert
  // still succeeds, which leaves a third slice of zero width.
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitI, *geGet3DCell(2, 1, 1), 25.0));
  EXPECT_EQ(ge3DGrid().edgesX, (std::vector<double>{0, 10, 20, 20}));
  EXPECT_EQ(ge3DGrid().countX, 3);
}

TEST_F(GridInterfaceEditTest, New2DNodesTakeTheElevationBetweenTheirNeighbours) {
  build2D(2, 2);
  gridrec& g = ge2DGrid();
  for (gridnoderec* n : g.nodes) {
    const int i = geGetNodeIndices(g, *n).i;
    // The elevation depends on i alone, so the expected values follow from the split between i = 1
    // and i = 2: the new nodes get (100 + 200) / 2 = 150, and the old i = 2 nodes move to i = 3
    // with their 200.
    n->setScalar(i == 1 ? 100.0f : i == 2 ? 200.0f : 300.0f);
  }
  gridcellrec* picked = geGet2DCell(1, 1);
  ASSERT_TRUE(geiInsertGridInterface(true, kSplitI, *picked, geiSliceMiddle(true, kSplitI, *picked)));
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  EXPECT_EQ(ni, 3);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_DOUBLE_EQ(geGet2DNode(2, j)->z(), 150.0);
    EXPECT_DOUBLE_EQ(geGet2DNode(3, j)->z(), 200.0);
  }
  EXPECT_EQ(g.scalarData.count(), 1);  // the rebuilt elevation dataset
}

TEST_F(GridInterfaceEditTest, TwoDatasetsAskFirstAndCancelChangesNothing) {
  build2D(2, 2);
  // The same dataset is built twice because the question is expected with two datasets; the insert
  // in the test above, on a grid with none built beforehand, goes through without an answer being
  // queued.
  ASSERT_TRUE(geBuild2DGridElevationDataset());
  ASSERT_TRUE(geBuild2DGridElevationDataset());
  ASSERT_EQ(ge2DGrid().scalarData.count(), 2);
  const auto before = cellIndices(ge2DGrid());
  // The answer has to be queued first, since the question is asked and answered inside the insert
  // call.
  ui.queueAnswer(IDCANCEL);
  EXPECT_FALSE(geiInsertGridInterface(true, kSplitJ, *geGet2DCell(1, 1), 5.0));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Inserting new interface will delete all data sets.  Proceed anyway?");
  EXPECT_EQ(cellIndices(ge2DGrid()), before);
  EXPECT_EQ(ge2DGrid().scalarData.count(), 2);
}

TEST_F(GridInterfaceEditTest, RunningOutOfMemoryLeavesTheGridAsItWas) {
  build3D(2, 2, 2, 1, 2, 3);
  const auto before = cellIndices(ge3DGrid());
  // A copy, not a reference: otherwise the comparison after the failed insert would set the grid's
  // edges against themselves.
  const std::vector<double> edges = ge3DGrid().edgesZ;
  // The source throws when the edit asks for its new cell records. The insert must catch this,
  // report it in one message and return false, with edges, counts and records still those of the
  // old grid.
  geiSetGridRecordSource({[](GridCellArray&, std::size_t) { throw std::bad_alloc(); }});
  EXPECT_FALSE(geiInsertGridInterface(false, kSplitK, *geGet3DCell(1, 1, 1), 5.0));
  EXPECT_EQ(cellIndices(ge3DGrid()), before);
  EXPECT_EQ(ge3DGrid().edgesZ, edges);
  EXPECT_EQ(ge3DGrid().countZ, 2);
  EXPECT_EQ(ge3DGrid().cells.size(), 8u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("geInsert3DGridLayerInterface"), std::string::npos);
}

// A grid's cell records lie in its cell array: an insert and a merge make one of the new size with
// every record at its id, and deleting the grid frees it.
TEST_F(GridInterfaceEditTest, EditsKeepOneRecordPerCellAtItsId) {
  struct Case {
    bool is2D;
    int direction;
  };
  for (const Case c : {Case{true, kSplitI}, Case{true, kSplitJ}, Case{false, kSplitJ}, Case{false, kSplitK}}) {
    SCOPED_TRACE(testing::Message() << (c.is2D ? "2D " : "3D ") << c.direction);
    if (c.is2D)
      build2D(3, 3);
    else
      build3D(3, 3, 3, 1, 2, 3);
    // The reference stays usable through the inserts, the merges and the deletion, because these
    // change what the grid record holds and not the record itself. The last check below reads it
    // after the deletion.
    const gridrec& g = geGrid(c.is2D);
    // An ASSERT inside a lambda returns from the lambda only, so a wrong size skips the id loop
    // but not the rest of the case.
    const auto expectHeldAsListed = [&g] {
      ASSERT_EQ(g.cells.size(), static_cast<size_t>(g.NumCells()));
      for (size_t id = 1; id <= g.cells.size(); ++id) EXPECT_EQ(g.cells[id - 1]->id(), id);
    };
    expectHeldAsListed();
    // This pointer leads into the cell array of before the insert. The edit files its records in a
    // new array, so picked must not be read after the insert.
    const gridcellrec* picked = c.is2D ? geGet2DCell(1, 1) : geGet3DCell(1, 1, 1);
    ASSERT_TRUE(geiInsertGridInterface(c.is2D, c.direction, *picked, geiSliceMiddle(c.is2D, c.direction, *picked)));
    expectHeldAsListed();
    // The insert made four slices out of three. Merging 1 to 3 leaves two, so the array is checked
    // once after growing and once after shrinking.
    ASSERT_TRUE(geiMergeGridSlices(c.is2D, c.direction, 1, 3));
    expectHeldAsListed();
    if (c.is2D)
      daDelete2DGridData();
    else
      daDelete3DGridData(0);
    EXPECT_TRUE(g.cells.empty());
  }
}

TEST_F(GridInterfaceEditTest, RowsThreeToFiveMergeAndAGapIsRefused) {
  build3D(6, 2, 2, 1, 2, 3);
  // Rows 3 and 5 without 4 leave a gap, and the merge must refuse before it touches a record. The
  // selection outlives the refusal, so adding row 4 is enough to make the next try succeed.
  selectRow(3);
  selectRow(5);
  const auto before = cellIndices(ge3DGrid());
  EXPECT_FALSE(geiMergeCellCenteredGridInterfaces(kSplitI));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Selected I regions must be consectutive to merge.");
  EXPECT_EQ(cellIndices(ge3DGrid()), before);

  selectRow(4);
  // The merge files copies in a new array: the kept cells are known by their materials.
  geGet3DCell(5, 2, 1)->material = 9;
  // Of the merged rows 3 to 5 the last one's records survive, so the material set on row 5 turns
  // up in row 3. Row 6 follows as row 4, and the edges at 30 and 40 go, leaving one slice from 20
  // to 50.
  geGet3DCell(6, 1, 2)->material = 6;
  ASSERT_TRUE(geiMergeCellCenteredGridInterfaces(kSplitI));
  const gridrec& g = ge3DGrid();
  EXPECT_EQ(g.countX, 4);
  EXPECT_EQ(g.edgesX, (std::vector<double>{0, 10, 20, 50, 60}));
  EXPECT_EQ(geGet3DCell(3, 2, 1)->material, 9);
  EXPECT_EQ(geGet3DCell(4, 1, 2)->material, 6);
  EXPECT_EQ(g.NumNodes(), 5 * 3 * 3);
  for (size_t id = 1; id <= g.nodes.size(); ++id) ASSERT_EQ(g.nodes[id - 1]->id(), static_cast<int>(id));
}

TEST_F(GridInterfaceEditTest, EveryEditOfThe3DGridRedrawsTheParticleSets) {
  int marked = 0;
  gdSetParticleContainer(gdParticleKind::Modpath, {nullptr, nullptr, [&marked] { ++marked; }});
  // The lambdas capture nothing, so they convert to plain function pointers. Each looks up its
  // cell when it is called, after build3D has made the grid for that case.
  const struct {
    const char* name;
    bool (*edit)();
  } cases[] = {
      {"row inserted", [] { return geiInsertGridInterface(false, kSplitI, *geGet3DCell(2, 1, 1), 15.0); }},
      {"rows merged", [] { return geiMergeGridSlices(false, kSplitI, 2, 3); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    build3D(4, 2, 3, 1, 2, 3);
    // Reset after the build, so that only the edit is counted. Exactly one mark is expected,
    // however many cells or nodes the edit changed.
    marked = 0;
    ASSERT_TRUE(c.edit());
    EXPECT_EQ(marked, 1);
    daDelete3DGridData(0);
  }
  // The installed callback holds a reference to the local counter, so it has to be taken out
  // before the test returns.
  gdSetParticleContainer(gdParticleKind::Modpath, {});
}

// A merge keeps the last slice of its range and drops the ones before it. Merging rows 2 and 3
// drops row 2, which is 1 * 2 * 3 = 6 cells spread over layers 1 to 3, so no layer goes as a
// whole. Merging layers 1 and 2 drops the 8 cells of layer 1, and the flag for whole layers must
// be set.
TEST_F(GridInterfaceEditTest, AMergeTellsTheModelWhichCellsGoAndMarksItsArraysAndDatasetsStale) {
  struct Case {
    const char* name;
    int direction, first, last;
    size_t cellsGone;  // slices first..last - 1 of a 4 x 2 x 3 grid
    int firstLayer, lastLayer;
    bool wholeLayers;
  } cases[] = {
      {"rows 2 and 3", kSplitI, 2, 3, 1 * 2 * 3, 1, 3, false},
      {"layers 1 and 2", kSplitK, 1, 2, 4 * 2 * 1, 1, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build3D(4, 2, 3, 1, 2, 3);
    std::vector<int> gone;
    int layers[2] = {0, 0};
    bool whole = false;
    fdiSetModflowCellRemoval([&](const std::vector<int>& ids, int first, int last, bool wholeLayers) {
      gone = ids, layers[0] = first, layers[1] = last, whole = wholeLayers;
    });
    std::vector<int> invalidated;
    ptSetModflowArrayInvalidation([&](int arrayId) { invalidated.push_back(arrayId); });
    std::vector<int> refreshed;
    // The services are copied and only one callback is replaced, so the others keep working during
    // the merge. The saved set is put back below because the replacement refers to a vector that
    // ends with this pass of the loop.
    const DataSetItemServices installed = fnGetDataSetItemServices();
    DataSetItemServices services = installed;
    services.refreshActive = [&](bool vector, int moduleKind) { refreshed.push_back(vector ? -1 : moduleKind); };
    fnSetDataSetItemServices(services);
    // The cell is picked from a slice that goes, and its id is read before the merge. The ids
    // reported are those of the old numbering, and after the merge the same id may belong to
    // another cell or to none.
    const gridcellrec* goneCell = c.direction == kSplitI ? geGet3DCell(2, 2, 3) : geGet3DCell(4, 1, 1);
    const int goneId = static_cast<int>(goneCell->id());
    ASSERT_TRUE(geiMergeGridSlices(false, c.direction, c.first, c.last));
    EXPECT_EQ(gone.size(), c.cellsGone);
    EXPECT_NE(std::find(gone.begin(), gone.end(), goneId), gone.end());
    EXPECT_EQ(layers[0], c.firstLayer);
    EXPECT_EQ(layers[1], c.lastLayer);
    EXPECT_EQ(whole, c.wholeLayers);
    // One entry is expected: a single call for the whole merge, not one for each removed cell.
    EXPECT_EQ(invalidated, std::vector<int>{-1});
    ASSERT_FALSE(refreshed.empty());
    EXPECT_EQ(refreshed.back(), kGridModule3D) << "the active dataset is applied to the changed grid";
    fdiResetGridModelHooks();
    fnSetDataSetItemServices(installed);
    daDelete3DGridData(0);
  }
}

// The planes are spaced unevenly on purpose. By the grid's edges the top cell's middle is 15, but
// the new nodes must take the mean of the nodes above and below, (20 + 4) / 2 = 12.
TEST_F(GridInterfaceEditTest, ALayerSplitPutsTheNewNodePlaneHalfwayBetweenItsNeighbours) {
  build3D(1, 1, 2, 1, 2, -3);
  const double z[3] = {20.0, 4.0, 0.0};  // node planes k = 1 (top) .. 3, unevenly spaced
  // Node indices count from 1, hence the - 1 into the array of planes.
  for (gridnoderec* n : ge3DGrid().nodes) n->setZ(z[geGetNodeIndices(ge3DGrid(), *n).k - 1]);
  gridcellrec* top = geGet3DCell(1, 1, 1);
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitK, *top, geiSliceMiddle(false, kSplitK, *top)));
  for (gridnoderec* n : ge3DGrid().nodes) {
    const double expected[4] = {20.0, 12.0, 4.0, 0.0};
    const int k = geGetNodeIndices(ge3DGrid(), *n).k;
    EXPECT_EQ(n->z(), expected[k - 1]) << "node plane " << k;
  }
}

// A node's indices follow from its id, so a slice edit must give every node the id of its new
// place: each old node stays where it was, the new ones fill the new plane, no two coincide.
TEST_F(GridInterfaceEditTest, EveryNodeKeepsItsPlaceThroughInsertsAndMerges) {
  struct Case {
    bool is2D;
    int iAxis, jAxis, kAxis, numbering;
    int direction;
    bool merge;  // slices 1..3 merge; otherwise slice 2 splits
    // The product of the node counts along i, j and k, each one more than the slices there. A 3 x
    // 3 x 2 grid has 4 * 4 * 3 = 48 nodes; a split in i gives 5 * 4 * 3 = 60, and a merge of all
    // three i slices gives 2 * 4 * 3 = 24.
    int nodesAfter;
  };
  const Case cases[] = {
      {false, -2, 1, -3, 0, kSplitI, false, 5 * 4 * 3}, {false, -2, 1, -3, 0, kSplitJ, false, 4 * 5 * 3},
      {false, -2, 1, -3, 0, kSplitK, false, 4 * 4 * 4}, {false, 1, 2, 3, 1, kSplitI, false, 5 * 4 * 3},
      {false, 1, -2, 3, 1, kSplitK, false, 4 * 4 * 4},  {false, -2, 1, -3, 0, kSplitI, true, 2 * 4 * 3},
      {false, 1, 2, 3, 1, kSplitJ, true, 4 * 2 * 3},    {true, 1, 2, 0, 0, kSplitI, false, 5 * 4},
      {true, -2, 1, 0, 0, kSplitJ, false, 4 * 5},       {true, 1, 2, 0, 0, kSplitJ, true, 4 * 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.is2D ? "2D" : "3D") << " direction " << c.direction << " numbering "
                                      << c.numbering << (c.merge ? " merge" : " split"));
    // Works out a node's place from its id alone, through the grid's own lookup. A node filed
    // under a wrong id therefore shows up at a wrong place.
    const auto location = [&](const gridnoderec* n) {
      Point3d p;
      c.is2D ? geGet2DNodeLocation(&p, n->id()) : geGet3DNodeLocation(&p, n->id());
      return std::array<double, 3>{p.x, p.y, p.z};
    };
    if (c.is2D) {
      gridcreaterec p;
      p.is2D = 1, p.numCellsX = p.numCellsY = 3, p.lengthX = p.lengthY = 30.0, p.iAxis = c.iAxis, p.jAxis = c.jAxis;
      ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    } else {
      build3D(3, 3, 2, c.iAxis, c.jAxis, c.kAxis, c.numbering);
    }
    gridrec& g = geGrid(c.is2D);
    // The edit files copies of the nodes in a new array: a kept node is known by its place, and its
    // values (each node's own) come along.
    for (gridnoderec* n : g.nodes) {
      // Every node gets a value of its own, derived from its old id, so two nodes that changed
      // places can be told apart. This must come before the map below is filled, since the map
      // records these values.
      n->setZ(1000.0 + n->id());
      n->setScalar(static_cast<float>(n->z()));
    }
    std::map<std::array<double, 3>, std::pair<double, float>> before;
    for (const gridnoderec* n : g.nodes) before[location(n)] = {n->z(), n->scalar()};
    if (c.merge) {
      ASSERT_TRUE(geiMergeGridSlices(c.is2D, c.direction, 1, 3));
    } else {
      const gridcellrec& picked = *(c.is2D ? geGet2DCell(2, 2) : geGet3DCell(2, 2, 1));
      ASSERT_TRUE(geiInsertGridInterface(c.is2D, c.direction, picked, geiSliceMiddle(c.is2D, c.direction, picked)));
    }
    ASSERT_EQ(static_cast<int>(g.nodes.size()), c.nodesAfter);
    std::set<std::array<double, 3>> places;
    size_t kept = 0;
    for (size_t id = 1; id <= g.nodes.size(); ++id) {
      const gridnoderec* n = g.nodes[id - 1];
      ASSERT_EQ(n->id(), static_cast<int>(id));
      const std::array<double, 3> now = location(n);
      // The lookup compares coordinates exactly, without a tolerance, so a node that stays may not
      // drift at all. Nodes of the new plane have no entry here and are checked only for their id
      // and for a place of their own.
      if (const auto was = before.find(now); was != before.end()) {
        ++kept;
        EXPECT_EQ(std::make_pair(n->z(), n->scalar()), was->second) << "node " << id;
      }
      places.insert(now);
    }
    EXPECT_EQ(places.size(), g.nodes.size());
    // A split keeps all the old nodes, so kept must equal the old count, for example 48 of the 60
    // nodes. A merge adds none, so every remaining node must be an old one, 24 of 24.
    EXPECT_EQ(kept, c.merge ? g.nodes.size() : before.size()) << "every node that stays keeps its place";
    c.is2D ? daDelete2DGridData() : daDelete3DGridData(0);
  }
}

TEST_F(GridInterfaceEditTest, EveryCellTakesItsIdAndIndicesFromItsPlaceThroughInsertsAndMerges) {
  struct Case {
    bool is2D;
    int iAxis, jAxis, kAxis, numbering;
    int direction;
    bool merge;  // slices 1..3 merge into slice 1; otherwise slice 2 splits, its twin a copy
  };
  const Case cases[] = {
      {false, -2, 1, -3, 0, kSplitI, false}, {false, -2, 1, -3, 0, kSplitK, false}, {false, 1, 2, 3, 1, kSplitJ, false},
      {false, 1, -2, 3, 1, kSplitI, true},   {false, -2, 1, -3, 0, kSplitJ, true},  {true, 1, 2, 0, 0, kSplitI, false},
      {true, -2, 1, 0, 0, kSplitJ, true},
  };
  // Packs the indices into one number that stays unique while j and k are below 100: cell (2, 3,
  // 1) gives 20301. The edit copies the material along with the record, so the tag tells where a
  // cell came from.
  const auto tag = [](int i, int j, int k) { return 10000 * i + 100 * j + k; };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.is2D ? "2D" : "3D") << " direction " << c.direction << " numbering "
                                      << c.numbering << (c.merge ? " merge" : " split"));
    if (c.is2D) {
      gridcreaterec p;
      // The counts along x and y differ, so that mixing up i and j would give wrong ids or lookups
      // instead of passing by symmetry.
      p.is2D = 1, p.numCellsX = 3, p.numCellsY = 4, p.lengthX = p.lengthY = 30.0, p.iAxis = c.iAxis, p.jAxis = c.jAxis;
      ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    } else {
      build3D(3, 4, 3, c.iAxis, c.jAxis, c.kAxis, c.numbering);
    }
    gridrec& g = geGrid(c.is2D);
    for (gridcellrec* cell : g.cells) cell->material = tag(cell->i(), cell->j(), cell->k());
    if (c.merge) {
      ASSERT_TRUE(geiMergeGridSlices(c.is2D, c.direction, 1, 3));
    } else {
      const gridcellrec& picked = *(c.is2D ? geGet2DCell(2, 2) : geGet3DCell(2, 2, 2));
      ASSERT_TRUE(geiInsertGridInterface(c.is2D, c.direction, picked, geiSliceMiddle(c.is2D, c.direction, picked)));
    }
    for (size_t id = 1; id <= g.cells.size(); ++id) {
      const gridcellrec* cell = g.cells[id - 1];
      ASSERT_EQ(cell->id(), id);
      std::array<int, 3> at = {cell->i(), cell->j(), cell->k()};
      // Checks the way back: looking up the record's own indices must lead to the same record, so
      // id, indices and position in the array agree.
      EXPECT_EQ(c.is2D ? geGet2DCell(at[0], at[1]) : geGet3DCell(at[0], at[1], at[2]), cell) << "cell " << id;
      if (c.is2D) {
        EXPECT_EQ(at[2], 1);
      }
      // The slice the record came from: the merged slices keep their last, the split one repeats.
      int& along = at[static_cast<size_t>(c.direction)];
      // Maps the new index back to the old one. After a split of slice 2, the new slices 1, 2, 3,
      // 4 come from 1, 2, 2, 3. After a merge only slice 1 is left in that direction, and it comes
      // from old slice 3. The direction serves as an index into the three cell indices, so its
      // values must be 0, 1 and 2 for i, j and k.
      along = c.merge ? along + 2 : along > 2 ? along - 1 : along;
      EXPECT_EQ(cell->material, tag(at[0], at[1], at[2])) << "cell " << id;
    }
    c.is2D ? daDelete2DGridData() : daDelete3DGridData(0);
  }
}

// Only the line through the first selected cell counts. With just (2, 2) selected, the line along
// i holds a single cell and there is nothing to merge. With (2, 1) and (2, 3), the line along j
// has a gap at j = 2.
TEST_F(GridInterfaceEditTest, The2DMergeWalksTheLineThroughTheFirstSelectedCell) {
  build2D(3, 3);
  geGet2DCell(2, 2)->gridFlags |= kSelected;
  EXPECT_FALSE(geiMergeCellCentered2DGridInterfaces(kSplitI));
  // Deselected again so that the gap between (2, 1) and (2, 3) is real; setting it once more below
  // closes the gap, and the three columns merge into one.
  geGet2DCell(2, 2)->gridFlags &= static_cast<unsigned char>(~kSelected);
  geGet2DCell(2, 1)->gridFlags |= kSelected;
  geGet2DCell(2, 3)->gridFlags |= kSelected;
  EXPECT_FALSE(geiMergeCellCentered2DGridInterfaces(kSplitJ));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "More than one interface must be selected.");
  EXPECT_EQ(ui.messages[1].text, "Selected columns must be consecutive to merge.");
  geGet2DCell(2, 2)->gridFlags |= kSelected;
  ASSERT_TRUE(geiMergeCellCentered2DGridInterfaces(kSplitJ));
  int ni = 0, nj = 0;
  geGet2DGridDimensions(&ni, &nj);
  EXPECT_EQ(nj, 1);
  EXPECT_EQ(ni, 3);
}

TEST_F(GridInterfaceEditTest, DraggingTheFirstNodeMovesTheOriginAndKeepsEveryOtherNode) {
  // The grid is turned by 30 degrees, so a drag along its own x axis changes both world x and
  // world y. An edit that mixed up local and world coordinates would miss the target.
  build3D(3, 2, 2, 1, 2, 3, 0, 30.0);
  gridrec& g = ge3DGrid();
  gridnoderec* corner = geGet3DNode(1, 1, 1);
  std::map<int, Point3d> before;
  for (const gridnoderec* n : g.nodes) geGet3DNodeLocation(&before[n->id()], n->id());
  // The target is worked out before the move, because the conversion depends on the origin that
  // the move changes. It lies 5 along the local x axis from the old origin, so the length drops
  // from 30 to 25.
  const Point3d target = geGridToWorld(g, 5.0, 0.0, 0.0);
  geMove3DGridInterfaces(corner, target.x, target.y, target.z);
  EXPECT_NEAR(g.originX, target.x, 1e-9);
  EXPECT_NEAR(g.originY, target.y, 1e-9);
  EXPECT_DOUBLE_EQ(g.lengthX, 25.0);
  for (const gridnoderec* n : g.nodes) {
    // The nodes with i = 1 lie on the dragged interface and are meant to move. All others must
    // keep their world position although the origin they are measured from has shifted.
    if (geGetNodeIndices(g, *n).i == 1) continue;
    Point3d now;
    geGet3DNodeLocation(&now, n->id());
    EXPECT_NEAR(now.x, before[n->id()].x, 1e-9);
    EXPECT_NEAR(now.y, before[n->id()].y, 1e-9);
    EXPECT_NEAR(now.z, before[n->id()].z, 1e-9);
  }
}

// One drag moves an interface in each direction. In x the node is on the last interface, so the
// length grows from 20 to 26; in y it is on an inner one, so only that edge moves, from 10 to 12.
TEST_F(GridInterfaceEditTest, DraggingALastNodeChangesTheLength) {
  build2D(2, 2);
  gridrec& g = ge2DGrid();
  // j runs along x (its last interface is j = 3), i along -y (i = 2 is the inner one).
  geMove2DGridInterfaces(geGet2DNode(2, 3), 26.0, 12.0, 0.0);
  EXPECT_DOUBLE_EQ(g.lengthX, 26.0);
  EXPECT_DOUBLE_EQ(g.edgesY[1], 12.0);
}

}  // namespace

namespace {

TEST_F(GridInterfaceEditTest, ALayerSplitWithModflowDataHalvesEachCellBetweenItsTopAndBottom) {
  fdiSetGridModelHooks(GridModel::Modflow, {[] { return true; }, [] {}});
  // Has to be in place before the insert, because it is through this observer that the cells'
  // records are split along with the grid.
  mfInstallGridEditObserver();  // the cells' MODFLOW records follow the split
  build3D(2, 1, 2, 1, 2, -3);
  for (gridcellrec* c : ge3DGrid().cells) {
    mfNewCellRecord(c);
    // Layer 1 reaches from 20 down to 10 and layer 2 from 10 down to 0, so the two layers share
    // the boundary at 10.
    mfCellRecord(c)->top = c->k() == 1 ? 20.0 : 10.0;
    mfCellRecord(c)->bottom = c->k() == 1 ? 10.0 : 0.0;
  }
  gridcellrec* picked = geGet3DCell(1, 1, 1);
  ASSERT_TRUE(geiInsertGridInterface(false, kSplitK, *picked, geiSliceMiddle(false, kSplitK, *picked)));
  // Only cell (1, 1, 1) was picked, but the split runs through the whole layer, so both columns
  // are checked. The upper half becomes 20 to 15 and the lower 15 to 10, and the old layer 2 moves
  // to k = 3 with its top still at 10.
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(mfCellRecord(geGet3DCell(i, 1, 1))->top, 20.0);
    EXPECT_EQ(mfCellRecord(geGet3DCell(i, 1, 1))->bottom, 15.0);
    EXPECT_EQ(mfCellRecord(geGet3DCell(i, 1, 2))->top, 15.0);
    EXPECT_EQ(mfCellRecord(geGet3DCell(i, 1, 2))->bottom, 10.0);
    EXPECT_EQ(mfCellRecord(geGet3DCell(i, 1, 3))->top, 10.0);
  }
}

}  // namespace

// Vertical column refinement on the 3 x 3 x 3 blocks: the column check, then the pass the refine
// command runs on the columns it collected.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "geom/meshrefine/AllocationFailures.h"
#include "geom/meshrefine/BlockMeshes.h"
#include "geom/meshrefine/HexColumnsToWedges.h"
#include "geom/meshrefine/MeshConformity.h"
#include "geom/meshrefine/RefineFixture.h"
#include "geom/meshrefine/VerticalColumnRefinement.h"
#include "geom/meshrefine/VerticalColumns.h"

namespace {

using ElementTest = std::function<bool(const elementrec*)>;

// Elements whose centroid lies over the plan cell (i, j); for wedges only the half below the
// diagonal of the cell, the first wedge of each pair.
ElementTest overCell(int i, int j) {
  return [i, j](const elementrec* e) {
    const double x = e->centroid.x - i, y = e->centroid.y - j;
    return x > 0 && x < 1 && y > 0 && y < 1 && (e->numNodes != 6 || x > y);
  };
}

class VerticalColumnTest : public RefineTest {
 protected:
  void build(BlockKind kind) {
    mesh->Reset();
    buildBlockMesh(mesh, kind);
  }
  int select(const ElementTest& chosen) {
    int count = 0;
    for (elementrec* e = mesh->elements.head; e; e = e->next)
      if (chosen(e)) e->flags |= ELEMENT_SELECTED, ++count;
    return count;
  }
  // What the options dialog and the refine command do for a selection refined by columns.
  int refineColumns() {
    mrRefinementType = 0;
    std::vector<elementrec*>& columns = mriColumnElementList();
    if (!mriFindVerticalColumns(columns)) return -1;
    const int result = mriRefineVerticalColumn();
    columns.clear();
    mriEmptyTransitionArray();
    return result;
  }
  int countOf(int numNodes) const {
    int count = 0;
    for (const elementrec* e = me3DMesh().elements.head; e; e = e->next) count += e->numNodes == numNodes;
    return count;
  }
  // Every element lies in one of the three unit layers, its nodes on the layer's planes.
  void expectThreeLayers() {
    for (const elementrec* e = mesh->elements.head; e; e = e->next) {
      double low = 1e9, high = -1e9;
      for (const noderec* n : e->nodes) {
        ASSERT_EQ(n->z, std::round(n->z));
        low = std::min(low, n->z), high = std::max(high, n->z);
      }
      ASSERT_EQ(high - low, 1.0) << "element " << e->id;
    }
  }
  void expectConforming() {
    EXPECT_NEAR(meshVolume(*mesh), 27.0, 27e-9);
    for (const std::string& fault : conformityFaults(*mesh, boxHull({0, 0, 0}, {3, 3, 3}))) ADD_FAILURE() << fault;
  }
};

TEST_F(VerticalColumnTest, RefinedColumnsSplitInFourAndTheirNeighboursAlongTheSharedFacesOnly) {
  struct Case {
    const char* name;
    BlockKind kind;
    ElementTest chosen;
    int elements;  // after the pass
  } cases[] = {
      // The centre column: 3 x 4 hexahedra; its four face neighbours and four edge neighbours each
      // become five elements per layer; the columns beyond them stay.
      {"hexahedra, centre column", BlockKind::Hexahedra, overCell(1, 1), 12 + 8 * 3 * 5},
      {"hexahedra, corner column", BlockKind::Hexahedra, overCell(0, 0), 12 + 3 * 3 * 5 + 5 * 3},
      {"hexahedra, every column", BlockKind::Hexahedra, [](const elementrec*) { return true; }, 108},
      {"wedges, one column", BlockKind::Wedges, overCell(1, 1), -1},
      {"wedges, every column", BlockKind::Wedges, [](const elementrec*) { return true; }, 54 * 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.kind);
    ASSERT_GT(select(c.chosen), 0);
    ASSERT_EQ(refineColumns(), 0) << (ui.messages.empty() ? "" : ui.messages.back().text);
    if (c.elements > 0) {
      EXPECT_EQ(mesh->elements.count, c.elements);
    }
    expectThreeLayers();
    expectConforming();
    if (c.kind == BlockKind::Wedges) {
      EXPECT_EQ(countOf(6), mesh->elements.count) << "a wedge mesh stays one";
    }
    for (const elementrec* e = mesh->elements.head; e; e = e->next) ASSERT_TRUE(e->nodes[0]->elementUses);
  }
}

TEST_F(VerticalColumnTest, TheCheckFailsForAnythingButWholeUprightColumns) {
  struct Case {
    const char* name;
    BlockKind kind;
    ElementTest chosen;
  } cases[] = {
      {"a column of which two elements of three are selected", BlockKind::Hexahedra,
       [](const elementrec* e) { return overCell(1, 1)(e) && e->centroid.z < 2; }},
      {"tetrahedra", BlockKind::Tetrahedra, [](const elementrec*) { return true; }},
      {"hexahedra beside a cell of pyramids", BlockKind::Mixed, overCell(1, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.kind);
    ASSERT_GT(select(c.chosen), 0);
    std::vector<elementrec*> columns{nullptr};
    EXPECT_FALSE(mriFindVerticalColumns(columns));
    EXPECT_TRUE(columns.empty());
  }
}

TEST_F(VerticalColumnTest, TheCheckCollectsEachColumnUpwardsThenDownwardsAndMarksTheSharedFaces) {
  build(BlockKind::Hexahedra);
  select(overCell(1, 1));
  std::vector<elementrec*> columns;
  ASSERT_TRUE(mriFindVerticalColumns(columns));
  ASSERT_EQ(columns.size(), 3u);
  // The list runs newest first, so the column is entered at its top element and walked down.
  EXPECT_EQ(columns[0]->centroid.z, 2.5);
  EXPECT_EQ(columns[2]->centroid.z, 0.5);
  int marked = 0;
  for (const noderec* n = mesh->nodes.first.get(); n; n = n->next.get()) marked += n->mark;
  EXPECT_EQ(marked, 16) << "the column's four vertical edges, four nodes each";
  EXPECT_EQ(mriTransitionArray().size(), 24u) << "the eight columns around it";
  for (const elementrec* e : columns) EXPECT_FALSE(e->flags & ELEMENT_SELECTED);
}

// Wherever memory runs out, no element is left in the mesh beside the pieces it was split into: the
// column splits are taken back whole, and a column element goes only once the transitions are done.
TEST_F(VerticalColumnTest, APassThatRunsOutOfMemoryLeavesNoElementBesideItsPieces) {
  int failures = 0;
  for (long n = 1; n < 3000; n += 13) {
    build(BlockKind::Hexahedra);
    select(overCell(1, 1));
    mrRefinementType = 0;
    ASSERT_TRUE(mriFindVerticalColumns(mriColumnElementList()));
    failAllocationAfter(n);
    const int result = mriRefineVerticalColumn();
    const bool failed = allocationFailed();
    failAllocationAfter(0);
    mriColumnElementList().clear();
    mriEmptyTransitionArray();
    if (!failed) break;
    ++failures;
    EXPECT_EQ(result, 1);
    EXPECT_NEAR(meshVolume(*mesh), 27.0, 27e-9) << "failure at allocation " << n;
  }
  EXPECT_GT(failures, 3);
}

TEST_F(VerticalColumnTest, AHexahedronColumnBecomesWedgesAlongOneDiagonalPlane) {
  build(BlockKind::Hexahedra);
  mriSplitHexColumnsToWedges();
  EXPECT_EQ(countOf(6), 54);
  expectThreeLayers();
  expectConforming();

  build(BlockKind::Hexahedra);
  elementrec* e = mesh->elements.head;
  EXPECT_TRUE(mriSplitHexToWedges(e, 1, e->nodes[0], e->nodes[1])) << "a side is no diagonal";
  EXPECT_EQ(e->numNodes, 8);
  EXPECT_FALSE(mriSplitHexToWedges(e, 1, e->nodes[5], e->nodes[7]));
  EXPECT_EQ(e->numNodes, 6);
  EXPECT_EQ(mesh->elements.count, 28);
}

}  // namespace

// Renumbering the 2D mesh from a node string: ids follow the front from the string, the lists are
// relinked in id order, and a disjoint part is numbered last with a warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "geom/mesh/ElementShapes3D.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/edit/MeshRenumbering.h"
#include "geom/mesh/record/BoundarySelectionLists.h"
#include "display/RecordingBackEnd.h"
#include "platform/RecordingUserInterface.h"

namespace {

// A row of unit quadrilaterals along x; the nodes are made right to left so that the old ids say
// nothing about the row.
struct QuadRow {
  std::vector<noderec*> bottom, top;
  std::vector<elementrec*> quads;
};

QuadRow quadRow(GlobalMesh& mesh, int count, double x0 = 0.0) {
  QuadRow row;
  for (int i = count; i >= 0; --i) {
    row.bottom.insert(row.bottom.begin(), mesh.nodes({{x0 + i, 0, 0}})[0]);
    row.top.insert(row.top.begin(), mesh.nodes({{x0 + i, 1, 0}})[0]);
  }
  for (int i = count - 1; i >= 0; --i)
    row.quads.insert(row.quads.begin(),
                     mesh.element({row.bottom[i], row.bottom[i + 1], row.top[i + 1], row.top[i]}, 1));
  return row;
}

// Both lists run 1, 2, 3 ... from their heads, with back links that match.
void expectLinkedInIdOrder(const meshrec& mesh) {
  int id = 0;
  const noderec* previousNode = nullptr;
  for (const noderec* n = mesh.nodes.first.get(); n; previousNode = n, n = n->next.get()) {
    EXPECT_EQ(n->id, ++id);
    EXPECT_EQ(n->previous, previousNode);
  }
  EXPECT_EQ(id, mesh.nodes.numNodes);
  EXPECT_EQ(mesh.nodes.last, previousNode);
  id = 0;
  const elementrec* previousElement = nullptr;
  for (const elementrec* e = mesh.elements.head; e; previousElement = e, e = e->next) {
    EXPECT_EQ(e->id, ++id);
    EXPECT_EQ(e->previous, previousElement);
  }
  EXPECT_EQ(id, mesh.elements.count);
}

class RenumberingTest : public ::testing::Test {
 protected:
  void TearDown() override { meClear2DNodeStrings(); }
  GlobalMesh mesh_{me2DMesh()};
  RecordingUserInterface ui_;
};

TEST_F(RenumberingTest, TheStringOnAnEndEdgeNumbersFromThatEndInEitherPickOrder) {
  for (const bool bottomFirst : {true, false}) {
    SCOPED_TRACE(bottomFirst);
    mesh_->Reset();
    const QuadRow row = quadRow(mesh_, 3);
    noderec* first = bottomFirst ? row.bottom[0] : row.top[0];
    noderec* second = bottomFirst ? row.top[0] : row.bottom[0];
    meGet2DNodeStrings() = {{first, second}};

    ASSERT_TRUE(meRenumberNodesAndElements(mesh_->elements, *mesh_));
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(second->id, 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(row.quads[i]->id, i + 1);
    expectLinkedInIdOrder(*mesh_);
    EXPECT_EQ(mesh_->elements.head, row.quads[0]);
    EXPECT_TRUE(meGet2DNodeStrings().empty());
    EXPECT_TRUE(ui_.messages.empty());
  }
}

TEST_F(RenumberingTest, AMeshMadeFromTheMapIsNumberedFromItsFirstNode) {
  // The row's nodes are made right to left: the list starts at the bottom right corner.
  const QuadRow row = quadRow(mesh_, 3);
  ASSERT_EQ(mesh_->nodes.first.get(), row.bottom[3]);
  meiSetMeshingFromMap(true);
  meRenumberMesh(&*mesh_);
  meiSetMeshingFromMap(false);
  EXPECT_EQ(row.bottom[3]->id, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(row.quads[2 - i]->id, i + 1) << "the front runs from the right end";
  expectLinkedInIdOrder(*mesh_);
  EXPECT_TRUE(meGet2DNodeStrings().empty());
  EXPECT_TRUE(ui_.messages.empty());

  // Outside the map meshing the user's string is wanted.
  meRenumberMesh(&*mesh_);
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text, "You must select a string first.");
}

TEST_F(RenumberingTest, ADisjointPartIsNumberedLastWithAWarningAndShownInRed) {
  const QuadRow row = quadRow(mesh_, 2);
  const QuadRow apart = quadRow(mesh_, 1, 10.0);
  meGet2DNodeStrings() = {{row.bottom[0], row.top[0]}};
  dpSetDrawingCallbacks(&recordingCallbacks());
  recordedCalls().clear();

  ASSERT_TRUE(meRenumberNodesAndElements(mesh_->elements, *mesh_));
  dpResetDrawCallbacks();
  ASSERT_EQ(ui_.messages.size(), 1u);
  EXPECT_EQ(ui_.messages[0].text,
            "Warning: the grid is disjoint, unvisited items (shown in red) were numbered arbitrarily.");
  // After the node attribute, red: the other part's nodes and its element, each once.
  const std::vector<std::string>& calls = recordedCalls();
  const auto red = std::find(calls.begin(), calls.end(), "color 255,0,0");
  ASSERT_NE(red, calls.end());
  std::vector<std::string> drawn(red + 1, calls.end());
  drawn.erase(std::remove_if(drawn.begin(), drawn.end(),
                             [](const std::string& call) { return call.rfind("line-style", 0) == 0; }),
              drawn.end());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, (std::vector<std::string>{"facet 4 1 0", "point 10 0 0 0", "point 10 1 0 0", "point 11 0 0 0",
                                             "point 11 1 0 0"}));
  EXPECT_EQ(apart.quads[0]->id, 3);
  expectLinkedInIdOrder(*mesh_);
  EXPECT_GT(apart.bottom[0]->id, 6);
}

TEST_F(RenumberingTest, UnusableStringsAreRefusedWithTheirReasons) {
  const QuadRow row = quadRow(mesh_, 1);
  row.top[1]->flags |= NODE_MIDSIDE;
  const struct {
    std::vector<MeshNodeString> strings;
    const char* message;
  } cases[] = {
      {{}, "You must select a string first."},
      {{{}}, "You must select a string first."},
      {{{row.top[1], row.top[0]}}, "ERROR: Renumbering cannot begin on a midside node."},
      {{{row.bottom[0], row.top[0], row.bottom[0]}}, "ERROR: Duplicate nodes in the node string."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ui_.messages.clear();
    meGet2DNodeStrings() = c.strings;
    EXPECT_FALSE(meRenumberNodesAndElements(mesh_->elements, *mesh_));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].text, c.message);
  }
  mesh_->Reset();
  ui_.messages.clear();
  EXPECT_FALSE(meCanRenumber2DMesh(mesh_->elements));
  EXPECT_EQ(ui_.messages.at(0).text, "Error: this renumbering option only works when elements exist.");
}

TEST(Renumbering3DTest, TheStartListBeginsWithTheLongestSideOfTheSelection) {
  GlobalMesh mesh(me3DMesh());
  // Two unit hexahedra side by side along x; their bottom faces, selected, form a 2 x 1 rectangle.
  std::vector<noderec*> n;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i) n.push_back(mesh.nodes({{double(i), double(j), double(k)}})[0]);
  const auto at = [&n](int i, int j, int k) { return n[static_cast<size_t>(k * 6 + j * 3 + i)]; };
  for (int i = 0; i < 2; ++i)
    mesh.element({at(i, 0, 0), at(i + 1, 0, 0), at(i + 1, 1, 0), at(i, 1, 0), at(i, 0, 1), at(i + 1, 0, 1),
                  at(i + 1, 1, 1), at(i, 1, 1)},
                 1);
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
  for (bdfacerec* f = mesh->boundaryFaces; f; f = f->next) {
    bool bottom = true;
    for (int c = 0; c < 4; ++c) bottom = bottom && elGetFaceNode(f->element, f->face, c)->z == 0.0;
    if (bottom) f->flags |= BD_SELECTED;
  }
  const std::vector<noderec*> start = meiCreate3dNodeStringFromBoundaryFaces(*mesh);
  ASSERT_EQ(start.size(), 6u) << "the bottom's six corners, each once";
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(start[i]->z, 0.0);
    EXPECT_EQ(start[i]->y, start[0]->y) << "the first three run along one long side";
  }
  EXPECT_EQ(std::abs(start[2]->x - start[0]->x), 2.0);

  meiRenumber3DNodesAndElements(*mesh);
  for (size_t i = 0; i < start.size(); ++i) EXPECT_EQ(start[i]->id, static_cast<int>(i) + 1);
  expectLinkedInIdOrder(*mesh);
  bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
}

// The rows after the run grow by turning around each listed node through its selected faces, from
// the first face of its fan: on a 2 x 2 patch whose corner cell is cut into two triangles, the
// rows stay rows.
TEST(Renumbering3DTest, LaterRowsTurnAroundEachListedNodeThroughItsSelectedFaces) {
  GlobalMesh mesh(me3DMesh());
  std::vector<noderec*> n;
  for (int k = 0; k < 2; ++k)
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 3; ++i) n.push_back(mesh.nodes({{double(i), double(j), double(k)}})[0]);
  const auto at = [&n](int i, int j, int k) { return n[static_cast<size_t>(k * 9 + j * 3 + i)]; };
  const auto prism = [&](std::vector<std::array<int, 2>> corners) {
    std::vector<noderec*> nodes;
    for (int k = 0; k < 2; ++k)
      for (const auto& [i, j] : corners) nodes.push_back(at(i, j, k));
    mesh.element(nodes, 1);
  };
  prism({{{0, 0}, {1, 0}, {1, 1}}});
  prism({{{0, 0}, {1, 1}, {0, 1}}});
  prism({{{1, 0}, {2, 0}, {2, 1}, {1, 1}}});
  prism({{{0, 1}, {1, 1}, {1, 2}, {0, 2}}});
  prism({{{1, 1}, {2, 1}, {2, 2}, {1, 2}}});
  bdBuildBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
  for (bdfacerec* f = mesh->boundaryFaces; f; f = f->next) {
    bool bottom = true;
    for (int c = 0; c < elNumFaceNodes(f->element, f->face); ++c)
      bottom = bottom && elGetFaceNode(f->element, f->face, c)->z == 0.0;
    if (bottom) f->flags |= BD_SELECTED;
  }
  // The run is the side x = 0; turning around (0, 0) meets (1, 0) before the diagonal's (1, 1), and
  // (2, 1) waits for the second row.
  const std::vector<std::array<double, 2>> rows = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                                   {1, 2}, {2, 0}, {2, 1}, {2, 2}};
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first" : "again: the selection is kept");
    std::vector<std::array<double, 2>> start;
    for (const noderec* s : meiCreate3dNodeStringFromBoundaryFaces(*mesh)) start.push_back({s->x, s->y});
    EXPECT_EQ(start, rows);
  }
  bdFreeBoundarySelectionLists(mesh->boundaryNodes, mesh->boundaryFaces, false, true);
}

}  // namespace

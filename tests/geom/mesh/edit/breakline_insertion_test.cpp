// Node strings inserted as breaklines into 2D meshes: every segment ends up an element edge by
// swapping the triangle diagonals it crosses, through the nodes it passes, without new nodes.
#include <gtest/gtest.h>

#include <cmath>

#include "geom/mesh/ElementTopology2D.h"
#include "base/Messages.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/BreaklineInsertion.h"
#include "platform/RecordingUserInterface.h"
#include "support/SilentProgressBar.h"

namespace {

// Nodes at the integer points of [0, nx] x [0, ny]; each unit square is two counter-clockwise
// triangles split along "/" (lower left to upper right) or "\", or one quadrilateral.
enum class Cells { Slash, Backslash, Quads };

// Builds a grid whose counts and areas follow from nx and ny: (nx+1)(ny+1) nodes, nx*ny unit
// squares. The node pointers belong to the mesh, so a Lattice is of use only until the mesh's next
// Reset.
struct Lattice {
  Lattice(GlobalMesh& mesh, int nx, int ny, Cells cells) : nx(nx) {
    // Rows run from the bottom up and each row from left to right, the order at() counts on. Every
    // z is i + j, so heights lie on the plane z = x + y and a height interpolated on an edge can
    // be checked as x + y.
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) nodes.push_back(mesh.nodes({{double(i), double(j), double(i + j)}})[0]);
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        // Counter-clockwise from the lower left corner; elements made in another order would fail
        // the tests' checks for positive area.
        noderec *a = at(i, j), *b = at(i + 1, j), *c = at(i + 1, j + 1), *d = at(i, j + 1);
        if (cells == Cells::Quads) {
          mesh.element({a, b, c, d}, 1);
        } else if (cells == Cells::Slash) {
          mesh.element({a, b, c}, 1);
          mesh.element({a, c, d}, 2);
        } else {
          mesh.element({a, b, d}, 1);
          mesh.element({b, c, d}, 2);
        }
      }
  }
  // Holds for 0 <= i <= nx and 0 <= j <= ny, unchecked. With nx = 4, (2, 1) is node 1 * 5 + 2 = 7.
  noderec* at(int i, int j) const { return nodes[static_cast<size_t>(j * (nx + 1) + i)]; }

  int nx;
  std::vector<noderec*> nodes;
};

// The sum alone could hide an inverted element whose negative area others make up for, so the sign
// of each is reported too. A mesh without elements gives 0 and true.
double totalArea(const meshrec& mesh, bool* allPositive) {
  double sum = 0;
  *allPositive = true;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    const double area = elComputeArea2D(e);
    *allPositive = *allPositive && area > 0;
    sum += area;
  }
  return sum;
}

class BreaklineInsertionTest : public ::testing::Test {
 protected:
  // One mesh serves a whole test, so tests that loop over cases Reset it first; otherwise the
  // elements of earlier cases would add to the counts and areas.
  GlobalMesh mesh_{me2DMesh()};
};

TEST_F(BreaklineInsertionTest, EverySegmentBecomesAnEdgeThroughTheNodesOnIt) {
  struct Point {
    int i, j;
  };
  const struct {
    const char* name;
    Cells cells;
    std::vector<Point> string;
    // Longer than the string where a segment meets a lattice node on its way: (2, 0) to (4, 2)
    // passes (3, 1), so two edges are expected there. (0, 0) to (4, 3) meets none and must become
    // a single edge.
    std::vector<Point> joined;  // the chain that must be edges afterwards
  } cases[] = {
      {"one crossed diagonal", Cells::Slash, {{1, 0}, {0, 1}}, {{1, 0}, {0, 1}}},
      {"a long segment across many edges", Cells::Slash, {{0, 0}, {4, 3}}, {{0, 0}, {4, 3}}},
      {"a segment through a node", Cells::Backslash, {{0, 0}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}},
      {"a bent string", Cells::Backslash, {{0, 3}, {2, 0}, {4, 2}}, {{0, 3}, {2, 0}, {3, 1}, {4, 2}}},
      {"a segment that already is an edge", Cells::Slash, {{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mesh_->Reset();
    Lattice lattice(mesh_, 4, 3, c.cells);
    // Taken before the insertion, 24 triangles and 20 nodes: swapping a diagonal replaces two
    // triangles by two others and must change neither number.
    const int elements = mesh_->elements.count, nodes = mesh_->nodes.numNodes;
    MeshNodeString string;
    for (const Point& p : c.string) string.push_back(lattice.at(p.i, p.j));

    EXPECT_TRUE(fpInsertNodeStrings({string}, false, false, mesh_->elements, *mesh_));
    for (size_t k = 0; k + 1 < c.joined.size(); ++k)
      EXPECT_TRUE(
          elNodesShareEdge(lattice.at(c.joined[k].i, c.joined[k].j), lattice.at(c.joined[k + 1].i, c.joined[k + 1].j)))
          << k;
    EXPECT_EQ(mesh_->elements.count, elements);
    EXPECT_EQ(mesh_->nodes.numNodes, nodes);
    bool positive = false;
    // The 4 by 3 lattice has area 12; a gap or an overlap left by a swap would show here.
    EXPECT_NEAR(totalArea(*mesh_, &positive), 12.0, 1e-9);
    EXPECT_TRUE(positive) << "every triangle keeps its orientation";
  }
}

TEST_F(BreaklineInsertionTest, TheQuadrilateralsASegmentPassesThroughAreSplitForItsEdge) {
  struct Point {
    int i, j;
  };
  const struct {
    const char* name;
    Point from, to;
    // The segment to (2, 1) crosses the shared side at (1, 0.5), so both quadrilaterals are split:
    // 4 triangles. The one to (1, 1) stays in the left square: 2 triangles, and the right one is
    // left whole.
    int triangles, quadrilaterals;  // afterwards
  } cases[] = {
      {"across the side between two quadrilaterals", {0, 0}, {2, 1}, 4, 0},
      {"along a quadrilateral's diagonal", {0, 0}, {1, 1}, 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    mesh_->Reset();
    Lattice lattice(mesh_, 2, 1, Cells::Quads);
    noderec* from = lattice.at(c.from.i, c.from.j);
    noderec* to = lattice.at(c.to.i, c.to.j);
    // As the insertion into an old mesh forces a polygon's boundary: no crossings are inserted.
    std::vector<MeshNodeString> strings{{from, to}};
    EXPECT_TRUE(fpForceNodeStrings(strings, *mesh_));
    // Asked in both orders, so the result does not hang on which end is named first.
    EXPECT_TRUE(elNodesShareEdge(from, to) || elNodesShareEdge(to, from));
    int triangles = 0, quadrilaterals = 0;
    for (const elementrec* e = mesh_->elements.head; e; e = e->next) ++(elIsTriangle2D(e) ? triangles : quadrilaterals);
    EXPECT_EQ(triangles, c.triangles);
    EXPECT_EQ(quadrilaterals, c.quadrilaterals) << "a quadrilateral off the segment stays";
    bool positive = false;
    EXPECT_NEAR(totalArea(*mesh_, &positive), 2.0, 1e-9);
    EXPECT_TRUE(positive);
  }
}

TEST_F(BreaklineInsertionTest, ASegmentOutsideTheElementsIsReported) {
  // An L of three squares: the segment from (1, 2) to (2, 1) runs across the missing one.
  Lattice lattice(mesh_, 2, 2, Cells::Slash);
  for (elementrec* e = mesh_->elements.head; e;) {
    // Read before the deletion, after which e can no longer lead to its successor.
    elementrec* next = e->next;
    // True for just the two triangles of the upper right square, with centroids near (1.67, 1.33)
    // and (1.33, 1.67); 8 - 2 leaves the 6 counted below.
    if (e->centroid.x > 1 && e->centroid.y > 1) {
      // The nodes outlive the element, so it leaves their use lists first; they would otherwise
      // still refer to a deleted element.
      for (noderec* n : e->nodes) noRemoveElementFromNode(n, e);
      elDeleteElement(&mesh_->elements, &e);
    }
    e = next;
  }
  EXPECT_FALSE(fpInsertNodeStrings({{lattice.at(1, 2), lattice.at(2, 1)}}, false, false, mesh_->elements, *mesh_));
  EXPECT_EQ(mesh_->elements.count, 6);
}

TEST_F(BreaklineInsertionTest, CrossingsBecomeStringNodesOnTheSegment) {
  for (bool zFromString : {false, true}) {
    SCOPED_TRACE(zFromString);
    mesh_->Reset();
    Lattice lattice(mesh_, 4, 3, Cells::Slash);
    noderec* a = lattice.at(0, 1);
    noderec* b = lattice.at(4, 2);
    // The ends are lifted far off the lattice's plane so that the two sources of z cannot be
    // confused: along the string z rises by 25 per unit of x.
    a->z = 100.0, b->z = 200.0;
    std::vector<MeshNodeString> strings{{a, b}};
    fpiInsertNodeStringIntersections(strings, zFromString, *mesh_);
    const MeshNodeString& s = strings[0];
    // Three columns and two diagonals lie across the segment: one new node at each.
    ASSERT_EQ(s.size(), 7u);
    // The segment is y = 1 + x / 4. It crosses the columns at x = 1, 2 and 3 and the diagonals at
    // x = 4/3 and 8/3, which makes five nodes besides the 5 * 4 of the lattice.
    EXPECT_EQ(mesh_->nodes.numNodes, 20 + 5);
    EXPECT_EQ(s.front(), a);
    EXPECT_EQ(s.back(), b);
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      EXPECT_TRUE(elNodesShareEdge(s[i], s[i + 1]) || elNodesShareEdge(s[i + 1], s[i])) << i;
      EXPECT_LT(s[i]->x, s[i + 1]->x) << "in order along the segment";
      EXPECT_NEAR((s[i]->y - 1.0) * 4.0, s[i]->x, 1e-9) << "on the segment";
    }
    const noderec* inner = s[1];
    // The first crossing is (1, 1.25): 125 when z comes from the string, 2.25 when it comes from
    // the crossed edge between heights 2 and 3.
    EXPECT_NEAR(inner->z, zFromString ? 100.0 + 25.0 * inner->x : inner->x + inner->y, 1e-9);
    bool positive = false;
    EXPECT_NEAR(totalArea(*mesh_, &positive), 12.0, 1e-9);
    EXPECT_TRUE(positive);
  }
}

TEST_F(BreaklineInsertionTest, WhileMeshingFromMapANodeOnAStringGoesUnlessAStringHoldsIt) {
  for (bool held : {false, true}) {
    SCOPED_TRACE(held);
    mesh_->Reset();
    Lattice lattice(mesh_, 2, 2, Cells::Slash);
    noderec* a = lattice.at(0, 1);
    noderec* b = lattice.at(2, 1);
    noderec* between = lattice.at(1, 1);
    std::vector<MeshNodeString> strings{{a, b}};
    // The second string ends at the node in the middle of the first, which is what holds it in the
    // mesh.
    if (held) strings.push_back({lattice.at(1, 0), between});
    // The setting outlasts the call, so it is put back right after it. The check between is an
    // EXPECT, which goes on after a failure and so still reaches the reset.
    meiSetMeshingFromMap(true);
    EXPECT_TRUE(fpForceNodeStrings(strings, *mesh_));
    meiSetMeshingFromMap(false);
    // Unheld, the middle node is removed and a joins b directly; held, it stays and becomes the
    // first string's third node. The pointer between must not be followed after the call, as its
    // node may be gone.
    EXPECT_EQ(mesh_->nodes.numNodes, held ? 9 : 8);
    EXPECT_EQ(strings[0].size(), held ? 3u : 2u);
    for (size_t i = 0; i + 1 < strings[0].size(); ++i)
      EXPECT_TRUE(elNodesShareEdge(strings[0][i], strings[0][i + 1]) || elNodesShareEdge(strings[0][i + 1], strings[0][i]));
  }
}

TEST_F(BreaklineInsertionTest, TheStatusBarShowsThePlainPromptWhileTheBreaklineGoesIn) {
  RecordingUserInterface ui;
  SilentProgressBar bar;  // the program's progress display is up, as in the main window
  // The bar is a local object, so the pointer is cleared again before the test ends and the bar is
  // destroyed.
  utSetProgressWindow(&bar);
  Lattice lattice(mesh_, 2, 2, Cells::Slash);
  // The third argument is true here, while the other tests in this group pass false.
  EXPECT_TRUE(fpInsertNodeStrings({{lattice.at(1, 0), lattice.at(0, 1)}}, false, true, mesh_->elements, *mesh_));
  utSetProgressWindow(nullptr);
  std::vector<std::string> shown;
  for (const auto& status : ui.statusTexts) shown.push_back(status.text);
  // Comparing the whole list also rules out a second text, such as a progress figure, beside the
  // prompt.
  EXPECT_EQ(shown, (std::vector<std::string>{"Inserting Selected Breaklines..."}));
  EXPECT_EQ(ui.statusClears, 1);
  EXPECT_FALSE(ui.waitCursorShown) << "the wait cursor ends with the insertion";
}

}  // namespace

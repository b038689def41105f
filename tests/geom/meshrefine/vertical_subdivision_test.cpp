// Vertical subdivision of layer elements: the stacks each count pattern gives, shared nodes between
// neighbours, the walk staying in its layer, and an out-of-memory stack leaving its element whole.
#include <array>
#include <set>
#include <sstream>
#include <string>

#include "base/geom/Tetrahedra.h"
#include "geom/mesh/NodeGeometry.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/meshrefine/RefineFixture.h"
#include "geom/meshrefine/VerticalSubdivision.h"

namespace {

// Signed volume through a fixed split into tetrahedra: positive for a well-ordered element.
double verticalSubdivisionSignedVolume(const elementrec* e) {
  // Each row lists the node indices of one tetrahedron. A pyramid's base is cut along its diagonal
  // 0-2 with node 4 as the apex of both halves, and the three pieces of a wedge all share the edge
  // 0-4. The order within a row sets the sign of its volume, so swapping two indices would turn
  // that piece negative.
  static constexpr int kTet[1][4] = {{0, 1, 2, 3}};
  static constexpr int kPyramid[2][4] = {{0, 1, 2, 4}, {2, 3, 0, 4}};
  static constexpr int kWedge[3][4] = {{0, 1, 2, 4}, {0, 5, 3, 4}, {0, 2, 5, 4}};
  // Any node count other than 4 or 5 is read as a wedge, so callers must pass elements of 4, 5 or
  // 6 nodes.
  const int(*split)[4] = e->numNodes == 4 ? kTet : e->numNodes == 5 ? kPyramid : kWedge;
  const int pieces = e->numNodes == 4 ? 1 : e->numNodes == 5 ? 2 : 3;
  double volume = 0.0;
  for (int p = 0; p < pieces; ++p) {
    Point3d c[4];
    for (int k = 0; k < 4; ++k) c[k] = elNodePoint(e->nodes[static_cast<std::size_t>(split[p][k])]);
    volume += gmTetrahedronVolume(c[0], c[1], c[2], c[3]);
  }
  return volume;
}

// Tally of the pieces by shape. allPositive starts true and stays so when nothing is counted, so
// it means something only together with the counts.
struct Stack {
  int wedges = 0, pyramids = 0, tetrahedra = 0;
  double volume = 0.0;
  bool allPositive = true;
};

// The elements of the mesh that are not marked replaced.
Stack madeElements(const meshrec& mesh) {
  Stack s;
  for (const elementrec* e = mesh.elements.head; e; e = e->next) {
    // A replaced element stays in the list beside its pieces; counting both would double the
    // volume.
    if (e->mark & kLayerReplaced) continue;
    if (e->numNodes == 6) ++s.wedges;
    if (e->numNodes == 5) ++s.pyramids;
    if (e->numNodes == 4) ++s.tetrahedra;
    const double v = verticalSubdivisionSignedVolume(e);
    s.volume += v;
    // A flat piece of zero volume clears the flag just as an inverted one does.
    s.allPositive = s.allPositive && v > 0.0;
  }
  return s;
}

// Builds the wedge that several tests divide. bottom_ and top_ hold the nodes of the last wedge
// made, so wedge() has to be called again after mesh->Reset().
class VerticalSubdivisionTest : public RefineTest {
 protected:
  // A right-angled wedge of height 3 over (0,0), (2,0), (0,2).
  elementrec* wedge() {
    // The plan area 2 x 2 / 2 = 2 times the height 3 gives the volume 6 that the pieces must add
    // up to.
    bottom_ = mesh.nodes({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    top_ = mesh.nodes({{0, 0, 3}, {2, 0, 3}, {0, 2, 3}});
    // The bottom corners come first and the top corners follow in the same order, so top_[k]
    // stands above bottom_[k] and a count entered for top_[k] divides that vertical edge.
    return mesh.element({bottom_[0], bottom_[1], bottom_[2], top_[0], top_[1], top_[2]}, 4);
  }
  std::vector<noderec*> bottom_, top_;
};

TEST_F(VerticalSubdivisionTest, EachCountPatternGivesItsStackOfWedgesPyramidsAndTetrahedra) {
  // With the counts sorted, the lowest gives the wedges, middle minus lowest the pyramids and
  // highest minus middle the tetrahedra: 1 3 1 gives 1 wedge, 1 - 1 = 0 pyramids and 3 - 1 = 2
  // tetrahedra. All ones would give back the wedge itself, so nothing is made and the row holds
  // zeros.
  const struct Case {
    const char* name;
    std::array<int, 3> counts;
    int wedges, pyramids, tetrahedra;
  } cases[] = {
      {"3 3 3", {3, 3, 3}, 3, 0, 0}, {"3 2 1", {3, 2, 1}, 1, 1, 1}, {"2 2 2", {2, 2, 2}, 2, 0, 0},
      {"2 2 1", {2, 2, 1}, 1, 1, 0}, {"1 3 1", {1, 3, 1}, 1, 0, 2}, {"1 1 1", {1, 1, 1}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    mesh->Reset();
    elementrec* w = wedge();
    LayerSubdivisionCounts counts;
    for (std::size_t k = 0; k < 3; ++k) counts[top_[k]] = c.counts[k];
    // The hash is filled once the wedge's nodes exist and before the division, which finds or
    // makes its nodes through it.
    ASSERT_EQ(mriHashMeshNodes(), 0);
    const bool divided = c.wedges + c.pyramids + c.tetrahedra > 0;
    EXPECT_EQ(mriSubdivideWedgeVertically(w, counts),
              divided ? LayerSubdivision::kReplaced : LayerSubdivision::kUnchanged);
    mriFreeWorldNodesHashing();
    // The test sets the mark itself, so that the original wedge drops out of the tally in the
    // undivided case too.
    w->mark = kLayerReplaced;
    const Stack s = madeElements(*mesh);
    EXPECT_EQ(s.wedges, c.wedges);
    EXPECT_EQ(s.pyramids, c.pyramids);
    EXPECT_EQ(s.tetrahedra, c.tetrahedra);
    if (!divided) continue;
    EXPECT_TRUE(s.allPositive);
    EXPECT_NEAR(s.volume, 6.0, 1e-9);
    int newNodes = 0;
    // A count of n puts n - 1 new nodes on its edge: 3 2 1 adds 2 + 1 + 0 = 3, which makes 9 nodes
    // in all. More would mean that pieces of the stack failed to share a node.
    for (int count : c.counts) newNodes += count >= 2 ? count - 1 : 0;
    EXPECT_EQ(mesh->nodes.numNodes, 6 + newNodes);
  }
}

TEST_F(VerticalSubdivisionTest, InCountsThreeTwoOneThePyramidStandsOnColumnTwoAndTheTetrahedronAlongColumnZero) {
  elementrec* w = wedge();
  LayerSubdivisionCounts counts{{top_[0], 3}, {top_[1], 2}, {top_[2], 1}};
  ASSERT_EQ(mriHashMeshNodes(), 0);
  ASSERT_EQ(mriSubdivideWedgeVertically(w, counts), LayerSubdivision::kReplaced);
  // New elements stand ahead of w in the list, so the loop sees the pieces and stops at the
  // original.
  for (const elementrec* e = mesh->elements.head; e != w; e = e->next) {
    if (e->numNodes == 5) {
      // The stack is counted from the top: the wedge uses up column two's single interval, so the
      // pyramid below it closes on that column's bottom node.
      EXPECT_EQ(e->nodes[4], bottom_[2]);
    }
    if (e->numNodes == 4) {
      std::set<const noderec*> onColumnZero;
      for (const noderec* n : e->nodes)
        if (n->x == 0 && n->y == 0) onColumnZero.insert(n);
      // Two nodes on the axis x = y = 0 mean that one edge of the tetrahedron runs along column
      // zero, the column with an interval left over.
      EXPECT_EQ(onColumnZero.size(), 2u);
    }
  }
}

TEST_F(VerticalSubdivisionTest, PinchedPyramidsAndTetrahedraSplitAlongTheirVerticalEdges) {
  // A pyramid whose base is the vertical face over (2,0)-(0,2) and whose apex is the pinched edge.
  std::vector<noderec*> n = mesh.nodes({{2, 0, 3}, {0, 2, 3}, {0, 2, 0}, {2, 0, 0}, {0, 0, 1}});
  elementrec* pyramid = mesh.element(n, 4);
  ASSERT_GT(verticalSubdivisionSignedVolume(pyramid), 0.0);
  // n[0] stands above n[3] and n[1] above n[2]. Counts 2 and 3 give two pyramids while both edges
  // have intervals left, then 3 - 2 = 1 tetrahedron.
  LayerSubdivisionCounts counts{{n[0], 2}, {n[1], 3}};
  ASSERT_EQ(mriHashMeshNodes(), 0);
  ASSERT_EQ(mriSubdividePyramidVertically(pyramid, counts), LayerSubdivision::kReplaced);
  pyramid->mark = kLayerReplaced;
  Stack s = madeElements(*mesh);
  EXPECT_EQ(s.pyramids, 2);
  EXPECT_EQ(s.tetrahedra, 1);
  EXPECT_TRUE(s.allPositive);
  EXPECT_NEAR(s.volume, verticalSubdivisionSignedVolume(pyramid), 1e-9);

  mesh->Reset();
  // The vertical edge runs from t[1] up to t[2], so the count is keyed by t[2], its upper node.
  std::vector<noderec*> t = mesh.nodes({{2, 0, 0}, {0, 0, 0}, {0, 0, 3}, {0, 2, 0}});
  elementrec* tetrahedron = mesh.element(t, 4);
  ASSERT_GT(verticalSubdivisionSignedVolume(tetrahedron), 0.0);
  ASSERT_EQ(mriHashMeshNodes(), 0);
  // A count of 1 must leave the tetrahedron whole, as the next call divides the same element.
  EXPECT_EQ(mriSplitTetAlongSubdividedEdge({{t[2], 1}}, tetrahedron), LayerSubdivision::kUnchanged);
  ASSERT_EQ(mriSplitTetAlongSubdividedEdge({{t[2], 3}}, tetrahedron), LayerSubdivision::kReplaced);
  tetrahedron->mark = kLayerReplaced;
  s = madeElements(*mesh);
  EXPECT_EQ(s.tetrahedra, 3);
  EXPECT_TRUE(s.allPositive);
  EXPECT_NEAR(s.volume, verticalSubdivisionSignedVolume(tetrahedron), 1e-9);
}

TEST_F(VerticalSubdivisionTest, TheWalkCoversOneLayerAndNeighboursShareTheNewNodesOfTheirCommonEdge) {
  // Two layers of two wedges each over the square (0,0)-(2,2); node layers at z 0, 3 and 5.
  const std::vector<Point3d> plan = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  std::vector<std::vector<noderec*>> level;
  for (double z : {0.0, 3.0, 5.0}) {
    std::vector<Point3d> points = plan;
    for (Point3d& p : points) p.z = z;
    level.push_back(mesh.nodes(points));
  }
  std::vector<elementrec*> lower, upper;
  for (int layer = 0; layer < 2; ++layer)
    for (const std::array<int, 3>& t : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
      const auto& b = level[static_cast<std::size_t>(layer)];
      const auto& a = level[static_cast<std::size_t>(layer) + 1];
      elementrec* e = mesh.element({b[t[0]], b[t[1]], b[t[2]], a[t[0]], a[t[1]], a[t[2]]}, 1);
      (layer == 0 ? lower : upper).push_back(e);
    }
  LayerSubdivisionCounts counts;
  // Only the lower layer's top nodes get counts. They are also the bottom nodes of the upper
  // layer, which must stay untouched.
  for (noderec* n : level[1]) counts[n] = 3;
  ASSERT_EQ(mriHashMeshNodes(), 0);
  // The walk is given one wedge and has to reach the other through their common face over the
  // diagonal.
  ASSERT_TRUE(mriSubdivideLayerVertically(lower[0], counts));
  mriFreeWorldNodesHashing();
  for (const elementrec* e : lower) EXPECT_TRUE(e->mark & kLayerReplaced);
  for (const elementrec* e : upper) EXPECT_EQ(e->mark, 0);
  // Four columns of two new nodes: the shared diagonal's nodes are made once.
  EXPECT_EQ(mesh->nodes.numNodes, 12 + 8);
  // The two lower wedges give three pieces each and are still in the list themselves, marked for
  // the caller to delete.
  EXPECT_EQ(mesh->elements.count, 4 + 6);
}

TEST_F(VerticalSubdivisionTest, AnElementOfAnotherShapeStopsTheWalk) {
  elementrec* hexahedron = shapeOf(8);
  ASSERT_EQ(mriHashMeshNodes(), 0);
  EXPECT_FALSE(mriSubdivideLayerVertically(hexahedron, {}));
}

// Regression: a stack cut short by a failed allocation used to leave the element marked replaced,
// so that the caller deleted it and the layer got a hole.
TEST_F(VerticalSubdivisionTest, AStackCutShortByMemoryIsRemovedAndTheElementStays) {
  // The last id and the number of hash entries are compared as well, so a stack taken back must
  // also return its ids and leave no entry for a removed node.
  const auto state = [](const meshrec& m) {
    std::ostringstream out;
    out << m.elements.count << ' ' << m.elements.lastId << ' ' << m.nodes.numNodes << ' ' << mriWorldHashEntryCount();
    return out.str();
  };
  bool succeeded = false;
  int failures = 0;
  // Raising n by one moves the failure to a later allocation each time, until a run gets through
  // without one.
  for (long n = 1; !succeeded && n < 2000; ++n) {
    mesh->Reset();
    elementrec* w = wedge();
    LayerSubdivisionCounts counts{{top_[0], 4}, {top_[1], 3}, {top_[2], 2}};
    ASSERT_EQ(mriHashMeshNodes(), 0);
    const std::string before = state(*mesh);
    failAllocationAfter(n);
    const bool walked = mriSubdivideLayerVertically(w, counts);
    const bool failed = allocationFailed();
    // The limit is lifted before state() runs, because building its string allocates too.
    failAllocationAfter(0);
    const std::string after = state(*mesh);
    mriFreeWorldNodesHashing();
    if (!failed) {
      succeeded = walked;
      continue;
    }
    ++failures;
    EXPECT_FALSE(walked) << "failure at allocation " << n;
    EXPECT_FALSE(w->mark & kLayerReplaced) << "failure at allocation " << n;
    EXPECT_EQ(after, before) << "failure at allocation " << n;
  }
  EXPECT_TRUE(succeeded);
  // Without a single failure the loop would have ended at once and shown nothing about taking a
  // stack back.
  EXPECT_GT(failures, 0);
}

}  // namespace

// TINs turned into solids: the boundary loops that refuse a TIN with a hole (fill between), the extruded solid of
// one TIN in each mode, the dialog's checks, and the command over the chosen TINs.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <utility>

#include "app/solid/TinExtrusion.h"
#include "geom/borehole/tinloops/TinBoundaryLoops.h"
#include "geom/solid/records/SolidFixture.h"
#include "geom/tin/Tin.h"
#include "geom/tin/TriangleRecords.h"
#include "geom/tin/VertexList.h"
#include "support/SmallTins.h"

namespace {

// Builds small TINs with known areas, so that the expected volumes can be worked out by hand, and
// checks the extruded bodies edge by edge.
class TinExtrusionTest : public SolidTest {
 protected:
  void SetUp() override {
    SolidTest::SetUp();
    tnResetTinModule();
  }
  // The dialog function may hold a reference to a test's local counter, so it is removed before
  // anything else is cleaned up.
  void TearDown() override {
    spSetExtrudeTinDialog(nullptr);
    tnResetTinModule();
    SolidTest::TearDown();
  }
  static tinrec* makeTin(const std::string& name, const std::vector<Point3d>& points,
                         std::vector<std::array<int, 3>> triangles) {
    // Tests write corners counted from 0, while makeSmallTin counts from 1. The triangles are
    // passed by value, so the shift does not reach the caller's list.
    for (auto& corners : triangles)
      for (int& c : corners) ++c;
    return makeSmallTin(name, points, triangles);
  }
  static tinrec* squareTin(const std::string& name, double z) {
    return makeTin(name, {{0, 0, z}, {10, 0, z}, {10, 10, z}, {0, 10, z}}, {{0, 1, 2}, {0, 2, 3}});
  }
  // A 3 x 3 square with the middle square left open: eight triangles around a hole.
  static tinrec* ringTin() {
    std::vector<std::array<int, 3>> triangles;
    // Points 0 to 3 are the outer corners and 4 to 7 the inner ones. Each side gives a quad split
    // in two: k = 0 makes {0, 1, 5} and {0, 5, 4}, and at k = 3 the remainder leads back to points
    // 0 and 4.
    for (int k = 0; k < 4; ++k) {
      const int o = k, p = (k + 1) % 4, i = 4 + k, j = 4 + (k + 1) % 4;
      triangles.push_back({o, p, j});
      triangles.push_back({o, j, i});
    }
    return makeTin("ring", {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}},
                   triangles);
  }
  // Closed and consistently oriented: every directed edge is met once, and its reverse once.
  static void expectClosed(const trilistrec& list, const char* what) {
    // Neighbouring triangles that face the same way run along their common edge in opposite
    // directions. A count above 1 therefore means a flipped or doubled triangle, and a missing
    // reverse means an open edge.
    std::map<std::pair<int, int>, int> edges;
    for (int t = 0; t < list.numTriangles; ++t)
      for (int k = 0; k < 3; ++k) ++edges[{list.triangles[t].corner[k], list.triangles[t].corner[(k + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1) << what;
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << what << " open at " << edge.first;
    }
  }
};

TEST_F(TinExtrusionTest, BoundaryLoopsFindHolesAndSeparateGroups) {
  // A strip of 600 squares: a boundary of 1202 vertices, beyond the first loop's initial storage.
  std::vector<Point3d> stripPoints;
  std::vector<std::array<int, 3>> stripTriangles;
  constexpr int kSquares = 600;
  // Square i has its lower points at 2 * i and 2 * i + 2 and its upper points at 2 * i + 1 and 2 *
  // i + 3. The first square thus becomes {0, 2, 3} and {0, 3, 1}.
  for (int i = 0; i <= kSquares; ++i) stripPoints.insert(stripPoints.end(), {{double(i), 0, 0}, {double(i), 1, 0}});
  for (int i = 0; i < kSquares; ++i) {
    stripTriangles.push_back({2 * i, 2 * i + 2, 2 * i + 3});
    stripTriangles.push_back({2 * i, 2 * i + 3, 2 * i + 1});
  }
  // A loop lists its first vertex again at the end, so a triangle gives 4 entries and a square 5.
  // The strip has 2 * 601 = 1202 vertices and gives 1203. The hole flag is also expected for two
  // separate groups, since they too have more than one loop.
  struct Case {
    const char* name;
    tinrec* tin;
    bool hole;
    std::vector<size_t> loopSizes;  // with the closing repeat
  } cases[] = {
      {"single triangle", makeTin("one", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}}), false, {4}},
      {"square", squareTin("square", 0), false, {5}},
      {"inner hole", ringTin(), true, {5, 5}},
      {"two groups", makeTin("two", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}},
                             {{0, 1, 2}, {3, 4, 5}}),
       true, {4, 4}},
      {"long strip", makeTin("strip", stripPoints, stripTriangles), false, {2 * (kSquares + 1) + 1}},
  };
  for (const Case& c : cases) {
    tinboundaryloops loops;
    EXPECT_EQ(bhGetTinBoundaryLoops(*c.tin, loops), c.hole) << c.name;
    std::vector<size_t> sizes;
    for (const auto& loop : loops.loops) {
      sizes.push_back(loop.size());
      EXPECT_EQ(loop.front(), loop.back()) << c.name << ": closed by its first vertex";
    }
    EXPECT_EQ(sizes, c.loopSizes) << c.name;
  }
}

TEST_F(TinExtrusionTest, OneTinBecomesAClosedOutwardSolidInEveryMode) {
  // The triangle has plan area 50 and lies at z 10.
  tinrec* tin = makeTin("wedge", {{0, 0, 10}, {10, 0, 10}, {0, 10, 10}}, {{0, 1, 2}});
  tin->materialId = 4;
  // The solid fills the space between the TIN at z 10 and the base, or between the TIN and its
  // shifted copy. Base 0 and base 20 both give thickness 10 and volume 500, and an offset of 5
  // either way gives 250. The volume must be positive in each mode, whichever side the new cap
  // lies on.
  struct Case {
    const char* name;
    double value;
    bool below, offset;
    double thickness;
  } cases[] = {
      {"down to base 0", 0, true, false, 10},
      {"up to base 20", 20, false, false, 10},
      {"offset -5", -5, true, true, 5},
      {"offset +5", 5, false, true, 5},
  };
  for (const Case& c : cases) {
    solidrec* solid = spiExtrudeTheTin(*tin, c.value, c.below, c.offset);
    ASSERT_NE(solid, nullptr) << c.name;
    trilistrec* list = soGetSolidTriList(solid);
    // Three points on each cap give 6. Two caps and two triangles for each of the three walls give
    // 8.
    EXPECT_EQ(list->numPoints, 6) << c.name;
    EXPECT_EQ(list->numTriangles, 8) << c.name;
    EXPECT_NEAR(solid->volume, 50.0 * c.thickness, 1e-9) << c.name;
    expectClosed(*list, c.name);
    // Finding the TIN's name at position 0 tests for a prefix, so the solid's name may go on after
    // it.
    EXPECT_EQ(solid->name.rfind("wedge", 0), 0u) << solid->name;
    EXPECT_EQ(solid->material, 4);
  }
  // Two triangles: the shared diagonal gets no wall.
  solidrec* square = spiExtrudeTheTin(*squareTin("square", 0), -10, false, false);
  ASSERT_NE(square, nullptr);
  // Four points on each cap give 8. The caps take 2 + 2 triangles and the four outer edges 4 * 2,
  // which makes 12. Walls along the diagonal would raise the count and break the edge check.
  EXPECT_EQ(soGetSolidTriList(square)->numPoints, 8);
  EXPECT_EQ(soGetSolidTriList(square)->numTriangles, 12);
  expectClosed(*soGetSolidTriList(square), "square");
}

TEST_F(TinExtrusionTest, TheDialogRefusesABaseWithinTheTinAndANullOffset) {
  ExtrudeTinValues values;
  values.minimum = 0, values.maximum = 10;
  const std::string baseRefusal =
      "The base elevation must be completely above or completely below the TIN. Specify an appropriate base "
      "elevation.";
  const std::string offsetRefusal = "The offset can not be equal to 0.0. Specify an appropriate offset.";
  // The TIN spans 0 to 10, and both limits count as within it, so bases 0, 5 and 10 are refused.
  // An offset of 0.0000001 in either direction is treated as zero, so the check works with a
  // tolerance and not by exact comparison.
  struct Case {
    bool offset;
    double value;
    std::string refusal;
  } cases[] = {
      {false, 0, baseRefusal}, {false, 10, baseRefusal}, {false, 5, baseRefusal}, {false, -0.001, ""},
      {false, 10.5, ""},       {true, 0.0000001, offsetRefusal}, {true, -0.0000001, offsetRefusal},
      {true, -5, ""},
  };
  for (const Case& c : cases) {
    values.offsetMode = c.offset;
    (c.offset ? values.distance : values.base) = c.value;
    EXPECT_EQ(spCheckExtrusion(values), c.refusal) << (c.offset ? "offset " : "base ") << c.value;
  }
  // Proposals: below the range by its height, or by 10 when the TINs are flat.
  EXPECT_DOUBLE_EQ(spProposeExtrusion({makeTin("slope", {{0, 0, 2}, {1, 0, 6}, {0, 1, 4}}, {{0, 1, 2}})}).base, -2);
  EXPECT_DOUBLE_EQ(spProposeExtrusion({squareTin("flat", 3)}).base, -7);
}

// Walls stand along every edge that no other triangle shares, the hole's as well as the outline's.
TEST_F(TinExtrusionTest, TheCommandExtrudesATinWithAHoleAndHidesTheTinsItExtrudes) {
  int asked = 0;
  // Counts the call and accepts, leaving the values as they were, so the command extrudes with its
  // own proposal.
  spSetExtrudeTinDialog([&asked](ExtrudeTinValues&) { return ++asked > 0; });
  tinrec* ring = ringTin();
  tnSetActiveTin(ring);
  spExtrudeTinsCommand();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(soGetSolidCount(), 1);
  expectClosed(*soGetSolidTriList(soGetFirstSolid()), "ring");
  // The area is 3 * 3 - 1 = 8. The ring is flat, so the proposed depth is 10 and the volume 80.
  EXPECT_NEAR(soGetFirstSolid()->volume, 8.0 * 10.0, 1e-9) << "the ring's area, 10 deep";
  EXPECT_FALSE(ring->flags & TIN_VISIBLE);
  // Removes the first result, so that the solid count and soGetFirstSolid below refer to the
  // square's solid.
  soDeleteAllSolids();

  tinrec* square = squareTin("square", 5);
  tnSetActiveTin(square);
  spExtrudeTinsCommand();
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(soGetSolidCount(), 1);
  EXPECT_NEAR(soGetFirstSolid()->volume, 100.0 * 10.0, 1e-9) << "proposed base: 10 below the flat TIN";
  EXPECT_FALSE(square->flags & TIN_VISIBLE);
}

}  // namespace

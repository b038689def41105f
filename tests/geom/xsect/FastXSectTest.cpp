// The cutter: cut lines of closed surfaces, their closing into loops and the section layers.
#include <algorithm>
#include <memory>
#include <set>

#include "XSectFixture.h"
#include "geom/xsect/FastXSect.h"

namespace {

using FastXSect = XSectTest;

// The limits start inside out, so the first point sets both ends. An empty list leaves the minimum
// above the maximum.
struct Extents {
  Point3d min{1e300, 1e300, 1e300}, max{-1e300, -1e300, -1e300};
};

// Goes over the points, not the triangles, so a point that no triangle uses would widen the result
// as well.
Extents extentsOf(const trilistrec& list) {
  Extents e;
  for (const Point3d& p : list.points) {
    e.min = {std::min(e.min.x, p.x), std::min(e.min.y, p.y), std::min(e.min.z, p.z)};
    e.max = {std::max(e.max.x, p.x), std::max(e.max.y, p.y), std::max(e.max.z, p.z)};
  }
  return e;
}

double area(const trilistrec& list) { return soTriListArea(&list); }

// The caller must have given the cutter its section, and a material if it matters, because
// ComputeXSect() adds the layer there. The line's ends are screen points as made by screenOf(),
// not world coordinates. The box is handed over as bare pointers and has to live until the cut is
// done.
void cutBox(EFastXSect& cutter, trilistrec& box, IntPoint2d a, IntPoint2d b) {
  cutter.SetInput(box.points.data(), box.numPoints, box.triangles.data(), box.numTriangles);
  cutter.SetCutLine(a.x, a.y, b.x, b.y);
  cutter.ComputeXSect();
}

// The first line overshoots the cube on both sides, so the cube limits the section to 100 by 100.
// The second ends inside the cube, so the line's own ends limit it to x 20..70 and an area of
// 5000.
TEST_F(FastXSect, APlanLineAcrossACubeGivesOneRectangleAsHighAsTheCubeAndAsWideAsTheStrip) {
  trilistrec* box = sgTestBox({}, 100, 100, 100);
  struct Case {
    double x1, x2;      // the drawn line at y = 50
    double minX, maxX;  // the section's plan extent
  } cases[] = {{-50, 150, 0, 100}, {20, 70, 20, 70}};
  for (const Case& c : cases) {
    // A fresh section for each case keeps the layer count at 1 and lets the first layer set the
    // centre anew.
    xsectrec* section = xsNewXSection(0, XSECT_SOLID);
    EFastXSectSolid cutter;
    cutter.SetXSection(section);
    cutter.SetMaterialId(4);
    cutBox(cutter, *box, screenOf(c.x1, 50), screenOf(c.x2, 50));
    ASSERT_EQ(layerCount(section), 1) << c.x1;
    const trilistrec& list = *section->layers->sectionList;
    EXPECT_EQ(section->layers->materialId, 4);
    const Extents e = extentsOf(list);
    EXPECT_NEAR(e.min.x, c.minX, 1e-6);
    EXPECT_NEAR(e.max.x, c.maxX, 1e-6);
    EXPECT_NEAR(e.min.y, 50, 1e-6);
    EXPECT_NEAR(e.max.y, 50, 1e-6);
    EXPECT_NEAR(e.min.z, 0, 1e-6);
    EXPECT_NEAR(e.max.z, 100, 1e-6);
    EXPECT_NEAR(area(list), (c.maxX - c.minX) * 100, 1e-6) << "a rectangle fills the whole cut";
    EXPECT_NEAR(section->centre.z, 50, 1e-6) << "the first layer sets the centre";
    EXPECT_EQ(cutter.WorkingTin()->vertices.count, 0) << "the working TIN is emptied after every cut";
  }
  soFreeTriList(box);
}

TEST_F(FastXSect, ADiagonalLineAt45DegreesCutsTheCubeToo) {
  trilistrec* box = sgTestBox({}, 100, 100, 100);
  xsectrec* section = xsNewXSection(0, XSECT_SOLID);
  EFastXSectSolid cutter;
  cutter.SetXSection(section);
  // The line y = x + 50 crosses the cube from (0, 50) to (50, 100).
  cutBox(cutter, *box, screenOf(-50, 0), screenOf(100, 150));
  // The box is freed before the layer is measured, which works only because the section list holds
  // points of its own.
  soFreeTriList(box);
  ASSERT_EQ(layerCount(section), 1);
  // Inside the cube the line runs 50 in x and 50 in y, a length of about 70.71. Times the height
  // of 100, that gives about 7071.
  EXPECT_NEAR(area(*section->layers->sectionList), 50 * std::sqrt(2.0) * 100, 1e-6);
}

TEST_F(FastXSect, ALineBesideTheCubeAddsNothingAndSaysNothing) {
  trilistrec* box = sgTestBox({}, 100, 100, 100);
  xsectrec* section = xsNewXSection(0, XSECT_SOLID);
  EFastXSectSolid cutter;
  cutter.SetXSection(section);
  // The line lies at y = 150 while the cube ends at 100. Finding nothing to cut is an ordinary
  // outcome: no layer and no message to the user.
  cutBox(cutter, *box, screenOf(-50, 150), screenOf(150, 150));
  EXPECT_EQ(section->layers, nullptr);
  EXPECT_TRUE(ui.messages.empty());
  soFreeTriList(box);
}

TEST_F(FastXSect, DuplicateSegmentsVanishAndTheOthersKeepTheirSmallerEndFirst) {
  // Each two points in a row form one segment. The first two segments are the same one with its
  // ends swapped, and both go, rather than one being kept. What remains is a single segment, hence
  // two points.
  std::vector<Point3d> segments = {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 2, 2}, {3, 3, 3}};
  xsiRemoveDuplicateSegments(segments);
  ASSERT_EQ(segments.size(), 2u);
  EXPECT_EQ(segments[0].x, 2);
  EXPECT_EQ(segments[1].x, 3);
}

// Outlines given in plane coordinates (x along the drawn segment, from 0 at A to -|AB| at B).
class Outlines : public XSectTest {
 protected:
  // The tests hand their outlines straight to the cutter and skip ComputeXSect(), so the matrices
  // that it would need for this line are computed here. The line is 100 long, which puts the end
  // lines at x = 0 and x = -100 and the outlines between them at negative x.
  void SetUp() override {
    XSectTest::SetUp();
    section = xsNewXSection(0, XSECT_SOLID);
    cutter.SetXSection(section);
    cutter.SetCutLine(screenOf(0, 0).x, screenOf(0, 0).y, screenOf(-100, 0).x, screenOf(-100, 0).y);
    cutter.ComputeMatrices();
  }
  // Repeats its first corner at the end, which marks the outline as already closed. square(-90,
  // 10, 80) covers x -90..-10 and y 10..90.
  static std::vector<Point3d> square(double x0, double y0, double size) {
    return {{x0, y0, 0}, {x0 + size, y0, 0}, {x0 + size, y0 + size, 0}, {x0, y0 + size, 0}, {x0, y0, 0}};
  }
  // The cutter owns its working TIN: it goes before the fixture empties the TIN list.
  void TearDown() override {
    cutterRecord.reset();
    XSectTest::TearDown();
  }
  xsectrec* section = nullptr;
  // Held by pointer so that TearDown() can destroy it early. It must stay declared before the
  // reference below, which is bound to it during construction and must not be used after
  // TearDown().
  std::unique_ptr<EFastXSectSolid> cutterRecord = std::make_unique<EFastXSectSolid>();
  EFastXSectSolid& cutter = *cutterRecord;
};

// Shows the order the steps need: close the loops, triangulate them, then build the layer. The
// small square lies wholly inside the large one, so it gets depth 1 and is left out: 6400 less 400
// is 6000.
TEST_F(Outlines, ARingGivesAnOuterLoopAndAHoleWithNoTriangleInside) {
  cutter.OpenPolylines() = {square(-90, 10, 80), square(-60, 40, 20)};
  cutter.CloseSectionLoops();
  ASSERT_EQ(cutter.ClosedLoops().size(), 2u);
  ASSERT_TRUE(cutter.TriangulateLoops());
  EXPECT_EQ(cutter.LoopDepths(), (std::vector<int>{0, 1}));
  cutter.BuildLayer();
  ASSERT_EQ(layerCount(section), 1);
  EXPECT_NEAR(area(*section->layers->sectionList), 80 * 80 - 20 * 20, 1e-6);
}

TEST_F(Outlines, AFigureEightSplitsIntoTwoLoopsSharingThePoint) {
  // One outline through (-50, 50) twice: a left and a right diamond.
  cutter.OpenPolylines() = {{{-50, 50, 0},
                             {-30, 30, 0},
                             {-10, 50, 0},
                             {-30, 70, 0},
                             {-50, 50, 0},
                             {-70, 30, 0},
                             {-90, 50, 0},
                             {-70, 70, 0},
                             {-50, 50, 0}}};
  cutter.CloseSectionLoops();
  const std::vector<XSectPolyline>& loops = cutter.ClosedLoops();
  ASSERT_EQ(loops.size(), 2u);
  for (const XSectPolyline& loop : loops) {
    // The nine points given become two loops of four, because a closed loop doesn't repeat its
    // first point.
    EXPECT_EQ(loop.size(), 4u);
    EXPECT_EQ(std::count_if(loop.begin(), loop.end(), [](const Point3d& p) { return p.x == -50 && p.y == 50; }), 1);
  }
  ASSERT_TRUE(cutter.TriangulateLoops());
  // Two loops of four points would make eight vertices; the shared one is counted once.
  EXPECT_EQ(cutter.WorkingTin()->vertices.count, 7) << "the loops share one vertex where they touch";
}

TEST_F(Outlines, AnOutlineOpenAtAnEndLineIsClosedAlongIt) {
  // A U-shaped piece whose both ends lie on the end line through A (x = 0).
  cutter.OpenPolylines() = {{{0, 70, 0}, {-40, 70, 0}, {-40, 10, 0}, {0, 10, 0}}};
  cutter.CloseSectionLoops();
  ASSERT_EQ(cutter.ClosedLoops().size(), 1u);
  ASSERT_TRUE(cutter.TriangulateLoops());
  cutter.BuildLayer();
  ASSERT_EQ(layerCount(section), 1);
  // Closing the gap from (0, 10) to (0, 70) turns the piece into a rectangle 40 wide and 60 high.
  EXPECT_NEAR(area(*section->layers->sectionList), 40 * 60, 1e-6);
}

TEST_F(Outlines, OutlineEdgesComeFirstInEveryTriangle) {
  std::vector<Point3d> octagon;
  for (int i = 0; i <= 8; ++i) {
    // The remainder makes the ninth point use angle 0 again. With the full turn computed instead,
    // rounding could keep it from matching the first point exactly.
    const double angle = 2 * 3.14159265358979 * (i % 8) / 8;
    octagon.push_back({-50 + 40 * std::cos(angle), 50 + 40 * std::sin(angle), 0});
  }
  cutter.OpenPolylines() = {octagon};
  cutter.CloseSectionLoops();
  ASSERT_TRUE(cutter.TriangulateLoops());
  cutter.BuildLayer();
  const trilistrec& list = *section->layers->sectionList;
  std::set<int> types;
  for (const trianglerec& t : list.triangles) {
    types.insert(t.type);
    for (int e = 0; e < 3; ++e) {
      const int a = t.corner[e], b = t.corner[(e + 1) % 3];
      // The points are taken to be numbered around the octagon, so neighbours differ by 1, and by
      // 7 where the last point meets the first. Other differences are diagonals.
      const bool outline = (std::abs(a - b) == 1 || std::abs(a - b) == 7);
      // The type tells how many outline edges lead the triangle: two for type 1, one for type 2
      // and none for type 3. For type 2, edge 0 must be on the outline while edges 1 and 2 are
      // diagonals.
      EXPECT_EQ(outline, e < 3 - t.type) << "edge " << e << " of a triangle of type " << t.type;
    }
  }
  // Without these two checks the loop could pass on a triangulation that has no such triangles.
  EXPECT_TRUE(types.count(2)) << "a triangle with one outline edge";
  EXPECT_TRUE(types.count(3)) << "a triangle inside the section";
}

// The pieces end at x = -10, -20, -40 and -50, while the end lines are at 0 and -100. Such input
// raises an exception instead of being dropped silently.
TEST_F(Outlines, AnOutlineThatKeepsBreakingUpIsRefused) {
  // Pieces that end on no end line can never be joined.
  cutter.OpenPolylines() = {{{-10, 10, 0}, {-20, 20, 0}}, {{-40, 40, 0}, {-50, 60, 0}}};
  EXPECT_THROW(cutter.CloseSectionLoops(), std::exception);
}

}  // namespace

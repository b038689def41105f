// Which polygons the Patch meshing method takes: three or four sides without holes, and three
// sides only with equal segment counts.
#include <gtest/gtest.h>

#include "map/features/CoverageBuilder.h"
#include "map/features/PatchMeshing.h"

namespace {

TEST(PatchMeshing, SidesSegmentsAndHolesDecide) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> corners;
    std::initializer_list<std::pair<double, double>> extraVertices;  // on the first side
    bool hole;
    bool patch;
  } cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, false, true},
      {"square, one side split", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{5, 0}}, false, true},
      {"triangle", {{0, 0}, {10, 0}, {5, 10}}, {}, false, true},
      {"triangle, one side split", {{0, 0}, {10, 0}, {5, 10}}, {{5, 0}}, false, false},
      {"pentagon", {{0, 0}, {10, 0}, {15, 5}, {10, 10}, {0, 10}}, {}, false, false},
      {"square with a hole", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {}, true, false},
  };
  for (const Case& c : cases) {
    CoverageBuilder b;
    std::vector<farcrec*> arcs = b.Ring(c.corners);
    // Swaps the first side for an arc between the same nodes that carries the extra vertices. It
    // has to happen before Along turns the arcs into a loop; the replaced arc stays in the
    // coverage but belongs to no polygon.
    arcs.front() = b.Arc(arcs.front()->startNode, arcs.front()->endNode, c.extraVertices);
    std::vector<LoopArc> outside = CoverageBuilder::Along(arcs);
    const fpolyrec* polygon =
        c.hole ? b.Polygon(outside, {CoverageBuilder::Along(b.Ring({{4, 4}, {6, 4}, {5, 6}}))}) : b.Polygon(outside);
    // The case name is printed on failure because all cases share this one check.
    EXPECT_EQ(meiCanUsePatch(polygon, false), c.patch) << c.what;
  }
}

}  // namespace

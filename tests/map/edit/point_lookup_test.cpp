// The point at a position: free points before nodes, a box of the xy tolerance, vertices never; and
// the default coverage made only when none is active.
#include <gtest/gtest.h>

#include "core/view/DataExtents.h"
#include "map/edit/PointLookup.h"
#include "map/features/CoverageBuilder.h"

namespace {

TEST(PointLookup, FreePointsFirstWithinABox) {
  CoverageBuilder b;
  feSetActiveCoverage(b.coverage, false);
  const double t = GetXYTolerance();
  fpointrec* node = b.Node(0, 0);
  fpointrec* point = b.Point('p', t * 0.5, 0);
  b.Point('v', 10, 10);
  struct Case {
    const char* name;
    double x, y;
    const fpointrec* found;
  } cases[] = {
      {"both within: the free point", t * 0.25, 0, point},
      {"off by the tolerance in x and y: still in the box", -t, t, node},
      {"outside", -2 * t, 0, nullptr},
      {"a vertex is not searched", 10, 10, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fpointrec* found = node;
    EXPECT_EQ(feFindPointAt(c.x, c.y, &found), c.found != nullptr);
    EXPECT_EQ(found, c.found);
  }
  feSetActiveCoverage(nullptr, false);
}

TEST(PointLookup, DefaultCoverageOnlyWithoutAnActiveOne) {
  CoverageBuilder b;
  feSetActiveCoverage(b.coverage, false);
  EXPECT_EQ(feCreateDefaultCoverage(), nullptr);
  EXPECT_EQ(feCoverageList.count, 0);
  feSetActiveCoverage(nullptr, false);
  coveragerec* made = feCreateDefaultCoverage();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetName(), "default coverage");
  EXPECT_EQ(feGetActiveCoverage(), made);
  CoverageBuilder::FreeCoverageList();
}

}  // namespace

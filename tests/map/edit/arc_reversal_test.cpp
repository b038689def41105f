// Reversing the selected arcs of the active coverage: only those, twice gives the arc back, and the
// project is marked modified.
#include <gtest/gtest.h>

#include <vector>

#include "core/project/ProjectState.h"
#include "map/edit/ArcReversal.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "map/features/PointLists.h"

namespace {

// Reverses one selected arc twice, expecting swapped nodes and vertices in backward order after
// the first pass and the starting order after the second. The reversal takes no arguments: it
// works on the active coverage and its selection, so both are set up before the call.
TEST(ArcReversal, SelectedArcsTurnAndTurnBack) {
  CoverageBuilder b;
  feSetActiveCoverage(b.coverage, false);
  fpointrec* a = b.Node(0, 0);
  fpointrec* c = b.Node(10, 0);
  farcrec* arc = b.Arc(a, c, {{2, 1}, {6, 3}});
  farcrec* other = b.Arc(c, b.Node(10, 10));
  arc->selected = true;
  const std::vector<Point3d> before = feGetArcMpoints(arc);
  // Comes after the building of the arcs, so that the modified flag tested below speaks for the
  // reversal alone.
  daResetProjectState();

  feReverseSelectedArcs();
  EXPECT_EQ(arc->startNode, c);
  EXPECT_EQ(arc->endNode, a);
  const std::vector<Point3d> reversed = feGetArcMpoints(arc);
  ASSERT_EQ(reversed.size(), 4u);
  EXPECT_EQ(reversed[1].x, 6.0);
  EXPECT_EQ(reversed[2].x, 2.0);
  EXPECT_EQ(other->startNode, c) << "an unselected arc stays";
  EXPECT_TRUE(testProjectModifiedFlags(PM_DATA));

  feReverseSelectedArcs();
  EXPECT_EQ(arc->startNode, a);
  const std::vector<Point3d> after = feGetArcMpoints(arc);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].x, before[i].x);
  feSetActiveCoverage(nullptr, false);
}

}  // namespace

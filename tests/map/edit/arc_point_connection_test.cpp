// Joining the points of selected arcs: two arcs of four points give four rungs and are split at their
// vertices; a wrong number of arcs or of points warns and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "map/edit/ArcPointConnection.h"
#include "map/features/CoverageBuilder.h"
#include "map/features/CoverageList.h"
#include "platform/RecordingUserInterface.h"

namespace {

// An arc from x 0 to 9 at height y. Its point count is the vertices plus the two ends, so two
// vertices make four points. It is marked as selected because feConnectArcPoints takes no
// arguments and works on the selection in the active coverage.
farcrec* line(CoverageBuilder& b, double y, std::initializer_list<std::pair<double, double>> vertices) {
  farcrec* arc = b.Arc(b.Node(0, y), b.Node(9, y), vertices);
  arc->selected = 1;
  return arc;
}

TEST(ArcPointConnection, TwoArcsOfFourPointsGetFourRungs) {
  RecordingUserInterface ui;
  CoverageBuilder b;
  feSetActiveCoverage(b.coverage, false);
  line(b, 0, {{3, 0}, {6, 0}});
  line(b, 5, {{3, 5}, {6, 5}});
  feConnectArcPoints();
  EXPECT_TRUE(ui.messages.empty());
  // Each arc is cut at its two vertices into 3 pieces, and the 4 rungs bring the total to 10.
  EXPECT_EQ(b.coverage->arcs.count, 3 + 3 + 4);
  EXPECT_EQ(b.coverage->arcGroups.count, 1);
  int rungs = 0;
  for (const farcrec* a = b.coverage->arcs.head; a; a = a->next) {
    EXPECT_EQ(a->vertices, nullptr);
    // Rungs join points of equal x (0, 3, 6 and 9), while the pieces of the old arcs run along x.
    if (a->startNode->x == a->endNode->x) ++rungs;
  }
  EXPECT_EQ(rungs, 4);
  // Cleared while the builder still exists, so the active coverage does not outlive it.
  feSetActiveCoverage(nullptr, false);
}

TEST(ArcPointConnection, WrongSelectionsWarn) {
  struct Case {
    int arcs;
    bool unequal;
    const char* message;
  };
  const Case cases[] = {
      {1, false, "You must have at least 2 arcs selected, but not more than 3, to execute this command. Aborting."},
      {4, false, "You must have at least 2 arcs selected, but not more than 3, to execute this command. Aborting."},
      {2, true, "All of the selected arcs must have the same number of points to execute this command. Aborting."},
  };
  for (const Case& c : cases) {
    RecordingUserInterface ui;
    CoverageBuilder b;
    feSetActiveCoverage(b.coverage, false);
    // In the unequal case the first arc has 2 points and the second 3.
    for (int i = 0; i < c.arcs; ++i)
      if (c.unequal && i == 1)
        line(b, i * 5.0, {{3, 5}});
      else
        line(b, i * 5.0, {});
    feConnectArcPoints();
    ASSERT_EQ(ui.messages.size(), 1u) << c.arcs;
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(b.coverage->arcs.count, c.arcs);
    feSetActiveCoverage(nullptr, false);
  }
}

}  // namespace

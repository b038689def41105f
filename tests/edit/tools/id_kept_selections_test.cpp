// The selections kept by id for the kinds whose objects other modules own: map feature objects,
// drawing objects and wells; and the 3D mesh's node strings handed on as edges.
#include <gtest/gtest.h>

#include <map>

#include "edit/selection/DrawingObjectSelections.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/NodeStrings.h"
#include "edit/selection/SelectedIds.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/WellSelections.h"
#include "geom/mesh/GlobalMeshFixture.h"
#include "geom/mesh/edit/MeshNodeStrings.h"
#include "geom/mesh/record/FemwaterMeshValues.h"

namespace {

// Exercises selections kept outside the fixture: feature objects and drawing objects held by id,
// wells marked in their own records, and node strings turned into edges. Tests fill a selection
// through toggles, select-by-id or select-all, then read it back through the count, get and
// collect calls. The feature select-all calls draw their ids from a callback a test installs,
// while wells and node strings come from the global 3D mesh. A shared changed flag records
// selection changes, so tests set it to 0 before the step they measure. TearDown empties this
// shared state so that nothing carries over into the next test.
class IdKeptSelectionsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Runs before the well list is freed, because a well's selection mark lives in its own record.
    seUnselectAll(true);
    // The installed callback refers to a map local to its test, which is gone by now, so a later
    // select-all must not reach it.
    seSetFeatureCandidates(nullptr);
    meFreeWellList(me3DMesh().fwWells);
    meGet3DNodeStrings().clear();
    // Comes last because the clear above can raise the flag again.
    seSetSelectionChanged(0);
  }
};

TEST_F(IdKeptSelectionsTest, TogglesAddOnlyUnlessMayUnselectAndSetTheChangedFlag) {
  struct Case {
    const char* kind;
    bool (*toggle)(int, bool);
    int (*count)();
  };
  // The second argument of each toggle is the leave to unselect, so one sequence of steps fits the
  // three kinds.
  const Case cases[] = {{"arc", seToggleFeatureArc, seCountSelectedFeatureArcs},
                        {"arc group", seToggleFeatureArcGroup, seCountSelectedFeatureArcGroups},
                        {"polygon", seToggleFeaturePoly, seCountSelectedFeaturePolys}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_TRUE(c.toggle(3, false));
    EXPECT_EQ(seGetSelectionChanged(), 1);
    seSetSelectionChanged(0);
    EXPECT_FALSE(c.toggle(3, false)) << "an add-only call leaves a selected object alone";
    EXPECT_EQ(c.count(), 1);
    EXPECT_TRUE(c.toggle(3, true));
    EXPECT_EQ(c.count(), 0);
  }
  // Leave to unselect is given here, so the refusal comes from id 0 and not from the add-only
  // rule.
  EXPECT_FALSE(seToggleFeaturePoly(0, true)) << "the universal polygon is never selected";
  EXPECT_EQ(seCountSelectedFeaturePolys(), 0);
}

TEST_F(IdKeptSelectionsTest, PointKindsAreCountedAndCollectedByTheirBits) {
  // The vertex goes in first, so the order read back below shows grouping by kind and not order of
  // selection. Node 6 is flipped twice and ends unselected, which leaves point 1, node 5 and
  // vertex 9.
  seToggleFeaturePoint(seFeatureKind::Vertex, 9);
  seToggleFeaturePoint(seFeatureKind::Point, 1);
  seToggleFeaturePoint(seFeatureKind::Node, 5);
  seToggleFeaturePoint(seFeatureKind::Node, 6);
  seToggleFeaturePoint(seFeatureKind::Node, 6);  // a point toggle always flips
  EXPECT_EQ(seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES), 2);
  EXPECT_EQ(seCountSelectedFeaturePoints(SE_FEATURE_VERTICES), 1);
  std::vector<seFeatureRef> all;
  ASSERT_EQ(seGetSelectedFeaturePoints(all, SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES), 3);
  EXPECT_EQ(all[0].kind, seFeatureKind::Point) << "points, then nodes, then vertices";
  EXPECT_EQ(all[1].id, 5);
  EXPECT_EQ(all[2].kind, seFeatureKind::Vertex);
  seClearSelectedFeaturePoints(true);
  EXPECT_EQ(seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES | SE_FEATURE_VERTICES), 0);
}

TEST_F(IdKeptSelectionsTest, SelectAllTakesTheCoverageCandidatesOnceAndNothingWithoutCoverage) {
  seSelectAllFeatureArcs();
  EXPECT_FALSE(seAnyFeatureArcSelected()) << "no coverage, nothing to select";
  // The stale 99 shows that collecting empties the vector even when nothing is selected.
  std::vector<int> collected{99};
  EXPECT_EQ(seCollectSelectedFeatureArcs(collected), 0);
  EXPECT_TRUE(collected.empty());

  const std::map<seFeatureKind, std::vector<int>> coverage = {
      {seFeatureKind::Arc, {1, 2, 3}}, {seFeatureKind::ArcGroup, {7}}, {seFeatureKind::Polygon, {4, 5}}};
  // The map is read with at(), which throws for a kind it does not hold, so select-all may ask
  // just for arcs, arc groups and polygons here.
  seSetFeatureCandidates([&coverage](seFeatureKind kind) { return coverage.at(kind); });
  // Arc 2 is selected ahead of the rest. Select-all then skips it and appends 1 and 3, giving 2,
  // 1, 3.
  seToggleFeatureArc(2, false);
  seSelectAllFeatureArcs();
  seSelectAllFeatureArcGroups();
  seSelectAllFeaturePolys();
  EXPECT_EQ(seGetSelectedFeatureArcs(), (std::vector<int>{2, 1, 3})) << "each arc held once, in the order selected";
  EXPECT_EQ(seCollectSelectedFeatureArcGroups(collected), 1);
  EXPECT_EQ(seGetSelectedFeatureArcGroups(), (std::vector<int>{7}));
  EXPECT_EQ(seCollectSelectedFeaturePolys(collected), 2);
  EXPECT_EQ(seGetSelectedFeaturePolys(), (std::vector<int>{4, 5}));

  // Reset after the selecting, so the 1 read below can come from the clear alone.
  seSetSelectionChanged(0);
  seUnselectAll(true);
  EXPECT_EQ(seCountSelectedFeatureArcs() + seCountSelectedFeatureArcGroups() + seCountSelectedFeaturePolys(), 0);
  EXPECT_EQ(seGetSelectionChanged(), 1);
  seSetSelectionChanged(0);
  seClearSelectedFeatureArcs(false);
  EXPECT_EQ(seGetSelectionChanged(), 0) << "a clear of an empty kind reports no change";
}

TEST_F(IdKeptSelectionsTest, DrawingObjectsAreClearedKindByKind) {
  seSelectedDrawingObjects(seDrawingKind::Line).Add(1);
  seSelectedDrawingObjects(seDrawingKind::Text).Add(2);
  // Each drawing kind has its own set of ids, so clearing the lines must leave text 2 in place.
  seClearSelectedDrawingLines(false);
  EXPECT_EQ(seSelectedDrawingObjects(seDrawingKind::Line).Count(), 0);
  EXPECT_TRUE(seSelectedDrawingObjects(seDrawingKind::Text).Contains(2));
  seUnselectAll(true);
  EXPECT_EQ(seSelectedDrawingObjects(seDrawingKind::Text).Count(), 0);
}

TEST_F(IdKeptSelectionsTest, WellsAreSelectedByNodeAndOnlyAtShownNodes) {
  GlobalMesh mesh3D(me3DMesh());
  std::vector<noderec*> n = mesh3D.nodes({{0, 0, 0}, {1, 0, 0}});
  // Hiding the node keeps its well in the list but bars that well from selection.
  n[1]->flags &= ~NODE_SHOWN;
  // Wells 0 and 2 share the first node; well 1 stands at the hidden one. The list is newest first.
  for (noderec* node : {n[0], n[1], n[0]}) {
    auto* well = new fwwellrec;
    well->node = node;
    well->next = me3DMesh().fwWells;
    me3DMesh().fwWells = well;
  }
  // Existence ignores visibility: the well at the hidden node is still found.
  EXPECT_TRUE(seWellWithNodeIdExists(n[1]->id));
  EXPECT_FALSE(seWellWithNodeIdExists(77));
  EXPECT_FALSE(seSelectWellById(77));
  // The id is the node's, not the well's, so one call marks both wells standing there.
  EXPECT_TRUE(seSelectWellById(n[0]->id));
  // Starts at a value no well number has, so the 2 read below must have been written by the count.
  int last = -1;
  EXPECT_EQ(seCountSelectedWells(&last), 2) << "every well at the node";
  EXPECT_EQ(last, 2);
  EXPECT_TRUE(me3DMesh().fwWells->selected) << "the mark is the well's own, which the FEMWATER interface reads";
  seClearSelectedWells(false);
  seSelectAllWells();
  EXPECT_EQ(seCountSelectedWells(), 2);
  EXPECT_FALSE(seIsWellSelected(1)) << "the well at a hidden node stays unselected";
  // Select-all has already marked well 0, so the add-only call refuses. The next call unselects it
  // and leaves well 2 as the last one selected.
  EXPECT_FALSE(seToggleWell(0, false));
  EXPECT_TRUE(seToggleWell(0, true));
  EXPECT_EQ(seCountSelectedWells(&last), 1);
  EXPECT_EQ(last, 2);
  seSetSelectionChanged(0);
  seClearSelectedWells(true);
  EXPECT_EQ(seCountSelectedWells(), 0);
  EXPECT_EQ(seGetSelectionChanged(), 1) << "a quiet clear still reports the wells it unselected";
  seSetSelectionChanged(0);
  seClearSelectedWells(true);
  EXPECT_EQ(seGetSelectionChanged(), 0) << "a clear of no selected well changes nothing";
  seSelectAllWells();
  seUnselectAll(true);
  EXPECT_EQ(seCountSelectedWells(), 0);
}

TEST_F(IdKeptSelectionsTest, NodeStringEdgesAreAppendedOnceEach) {
  GlobalMesh mesh3D(me3DMesh());
  std::vector<noderec*> n = mesh3D.nodes({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
  // The first string yields the edges 0-1 and 1-2, the second 2-1. With 0-1 already listed, two
  // are appended: 2-1 is kept beside 1-2, so direction counts when duplicates are sought.
  meGet3DNodeStrings() = {{n[0], n[1], n[2]}, {n[2], n[1]}};
  std::vector<std::pair<int, int>> edges{{n[0]->id, n[1]->id}};
  EXPECT_EQ(seCollectNodeStringEdges(edges), 2) << "the edge already listed is not appended again";
  EXPECT_EQ(edges,
            (std::vector<std::pair<int, int>>{{n[0]->id, n[1]->id}, {n[1]->id, n[2]->id}, {n[2]->id, n[1]->id}}));
  EXPECT_EQ(seCollectNodeStringEdges(edges), 0);
}

}  // namespace

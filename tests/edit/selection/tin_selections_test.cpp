// The TIN selections: members carry the selected bit, toggling and clearing keep both in step, and a
// record freed while selected leaves its list.
#include <gtest/gtest.h>

#include <algorithm>

#include "edit/selection/SelectionState.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/TreeAwareCounts.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/tin/TinLinks.h"
#include "geom/tin/records/TinFixture.h"

namespace {

// Exercises the selection lists for TINs, vertices and triangles on small TINs, checking after a
// step both the list and the selected bit on the record. The lists are reached through free
// functions and outlast a single call, so later steps in a test build on earlier ones. The link is
// cleared only after TinTest::TearDown has run, so it is still in place while the base fixture
// tears down. Most records come from triangleTin, which makes a TIN of three vertices and one
// triangle.
class TinSelectionsTest : public TinTest {
 protected:
  void SetUp() override {
    TinTest::SetUp();
    seInstallTinSelections();
  }
  void TearDown() override {
    TinTest::TearDown();
    tnSetSelectionLink(nullptr);
  }
  static tinrec* triangleTin(const char* name) {
    tinrec* tin = tnNewTin(false, nullptr, name);
    const auto v = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    addTriangle(tin->triangles, v[0], v[1], v[2]);
    return tin;
  }
};

TEST_F(TinSelectionsTest, TheSelectedTinListFollowsTheTinListNotTheSelectionOrder) {
  tinrec* a = triangleTin("a");
  triangleTin("b");
  tinrec* c = triangleTin("c");
  const std::vector<tinrec*> all = tnGetTins();
  // The order of the TIN list is read, not assumed. The two TINs are then selected in the reverse
  // of that order, so a result in selection order would fail.
  const bool aFirst = std::find(all.begin(), all.end(), a) < std::find(all.begin(), all.end(), c);
  seInsertTinIntoSelectedTins(aFirst ? c : a, true, false);
  seInsertTinIntoSelectedTins(aFirst ? a : c, true, false);
  // The list starts with c already in it. The result must still hold two entries, so the call has
  // to replace the contents; appending would give three.
  std::vector<tinrec*> listed{c};
  seGetSelectedTinList(listed, false);
  EXPECT_EQ(listed, aFirst ? (std::vector<tinrec*>{a, c}) : (std::vector<tinrec*>{c, a}));
  EXPECT_EQ(seCountSelectedTinsEx(false), 2);
  EXPECT_EQ(seCountSelectedTinsEx(true), 0) << "no tree item is selected";
  EXPECT_EQ(seCountSelectedScatterSetsEx(false, 6), 0);
}

TEST_F(TinSelectionsTest, TogglingKeepsListsAndBitsInStep) {
  tinrec* a = triangleTin("a");
  tinrec* b = triangleTin("b");
  seInsertTinIntoSelectedTins(b, true, true);
  EXPECT_EQ(tnGetActiveTin(), b);
  seInsertTinIntoSelectedTins(a, true, false);
  EXPECT_EQ(seSelectedTins(), (std::vector<tinrec*>{b, a}));
  // b is already selected, so the same call now takes it out, and being the active TIN it has to
  // hand that role on.
  seInsertTinIntoSelectedTins(b, true, false);
  EXPECT_FALSE(b->flags & TIN_SELECTED);
  EXPECT_EQ(tnGetActiveTin(), a);  // the active TIN moved on to the selection's first

  vertexrec* v = a->vertices.head;
  // With false a second call changes nothing and returns false; with true the call removes the
  // selected vertex and returns true again.
  EXPECT_TRUE(seInsertVertexIntoSelectedVertices(v, false));
  EXPECT_FALSE(seInsertVertexIntoSelectedVertices(v, false));
  EXPECT_TRUE(v->flags & VERTEX_SELECTED);
  EXPECT_TRUE(seInsertVertexIntoSelectedVertices(v, true));
  EXPECT_TRUE(seSelectedVertices().empty());

  tintrianglerec* t = a->triangles.head;
  EXPECT_TRUE(seInsertTriangleIntoSelectedTriangles(t, SE_NO_DRAW));
  EXPECT_FALSE(seInsertTriangleIntoSelectedTriangles(t, SE_NO_DRAW));
  seUnselectAll();
  EXPECT_FALSE(t->flags & TRIANGLE_SELECTED);
  EXPECT_FALSE(a->flags & TIN_SELECTED);
  EXPECT_TRUE(seSelectedTins().empty() && seSelectedTriangles().empty());
}

TEST_F(TinSelectionsTest, AFailedListNodeLeavesTheVertexUnmarkedAndReportsTheToggle) {
  tinrec* tin = tnNewTin(false, nullptr, "many");
  std::vector<vertexrec*> v(1000);
  for (vertexrec*& p : v) vrAddVertex(tin->vertices, p, false);
  // Fill the list to its capacity, so that the next selection must grow it.
  const std::vector<vertexrec*>& list = seSelectedVertices();
  std::size_t next = 0;
  // The test for an empty list is needed because a vector without storage has size 0 and capacity
  // 0, which would end the loop before the first insertion.
  while (next < v.size() && (list.empty() || list.size() < list.capacity()))
    seInsertVertexIntoSelectedVertices(v[next++], SE_NO_DRAW);
  ASSERT_LT(next, v.size());
  failAllocationAfter(1);
  EXPECT_FALSE(seInsertVertexIntoSelectedVertices(v[next], 0));
  ASSERT_TRUE(allocationFailed());
  EXPECT_FALSE(v[next]->flags & VERTEX_SELECTED) << "no mark, so no highlight is left to erase";
  // One vertex went in per step of the loop, so next is also the list's size before the failed
  // call.
  EXPECT_EQ(list.size(), next);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find("seInsertVertexIntoSelectedVertices"), std::string::npos);
  EXPECT_TRUE(seInsertVertexIntoSelectedVertices(v[next], SE_NO_DRAW)) << "the next try selects it";
  seUnselectAll(true);
}

TEST_F(TinSelectionsTest, FreedRecordsLeaveTheirSelections) {
  tinrec* a = triangleTin("a");
  tinrec* b = triangleTin("b");
  seInsertVertexIntoSelectedVertices(b->vertices.head, false);
  seInsertTriangleIntoSelectedTriangles(a->triangles.head, SE_NO_DRAW);
  seInsertTinIntoSelectedTins(b, true, false);
  // One deletion must empty two lists: b itself is selected, and so is a vertex it owns.
  tnDeleteTin(b);
  EXPECT_TRUE(seSelectedVertices().empty());
  EXPECT_EQ(seSelectedTins(), std::vector<tinrec*>{});

  tintrianglerec* t = a->triangles.head;
  // Here the TIN stays and just its triangle is freed, so the triangle's own deletion has to empty
  // the list.
  trUnlinkTriangleFromVertices(t);
  trDeleteTriangle(a->triangles, t);
  EXPECT_TRUE(seSelectedTriangles().empty());
}

}  // namespace

/*
 * Exercises the module's list of TINs: how names are made unique, which TIN is active, what
 * selection and deletion do to that, and how a TIN is copied, emptied and walked along its
 * boundary. The list, the active TIN and the point location hint are state of the module, not of a
 * test, so the fixture clears the module around each test and loops over names clear it again for
 * each case. New TINs go to the front, which is why the expected orders run from the newest to the
 * oldest.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "base/text/GuidText.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/tin/TinDisplayOptions.h"
#include "geom/tin/TinLinks.h"
#include "wingui/redraw/RedrawRequests.h"
#include "TinFixture.h"

namespace {

using TinListTest = TinTest;

TEST_F(TinListTest, NewTinsTakeTheNextFreeNameAndGoToTheFront) {
  struct Case {
    std::vector<std::string> existing;
    std::string proposed, expected;
  } cases[] = {
      {{}, "tin (1)", "tin (1)"},
      {{"tin (1)"}, "tin (1)", "tin (2)"},
      {{"tin (1)", "tin (2)"}, "tin (1)", "tin (3)"},
      {{"A"}, "A", "A (2)"},
      {{"A (7)"}, "A (7)", "A (8)"},
      {{"ab"}, "a/b", "ab (2)"},  // cleaned first, then made unique
  };
  // A number at the end of the name is counted up until the name is free, so "A (7)" moves on to
  // "A (8)"; a name without a number continues with 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proposed);
    // Names are compared with those already in the list, so TINs of the case before would change
    // the result.
    tnResetTinModule();
    for (const std::string& name : c.existing) tnNewTin(false, nullptr, name);
    tinrec* tin = tnNewTin(false, nullptr, c.proposed);
    ASSERT_NE(tin, nullptr);
    EXPECT_EQ(tin->GetName(), c.expected);
    EXPECT_EQ(tnGetFirstTin(), tin);
    EXPECT_EQ(tnGetTinCount(), static_cast<int>(c.existing.size()) + 1);
  }
}

// A name that cleaning leaves empty or blank, whether proposed for a new TIN or set later (a file's
// name card, a project's stored name), becomes a GUID text: a TIN never stands nameless in the
// explorer or in the TIN pickers.
TEST_F(TinListTest, ANameThatCleansToNothingBecomesAGuidText) {
  // Parsing the text and formatting it again must give the same 36 characters, which shows that it
  // is a GUID in the form the program itself writes. The default Guid does not count.
  auto isGuidText = [](const std::string& name) {
    return name.size() == 36 && utGuidToText(utParseGuid(name)) == name && utParseGuid(name) != Guid{};
  };
  for (const char* name : {"", "  ", "/\\*?|"}) {
    SCOPED_TRACE(std::string("'") + name + "'");
    tnResetTinModule();
    tinrec* proposed = tnNewTin(false, nullptr, name);
    ASSERT_NE(proposed, nullptr);
    EXPECT_TRUE(isGuidText(proposed->GetName())) << proposed->GetName();
    tinrec* renamed = tnNewTin(false, nullptr, "named");
    tnSetTinName(renamed, name);
    EXPECT_TRUE(isGuidText(renamed->GetName())) << renamed->GetName();
  }
  tinrec* tin = tnGetFirstTin();
  // A null name is handled like an empty one.
  tnSetTinName(tin, nullptr);
  EXPECT_TRUE(isGuidText(tin->GetName())) << tin->GetName();
}

TEST_F(TinListTest, NewTinsStartVisibleWithAllRebuildBitsAndTheirOwnGuid) {
  tinrec* a = tnNewTin(false, nullptr, "a");
  tinrec* b = tnNewTin(false, nullptr, "b");
  EXPECT_EQ(a->flags, TIN_VISIBLE);
  EXPECT_EQ(a->rebuildFlags, TIN_REBUILD_ALL);
  EXPECT_EQ(a->materialId, 1);
  EXPECT_NE(a->guid, b->guid);
  EXPECT_EQ(tnFindTinByGuid(utGuidToText(a->guid)), a);
  EXPECT_EQ(tnFindTinByGuid("not a guid"), nullptr);
}

TEST_F(TinListTest, TheNameListMarksTheActiveTin) {
  tinrec* oldest = tnNewTin(false, nullptr, "c");
  tinrec* middle = tnNewTin(false, nullptr, "b");
  tnNewTin(false, nullptr, "a");
  (void)oldest;
  tnSetActiveTin(middle);
  // The old entry shows that the call replaces the contents of the vector instead of appending to
  // them.
  std::vector<std::string> names{"left over"};
  // The result is the active TIN's place counted from the front: the list runs a, b, c, so b is at
  // 1.
  EXPECT_EQ(tnGetTinNameList(names), 1);
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b (active)", "c"}));
}

TEST_F(TinListTest, TheActiveTinFollowsDeletions) {
  EXPECT_EQ(tnGetActiveTin(), nullptr);
  std::vector<std::string> names;
  // An empty list gives 0 as well, the same as an active first TIN; only the names tell the two
  // apart.
  EXPECT_EQ(tnGetTinNameList(names), 0);
  EXPECT_TRUE(names.empty());

  tinrec* older = tnNewTin(false, nullptr, "older");
  tinrec* newer = tnNewTin(false, nullptr, "newer");
  EXPECT_EQ(tnGetActiveTin(), newer);  // none was active: the first of the list
  // Index 0 is newer, at the front, and 1 is older. An index past the end, such as 2 below, gives
  // null.
  tnSetActiveTinByIndex(1);
  EXPECT_EQ(tnGetActiveTin(), older);
  EXPECT_EQ(tnGetTinByIndex(2), nullptr);

  // The call sets the caller's pointer to null. As older was the active TIN, the role passes to
  // the one that is left.
  tnDeleteTin(older);
  EXPECT_EQ(older, nullptr);
  EXPECT_EQ(tnGetActiveTin(), newer);
  tnDeleteTin(newer);
  EXPECT_EQ(tnGetActiveTin(), nullptr);
  EXPECT_EQ(tnGetTinCount(), 0);
}

TEST_F(TinListTest, MakeActiveNeedsExactlyOneSelectedTin) {
  tinrec* a = tnNewTin(false, nullptr, "a");
  tinrec* b = tnNewTin(false, nullptr, "b");
  tnSetActiveTin(a);

  // The first call finds nothing selected and the second finds two TINs. Each leaves a message and
  // does not touch the active TIN.
  tnMakeSelectedTinActive();
  tnSetTinSelected(*a, true);
  tnSetTinSelected(*b, true);
  tnMakeSelectedTinActive();
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "You must select a TIN first.");
  EXPECT_EQ(ui.messages[1].text, "You must select only one TIN.");
  EXPECT_EQ(tnGetActiveTin(), a);

  tnSetTinSelected(*a, false);
  tnMakeSelectedTinActive();
  EXPECT_EQ(tnGetActiveTin(), b);
  EXPECT_EQ(ui.messages.size(), 2u);

  // Leaving the selection hands the active role to a selected TIN, else to the first.
  tnReplaceActiveTin(b);
  EXPECT_EQ(tnGetActiveTin(), b);
  tnSetTinSelected(*b, false);
  tnReplaceActiveTin(b);
  EXPECT_EQ(tnGetActiveTin(), b);  // b is the first TIN of the list
}

TEST_F(TinListTest, DeletingSelectedTinsLeavesTheOthers) {
  tinrec* keep = tnNewTin(false, nullptr, "keep");
  tinrec* drop1 = tnNewTin(false, nullptr, "drop");
  // This one is stored as "drop (2)", since the first already holds the name; the deletion goes by
  // selection, not by name.
  tinrec* drop2 = tnNewTin(false, nullptr, "drop");
  tnSetTinSelected(*drop1, true);
  tnSetTinSelected(*drop2, true);
  tnDeleteSelectedTins();
  EXPECT_EQ(tnGetTins(), std::vector<tinrec*>{keep});
  EXPECT_TRUE(tnSelectedTins().empty());
}

TEST_F(TinListTest, ACopyRunsCounterClockwiseInTheSourcesVertexOrder) {
  tinrec* source = tnNewTin(false, nullptr, "A (7)");
  auto v = addVertices(*source, {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}});
  // Both triangles are entered clockwise, so the positive areas checked below can only come from
  // the copy turning them round.
  addTriangle(source->triangles, v[0], v[2], v[1]);  // clockwise
  addTriangle(source->triangles, v[0], v[3], v[2]);
  source->horizonId = 5;
  tnSetTinVisible(source, false, false);

  tinrec* copy = tnCopyTin(source, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetName(), "A (8)");
  EXPECT_EQ(copy->horizonId, 5);
  EXPECT_FALSE(copy->flags & TIN_VISIBLE);
  EXPECT_EQ(copy->contours, nullptr);
  EXPECT_EQ(copy->arrowGeometry, nullptr);

  // Each vertex has its own z, so equal sequences of z mean the same vertex order.
  std::vector<double> sourceZ, copyZ;
  for (const vertexrec* s = source->vertices.head; s; s = s->next) sourceZ.push_back(s->z);
  for (const vertexrec* c = copy->vertices.head; c; c = c->next) copyZ.push_back(c->z);
  EXPECT_EQ(copyZ, sourceZ);
  for (const vertexrec* c = copy->vertices.head; c; c = c->next) EXPECT_NE(c->triangleLinks, nullptr);

  ASSERT_EQ(copy->triangles.count, 2);
  for (const tintrianglerec* t = copy->triangles.head; t; t = t->next) {
    EXPECT_GT(trSignedArea2(*t), 0.0);
    // The copy has to refer to its own vertices; a corner in the source would dangle once the
    // source is deleted.
    for (const vertexrec* c : t->corner) EXPECT_EQ(std::find(v.begin(), v.end(), c), v.end()) << "a source vertex";
  }
  expectLinksExact(*copy);
  // Two triangles over a square have five edges, and the shared diagonal is not on the boundary.
  EXPECT_EQ(trCountBoundaryEdges(copy->triangles), 4);
}

// Regression: memory running out part-way through a copy threw past the caller or returned a copy
// with triangles missing, and the half-built TIN stayed in the list.
TEST_F(TinListTest, ACopyThatRunsOutOfMemoryLeavesOnlyTheSource) {
  tinrec* source = tnNewTin(false, nullptr, "A");
  auto v = addVertices(*source, {{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}});
  addTriangle(source->triangles, v[0], v[1], v[2]);
  addTriangle(source->triangles, v[0], v[2], v[3]);
  int failures = 0;
  tinrec* copy = nullptr;
  // Each round lets the failure strike one allocation later, so every step of the copy gets its
  // turn. The loop ends when a copy comes back or no allocation failed; the bound keeps it finite.
  for (long n = 1; !copy && n < 2000; ++n) {
    ui.messages.clear();
    failAllocationAfter(n);
    EXPECT_NO_THROW(copy = tnCopyTin(source, nullptr)) << "failure at allocation " << n;
    const bool failed = allocationFailed();
    // Switched off before the checks, which allocate memory themselves and must not run into the
    // failure.
    failAllocationAfter(0);
    if (!failed) break;
    ++failures;
    EXPECT_FALSE(ui.messages.empty()) << "failure at allocation " << n;
    // A copy made in spite of the failure lacks only its elevation dataset (checked below).
    ASSERT_EQ(tnGetTinCount(), copy ? 2 : 1) << "failure at allocation " << n;
    EXPECT_EQ(tnGetTins().back(), source);
    EXPECT_EQ(source->triangles.count, 2);
  }
  // Without this, a copy that never met a failing allocation would pass unnoticed.
  EXPECT_GT(failures, 0);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->vertices.count, 4);
  EXPECT_EQ(copy->triangles.count, 2);
  expectLinksExact(*copy);
}

TEST_F(TinListTest, FreeingATinsDataKeepsTheRecordAndClearsTheHint) {
  tinrec* tin = tnNewTin(false, nullptr, "t");
  auto v = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // The hint points at a triangle that is about to be freed, so freeing must clear it or the next
  // use would read released memory.
  tnSetPointLocationHint(addTriangle(tin->triangles, v[0], v[1], v[2]));
  // A new TIN already has every rebuild bit set; zeroing them first proves that freeing sets them.
  tin->rebuildFlags = 0;
  tnFreeTinData(*tin);
  EXPECT_EQ(tin->vertices.count, 0);
  EXPECT_EQ(tin->triangles.head, nullptr);
  EXPECT_EQ(tnGetPointLocationHint(), nullptr);
  EXPECT_EQ(tin->rebuildFlags, TIN_REBUILD_ALL);
  EXPECT_EQ(tnGetTinCount(), 1);
}

TEST_F(TinListTest, BoundaryWalksFollowTheHull) {
  tinrec* tin = tnNewTin(false, nullptr, "t");
  // A square split into four triangles around a centre vertex.
  auto v = addVertices(*tin, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {1, 1, 0}});
  // The modulo closes the ring: the last triangle is v[3], v[0], v[4]. All four run
  // counter-clockwise, and so does the boundary walk.
  for (int i = 0; i < 4; ++i) addTriangle(tin->triangles, v[i], v[(i + 1) % 4], v[4]);
  EXPECT_EQ(tnNextBoundaryVertex(v[0]), v[1]);
  EXPECT_EQ(tnNextBoundaryVertex(v[3]), v[0]);
  EXPECT_EQ(tnNextBoundaryVertex(v[4]), nullptr);  // inside

  tintrianglerec* t = nullptr;
  int p = -1, q = -1;
  // Direction matters: triangle v[0], v[1], v[4] runs from v[1] to v[4], while its neighbour v[1],
  // v[2], v[4] runs from v[4] to v[1]. p and q return the places of the two vertices among the
  // corners.
  ASSERT_TRUE(tnFindTriangleAcrossEdge(v[1], v[4], t, p, q));
  EXPECT_EQ(t->corner[p], v[1]);
  EXPECT_EQ(t->corner[q], v[4]);
  EXPECT_FALSE(tnFindTriangleAcrossEdge(v[1], v[0], t, p, q));  // only the other direction exists
  // t still held the triangle found before, so a failed search has to reset it.
  EXPECT_EQ(t, nullptr);
}

// A new active TIN redraws the window while the TIN markers or the draped image show it.
TEST_F(TinListTest, ANewActiveTinRedrawsForTheMarkersOrTheTextureMap) {
  tinrec* a = tnNewTin(false, nullptr, "a");
  tinrec* b = tnNewTin(false, nullptr, "b");
  struct Case {
    const char* what;
    int tool;
    bool textureMap;
    bool redraws;
  } cases[] = {
      {"neither", kToolSelectVertices, false, false},
      {"the TIN select tool", kToolSelectTinsId, false, true},
      {"the texture map", kToolSelectVertices, true, true},
  };
  for (const Case& c : cases) {
    // With no TIN active, the later call is a real change in each case.
    tnSetActiveTin(nullptr);
    tnSetCurrentTool(c.tool);
    tnGetDisplayOptions().textureMap.SetOn(c.textureMap ? 1 : 0);
    // Cleared last, so that requests left by setting the tool and the option are not mistaken for
    // the effect of the new active TIN.
    drResetRedrawRequests();
    tnSetActiveTin(c.redraws ? a : b);
    EXPECT_EQ(!drDeferredRedraws().empty(), c.redraws) << c.what;
  }
  tnExchangeDisplayOptions(2);
  tnResetModuleState();
  drResetRedrawRequests();
}

}  // namespace

// Selecting a solid or a cross section when its selection list cannot grow: the record stays
// unselected, the failing routine is named, and the next try selects it; Select All of solids,
// sections, TINs, triangles and vertices keeps what it selected before the failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TinSelectionFixture.h"
#include "edit/selection/SelectionState.h"
#include "edit/selection/SolidPicking.h"
#include "edit/selection/TinPicking.h"
#include "edit/selection/TinSelections.h"
#include "edit/selection/XSectionPicking.h"
#include "geom/meshrefine/AllocationFailures.h"
#include "geom/solid/records/Solid.h"
#include "geom/solid/records/SolidSelection.h"
#include "geom/xsect/records/XSectSelection.h"
#include "geom/xsect/records/XSection.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"
#include "support/QuadSection.h"

namespace {

// Fills the list to its capacity, so that the next selection must grow it, and lets that growth fail.
template <class Record, class Make, class Select, class Marked>
void expectFailedGrowthLeavesNoMark(const std::vector<Record*>& list, Make make, Select select, Marked marked,
                                    const std::string& routine) {
  RecordingUserInterface ui;
  Record* next = make();
  // Ends with size equal to capacity, so the next insertion has to allocate. The empty check makes
  // sure at least one record is in before the failure: if the first selection gives a capacity of
  // 1 the loop ends there, if it gives 4 it takes four. The list must be the live one, as its size
  // is read again after each selection.
  while (list.empty() || list.size() < list.capacity()) {
    select(next);
    next = make();
  }
  const std::size_t before = list.size();
  // Armed only after next has been made, so that the allocation that fails belongs to the
  // selection and not to making the record.
  failAllocationAfter(1);
  select(next);
  // Without a failure that really struck, the checks below would say nothing about one.
  ASSERT_TRUE(allocationFailed());
  EXPECT_FALSE(marked(next)) << "no mark, so no highlight is left to erase";
  EXPECT_EQ(list.size(), before);
  ASSERT_FALSE(ui.messages.empty());
  // Only the routine's name is looked for, so the rest of the message may be reworded.
  EXPECT_NE(ui.messages.back().text.find(routine), std::string::npos) << ui.messages.back().text;
  // The failure strikes once; the same call with the same record now has to go through and grow
  // the list by one.
  select(next);
  EXPECT_TRUE(marked(next)) << "the next try selects it";
  EXPECT_EQ(list.size(), before + 1);
}

TEST(SelectionListMemory, AFailedGrowthLeavesTheRecordUnselectedAndNamesTheRoutine) {
  usePlanViewOnePixelPerUnit();
  {
    SCOPED_TRACE("solids");
    // The record is selected through the toggle, but the message is expected to name the insert
    // routine beneath it.
    expectFailedGrowthLeavesNoMark(
        seSelectedSolids(), [] { return soNewSolid(false, "", "", nullptr); },
        [](solidrec* solid) { seToggleSolid(solid, false); },
        [](const solidrec* solid) { return static_cast<bool>(solid->selectionFlags & SOLID_SELECTED); },
        "seInsertSolidIntoSelectedSolids");
  }
  {
    SCOPED_TRACE("cross sections");
    expectFailedGrowthLeavesNoMark(
        seSelectedXSects(),
        [] { return makeQuadSection(XSECT_SOLID, {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}); },
        [](xsectrec* section) { seInsertXSectionIntoSelectedXSections(section, false); },
        [](const xsectrec* section) { return static_cast<bool>(section->flags & XSECT_SELECTED); },
        "seInsertXSectionIntoSelectedXSections");
  }
  // The selection lists point to the records, so they are emptied before the records are deleted.
  seUnselectAll(true);
  soDeleteAllSolids();
  xsDeleteAllXSections();
}

// Select All when the list cannot grow: after an earlier selection the record that failed is named
// by the toggle and the others are still added; from an empty selection a select-all that lists
// without searching (selectAllName given) stops at its first failure under its own name, any other
// goes on as before. No exception leaves the command, and marks and list stay in step.
template <class Record, class Make, class SelectOne, class SelectAll, class Marked>
void expectSelectAllSurvivesFailedGrowth(const std::vector<Record*>& list, Make make, SelectOne selectOne,
                                         SelectAll selectAll, Marked marked, const std::string& selectAllName,
                                         const std::string& toggleName) {
  RecordingUserInterface ui;
  std::vector<Record*> records{make()};
  // One selection ahead of the loop gives the list its first capacity; with size and capacity both
  // 0 the loop would not run at all.
  selectOne(records.back());
  while (list.size() < list.capacity()) {
    records.push_back(make());
    selectOne(records.back());
  }
  // Records from this index on are unselected. If the list is full at 4, the extras are records 4
  // to 6: one growth fails, the other two get in, and the list ends at 6, one less than the 7
  // records.
  const std::size_t listed = list.size();
  for (int extra = 0; extra < 3; ++extra) records.push_back(make());
  failAllocationAfter(1);
  EXPECT_NO_THROW(selectAll());
  ASSERT_TRUE(allocationFailed());
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find(toggleName), std::string::npos) << ui.messages.back().text;
  int unmarked = 0;
  // Counts the unmarked extras instead of naming one, so the order in which Select All walks the
  // records does not matter.
  for (std::size_t r = listed; r < records.size(); ++r) unmarked += marked(records[r]) ? 0 : 1;
  EXPECT_EQ(unmarked, 1) << "only the record whose listing failed stays out";
  EXPECT_EQ(list.size(), records.size() - 1);

  seUnselectAll(true);
  // Read after the unselecting, so it is the room the next walk really finds, whatever clearing
  // did to the capacity. The loop below makes at least one record more than fits: with room for 6
  // there are 7 or more, and the seventh listing has to grow the list.
  const std::size_t room = list.capacity();
  while (records.size() <= room) records.push_back(make());
  failAllocationAfter(1);
  EXPECT_NO_THROW(selectAll());
  ASSERT_TRUE(allocationFailed());
  const bool stops = !selectAllName.empty();
  EXPECT_NE(ui.messages.back().text.find(stops ? selectAllName : toggleName), std::string::npos)
      << ui.messages.back().text;
  // A walk that stops does so when the full list cannot grow, so it holds exactly room records. A
  // walk that goes on misses just the record whose listing failed.
  EXPECT_EQ(list.size(), stops ? room : records.size() - 1) << "the walk stops only at a failure of its own";
  // Equal counts, together with a mark on each listed record, mean that marks and list cover the
  // same records, as long as none is listed twice.
  std::size_t markedCount = 0;
  for (const Record* r : records) markedCount += marked(r) ? 1 : 0;
  EXPECT_EQ(markedCount, list.size());
  for (const Record* r : list) EXPECT_TRUE(marked(r));
}

TEST(SelectionListMemory, SelectAllNamesTheFailureAndKeepsWhatItSelected) {
  usePlanViewOnePixelPerUnit();
  {
    SCOPED_TRACE("solids");
    expectSelectAllSurvivesFailedGrowth(
        seSelectedSolids(), [] { return soNewSolid(false, "", "", nullptr); },
        [](solidrec* solid) { seToggleSolid(solid, false); }, seSelectAllSolids,
        [](const solidrec* solid) { return static_cast<bool>(solid->selectionFlags & SOLID_SELECTED); },
        "seSelectAllSolids", "seInsertSolidIntoSelectedSolids");
  }
  {
    SCOPED_TRACE("cross sections");
    expectSelectAllSurvivesFailedGrowth(
        seSelectedXSects(),
        [] { return makeQuadSection(XSECT_SOLID, {{0, 0, 0}, {20, 0, 0}, {20, 20, 0}, {0, 20, 0}}); },
        [](xsectrec* section) { seInsertXSectionIntoSelectedXSections(section, false); }, seSelectAllXSections,
        [](const xsectrec* section) { return static_cast<bool>(section->flags & XSECT_SELECTED); },
        "seSelectAllXSections", "seInsertXSectionIntoSelectedXSections");
  }
  seUnselectAll(true);
  soDeleteAllSolids();
  xsDeleteAllXSections();
}

// A suite name of its own is needed: GoogleTest does not let TEST and TEST_F share one, and
// SelectionListMemory already uses TEST.
class TinSelectAllMemoryTest : public TinSelectionTest {};

TEST_F(TinSelectAllMemoryTest, SelectAllNamesTheFailureAndKeepsWhatItSelected) {
  {
    SCOPED_TRACE("TINs");
    expectSelectAllSurvivesFailedGrowth(
        seSelectedTins(), [] { return tnNewTin(false, nullptr, "t"); },
        [](tinrec* tin) { seInsertTinIntoSelectedTins(tin, false, false); }, seSelectAllTins,
        [](const tinrec* tin) { return static_cast<bool>(tin->flags & TIN_SELECTED); }, "seSelectAllTins",
        "seInsertTinIntoSelectedTins");
  }
  // Made only after the block above, where Select All would have taken this TIN too and the list
  // would no longer match records.
  tinrec* tin = tnNewTin(false, nullptr, "shown");
  tnSetActiveTin(tin);
  // All triangles made below share these three corners; only their number matters here, not their
  // shape.
  const auto corners = addVertices(*tin, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  {
    SCOPED_TRACE("triangles");
    expectSelectAllSurvivesFailedGrowth(
        seSelectedTriangles(), [&] { return addTriangle(tin->triangles, corners[0], corners[1], corners[2]); },
        [](tintrianglerec* t) { seInsertTriangleIntoSelectedTriangles(t, SE_NO_DRAW); }, seSelectAllTriangles,
        [](const tintrianglerec* t) { return static_cast<bool>(t->flags & TRIANGLE_SELECTED); },
        "seSelectAllTriangles", "seInsertTriangleIntoSelectedTriangles");
    // The last Select All in the helper ended in a failure, so the all-selected state must stay
    // off although the command ran.
    EXPECT_FALSE(seGetAllTrianglesSelected()) << "a triangle is left out";
  }
  {
    SCOPED_TRACE("vertices");
    // The vertices get a TIN of their own, because the one above already has three corners that
    // are not in records and would upset the counts.
    tinrec* points = tnNewTin(false, nullptr, "points");
    // The empty select-all name stands for a walk that goes on after a failure: the insert routine
    // names it, and one vertex is missing at the end.
    expectSelectAllSurvivesFailedGrowth(
        seSelectedVertices(),
        [&] {
          vertexrec* v = nullptr;
          vrAddVertex(points->vertices, v, false);
          v->flags |= VERTEX_ACTIVE;
          return v;
        },
        [](vertexrec* v) { seInsertVertexIntoSelectedVertices(v, SE_NO_DRAW); },
        [&] { seSelectAllVertices(points->vertices); },
        [](const vertexrec* v) { return static_cast<bool>(v->flags & VERTEX_SELECTED); }, "",
        "seInsertVertexIntoSelectedVertices");
    EXPECT_FALSE(seGetAllVerticesSelected()) << "a vertex is left out";
  }
}

}  // namespace

// Selecting a solid or a cross section when its selection list cannot grow: the record stays
// unselected, the failing routine is named, and the next try selects it; Select All keeps what it
// selected before the failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/selection/SolidPicking.h"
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
  while (list.empty() || list.size() < list.capacity()) {
    select(next);
    next = make();
  }
  const std::size_t before = list.size();
  failAllocationAfter(1);
  select(next);
  ASSERT_TRUE(allocationFailed());
  EXPECT_FALSE(marked(next)) << "no mark, so no highlight is left to erase";
  EXPECT_EQ(list.size(), before);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find(routine), std::string::npos) << ui.messages.back().text;
  select(next);
  EXPECT_TRUE(marked(next)) << "the next try selects it";
  EXPECT_EQ(list.size(), before + 1);
}

TEST(SelectionListMemory, AFailedGrowthLeavesTheRecordUnselectedAndNamesTheRoutine) {
  usePlanViewOnePixelPerUnit();
  {
    SCOPED_TRACE("solids");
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
  seUnselectAll(true);
  soDeleteAllSolids();
  xsDeleteAllXSections();
}

// Select All when the list cannot grow: after an earlier selection the record that failed is named
// by the toggle and the others are still added; from an empty selection the first failure ends it
// under the select-all's name. No exception leaves the command, and marks and list stay in step.
template <class Record, class Make, class SelectOne, class SelectAll, class Marked>
void expectSelectAllSurvivesFailedGrowth(const std::vector<Record*>& list, Make make, SelectOne selectOne,
                                         SelectAll selectAll, Marked marked, const std::string& selectAllName,
                                         const std::string& toggleName) {
  RecordingUserInterface ui;
  std::vector<Record*> records{make()};
  selectOne(records.back());
  while (list.size() < list.capacity()) {
    records.push_back(make());
    selectOne(records.back());
  }
  const std::size_t listed = list.size();
  for (int extra = 0; extra < 3; ++extra) records.push_back(make());
  failAllocationAfter(1);
  EXPECT_NO_THROW(selectAll());
  ASSERT_TRUE(allocationFailed());
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(ui.messages.back().text.find(toggleName), std::string::npos) << ui.messages.back().text;
  int unmarked = 0;
  for (std::size_t r = listed; r < records.size(); ++r) unmarked += marked(records[r]) ? 0 : 1;
  EXPECT_EQ(unmarked, 1) << "only the record whose listing failed stays out";
  EXPECT_EQ(list.size(), records.size() - 1);

  seUnselectAll(true);
  const std::size_t room = list.capacity();
  while (records.size() <= room) records.push_back(make());
  failAllocationAfter(1);
  EXPECT_NO_THROW(selectAll());
  ASSERT_TRUE(allocationFailed());
  EXPECT_NE(ui.messages.back().text.find(selectAllName), std::string::npos) << ui.messages.back().text;
  EXPECT_EQ(list.size(), room) << "the walk stops at the first failure";
  std::size_t markedCount = 0;
  for (const Record* r : records) markedCount += marked(r) ? 1 : 0;
  EXPECT_EQ(markedCount, room);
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

}  // namespace

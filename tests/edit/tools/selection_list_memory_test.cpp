// Selecting a solid or a cross section when its selection list cannot grow: the record stays
// unselected, the failing routine is named, and the next try selects it.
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

}  // namespace

// A double click in the graphics window with a select tool opens the properties of what its first
// press selected, as Edit > Properties does; a single click, or a double click on nothing, opens
// nothing. The double click does not run the tool again: only the first press does.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/selection/AreaTests.h"
#include "edit/selection/MapSelections.h"
#include "edit/selection/TinSelections.h"
#include "edit/tools/EditCommands.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/tin/Tin.h"
#include "support/PlanView.h"

namespace {

constexpr int kToolSelectArcs = 35330, kArcUnderTheCursor = 7;

TEST(DoubleClickPropertiesTest, ADoubleClickOnAFeatureOpensItsPropertiesAndRunsTheToolOnlyOnItsPress) {
  bool onArc = false;
  int runs = 0;
  edAddModuleToolHandler({kToolSelectArcs}, [&onArc, &runs](int, MouseToolEvent, int, int) {
    ++runs;
    seClearSelectedFeatureArcs(true);
    if (onArc) seToggleFeatureArc(kArcUnderTheCursor, false);
  });
  int opened = 0;
  seSetMapAttributesEditor([] { return true; }, [&opened] { ++opened; });
  tnSetCurrentTool(kToolSelectArcs);
  struct clickcase {
    const char* what;
    bool onArc, doubleClick;
    int opens;
  };
  const clickcase cases[] = {{"double click on an arc", true, true, 1},
                             {"single click on an arc", true, false, 0},
                             {"double click on nothing", false, true, 0}};
  for (const clickcase& c : cases) {
    onArc = c.onArc;
    opened = runs = 0;
    // The window hands the first press on as a click and the second as the double click.
    edToolMouseEvent(MK_LBUTTON_FLAG, 10, 10);
    if (c.doubleClick) edToolDoubleClick(MK_LBUTTON_FLAG, 10, 10);
    EXPECT_EQ(opened, c.opens) << c.what;
    EXPECT_EQ(runs, 1) << c.what;
  }
  seClearSelectedFeatureArcs(true);
  seSetMapAttributesEditor(nullptr, nullptr);
  tnSetCurrentTool(0);
}

// "Select TINs" takes a double click itself: a TIN that is not the active one is selected or made
// active, and only a double click on the active TIN, or on nothing, opens the properties.
TEST(DoubleClickPropertiesTest, SelectTinsActivatesATinOnADoubleClickAndOpensPropertiesOnlyOnTheActiveOne) {
  usePlanViewOnePixelPerUnit();
  int opened = 0;
  seSetToolAttributesEditor(
      kToolSelectTinsId, [] { return !seSelectedTins().empty(); },
      [&opened] {
        ++opened;
        return true;
      });
  tinrec* a = tnNewTin(false, nullptr, "a");
  tinrec* b = tnNewTin(false, nullptr, "b");
  a->centroid = {0, 0, 0};
  b->centroid = {100, 0, 0};
  tnSetActiveTin(a);
  seInsertTinIntoSelectedTins(b, false, false);
  tnSetCurrentTool(kToolSelectTinsId);
  const IntPoint2d onA = seiScreenPoint(a->centroid), onB = seiScreenPoint(b->centroid), off{onA.x, onA.y + 60};
  const struct {
    const char* what;
    IntPoint2d at;
    tinrec* active;
    int opens;
  } cases[] = {
      {"on a selected TIN that is not active: it becomes active", onB, b, 0},
      {"on the active TIN: its properties", onB, b, 1},
      {"on an unselected TIN: it is selected and becomes active", onA, a, 0},
      {"on nothing: the properties of the selection", off, a, 1},
  };
  for (const auto& c : cases) {
    opened = 0;
    edToolDoubleClick(MK_LBUTTON_FLAG, c.at.x, c.at.y);
    EXPECT_EQ(tnGetActiveTin(), c.active) << c.what;
    EXPECT_EQ(opened, c.opens) << c.what;
  }
  EXPECT_TRUE(a->flags & TIN_SELECTED);
  seUnselectAll(true);
  seSetToolAttributesEditor(kToolSelectTinsId, [] { return false; }, [] { return false; });
  tnDeleteTin(a);
  tnDeleteTin(b);
  tnSetCurrentTool(0);
}

}  // namespace

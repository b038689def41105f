// The 2D grid's "Contour Labels" tool answers a click in each of the three axis views (a 2D grid may
// lie in any axis plane); in an oblique view the click is not meant for it.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "edit/tools/GridContourLabels.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridDeletion.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"

namespace {

constexpr int kGridContourLabels = 34054;

TEST(GridContourLabelViews, AClickOffTheGridBeepsInEachAxisViewOnly) {
  static const bool installed = [] {
    edInstallGridContourLabelTool();
    return true;
  }();
  (void)installed;
  usePlanViewOnePixelPerUnit();
  daDelete2DGridData();
  const struct {
    const char* name;
    double bearing, dip;
    int flags;
    int beeps;
  } cases[] = {
      {"plan, placing", 0, 90, MK_LBUTTON_FLAG, 1},
      {"front, placing", 0, 0, MK_LBUTTON_FLAG, 1},
      {"side, placing", 90, 0, MK_LBUTTON_FLAG, 1},
      {"front, removing", 0, 0, MK_LBUTTON_FLAG | MK_SHIFT_FLAG, 1},
      {"oblique, placing", 30, 40, MK_LBUTTON_FLAG, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    maSetViewAngles(c.bearing, c.dip);
    RecordingUserInterface ui;
    tnSetCurrentTool(kGridContourLabels);
    edToolMouseEvent(c.flags, 10, 10);
    EXPECT_EQ(ui.beeps, c.beeps);
  }
  tnSetCurrentTool(0);
  usePlanViewOnePixelPerUnit();
}

}  // namespace

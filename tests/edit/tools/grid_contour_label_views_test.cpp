// The 2D grid's "Contour Labels" tool answers a click in each of the three axis views (a 2D grid may
// lie in any axis plane); in an oblique view the click is not meant for it. A label placed with the
// value under the cursor reads it in the plane of the grid, whichever axis plane that is.
#include <gtest/gtest.h>

#include <cmath>

#include "core/shell/CurrentModule.h"
#include "core/view/ViewRecord.h"
#include "core/view/ViewTransform.h"
#include "display/ContourLabels.h"
#include "display/contour/ContourOptionSlots.h"
#include "edit/tools/GridContourLabels.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridBuild.h"
#include "geom/grid/GridCreate.h"
#include "geom/grid/GridDeletion.h"
#include "geom/grid/GridLocation.h"
#include "geom/grid/GridRecord.h"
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

TEST(GridContourLabelViews, AValueUnderTheCursorIsReadInTheGridsOwnPlane) {
  const struct {
    const char* name;
    int iAxis, jAxis;
    double bearing, dip;
    Point3d click;  // the centre of a cell, on the grid's plane
  } cases[] = {
      {"x-y grid, plan view", -2, 1, 0, 90, {15, 5, 0}},
      {"x-z grid, front view", -3, 1, 0, 0, {15, 0, 5}},
      {"y-z grid, side view", -3, 2, 90, 0, {0, 15, 5}},
  };
  ContourLabelOptions& options = cnGetLabelOptions();
  const int placement = options.placement;
  options.placement = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    usePlanViewOnePixelPerUnit();
    maSetViewAngles(c.bearing, c.dip);
    daDelete2DGridData();
    gridcreaterec p;
    p.is2D = 1;
    p.iAxis = c.iAxis, p.jAxis = c.jAxis;
    p.numCellsX = p.numCellsY = p.numCellsZ = 2;
    p.lengthX = p.lengthY = p.lengthZ = 20;
    ASSERT_TRUE(fdiBuild2DGrid(p, 1, nullptr, nullptr, nullptr, false));
    gridrec& grid = ge2DGrid();
    // Values linear in x, y and z: the plane through three corners gives them exactly.
    for (std::size_t n = 0; n < grid.nodes.size(); ++n) {
      Point3d at;
      geGet2DNodeLocation(&at, static_cast<int>(grid.nodes[n]->id()));
      grid.nodes.scalars[n] = static_cast<float>(at.x + 2 * at.y + 3 * at.z);
    }
    double sx = 0, sy = 0;
    maWorldToScreen(c.click, &sx, &sy);
    RecordingUserInterface ui;
    cnPlaceGridContourLabel({static_cast<int>(std::lround(sx)), static_cast<int>(std::lround(sy))});
    EXPECT_EQ(ui.beeps, 0);
    ASSERT_NE(grid.contourLabels, nullptr);
    EXPECT_NEAR(grid.contourLabels->value, c.click.x + 2 * c.click.y + 3 * c.click.z, 1e-6);
  }
  options.placement = placement;
  daDelete2DGridData();
  usePlanViewOnePixelPerUnit();
}

}  // namespace

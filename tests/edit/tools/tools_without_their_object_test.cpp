// The 2D grid's interface tools and the 2D mesh's "Contour Labels" do nothing, not even beep, while
// the project has no 2D grid or no 2D mesh.
#include <gtest/gtest.h>

#include "core/shell/CurrentModule.h"
#include "edit/tools/GridInterfaceTools.h"
#include "edit/tools/MeshContourLabels.h"
#include "edit/tools/ToolDispatch.h"
#include "geom/grid/GridDeletion.h"
#include "geom/mesh/record/MeshRecord.h"
#include "platform/RecordingUserInterface.h"
#include "support/PlanView.h"

namespace {

// Removes the 2D grid and resets the 2D mesh, then sends a click for each tool and modifier
// combination and expects a recording user interface to have noted no beep and no message.
constexpr int kAdd2DIBoundary = 34052, kAdd2DJBoundary = 34053, kMeshContourLabels = 33802;

TEST(ToolsWithoutTheirObject, ClicksDoNothing) {
  // A static local is initialised once, so the tools are not installed again if the test is
  // repeated in the same process.
  static const bool installed = [] {
    edInstallGridInterfaceTools();
    edInstallMeshContourLabelTool();
    return true;
  }();
  (void)installed;
  usePlanViewOnePixelPerUnit();
  daDelete2DGridData();
  me2DMesh().Reset();
  const struct {
    const char* name;
    int tool;
    int flags;
  } cases[] = {
      {"Add i Boundary", kAdd2DIBoundary, MK_LBUTTON_FLAG},
      {"Add i Boundary with Ctrl", kAdd2DIBoundary, MK_LBUTTON_FLAG | MK_CONTROL_FLAG},
      {"Add j Boundary", kAdd2DJBoundary, MK_LBUTTON_FLAG},
      {"placing a contour label", kMeshContourLabels, MK_LBUTTON_FLAG},
      {"removing a contour label", kMeshContourLabels, MK_LBUTTON_FLAG | MK_SHIFT_FLAG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new recorder for each case keeps one tool's beeps or messages from counting against the
    // next.
    RecordingUserInterface ui;
    tnSetCurrentTool(c.tool);
    edToolMouseEvent(c.flags, 10, 10);
    EXPECT_EQ(ui.beeps, 0);
    EXPECT_TRUE(ui.messages.empty());
  }
  // The current tool is global and would otherwise carry over into later tests.
  tnSetCurrentTool(0);
}

}  // namespace

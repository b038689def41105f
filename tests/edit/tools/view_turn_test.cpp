// What follows the view when the user turns it: the plot axes are built again for the new view, so
// a plan view turned oblique shows every displayed axis with its texts facing the viewer.
#include <gtest/gtest.h>

#include "core/drawing/DrawCallbacks.h"
#include "core/view/ViewFit.h"
#include "core/view/ViewNavigate.h"
#include "core/view/ViewRecord.h"
#include "display/PlotAxes.h"
#include "display/PlotAxisList.h"
#include "display/RecordingBackEnd.h"
#include "edit/tools/ToolDispatch.h"
#include "wingui/draw/DrawState.h"

namespace {

class ViewTurnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drResetDrawState();
    dpSetDrawingCallbacks(&recordingCallbacks());
    maResetViewRecord();
    maResetView();
    dpResetPlotAxes();
  }
  void TearDown() override {
    dpResetPlotAxes();
    dpResetDrawCallbacks();
    maResetViewRecord();
    drResetDrawState();
  }
};

TEST_F(ViewTurnTest, TurningAPlanViewBuildsThePlotAxesForTheObliqueView) {
  plotaxesrec& axes = dpGetPlotAxes();
  axes.SetOn(1);
  for (plotaxisrec& axis : axes.axes) axis.displayed = true;
  maSetStandardView(2);
  axes.SetDirty(1);
  dpDisplayPlotAxisList(0);
  ASSERT_EQ(axes.drawnAxes.size(), 4u) << "the plan view draws its four axes";

  maRotateByDrag(40, 30, 0);
  edViewTurned();
  dpDisplayPlotAxisList(0);
  EXPECT_EQ(axes.drawnAxes.size(), 12u) << "the turned view draws every displayed axis";
}

}  // namespace

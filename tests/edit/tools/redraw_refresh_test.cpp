// The coordinate bar follows every full redraw once the edit layer has hooked itself in.
#include <gtest/gtest.h>

#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/project/ProjectState.h"
#include "display/DrawScene.h"
#include "display/RecordingBackEnd.h"
#include "display/SceneSteps.h"
#include "edit/selection/SelectionInfo.h"
#include "platform/RecordingUserInterface.h"
#include "wingui/draw/DrawState.h"

namespace {

// Counts how often the coordinate bar is told to update while the display is redrawn. The fixture
// resets the drawing, display and project state and routes the bar's host callback into a counter.
// The test then compares that counter before and after ewInstallRedrawRefresh, for a full redraw
// and for a replay of the display lists.
class RedrawRefreshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dpResetDrawCallbacks();
    dpResetDispAttState();
    dpResetSceneSteps();
    drResetDrawState();
    daResetProjectState();
    dpSetDrawingCallbacks(&recordingCallbacks());
    ewSetXYZFBarHost([this](const XYZFInfo&) { ++refreshes; });
  }
  void TearDown() override {
    // The host lambda captures this fixture, so it is dropped before the fixture goes away.
    ewSetXYZFBarHost(nullptr);
    dpResetSceneSteps();
    dpResetDrawCallbacks();
    dpResetDispAttState();
    daResetProjectState();
  }

  RecordingUserInterface ui;
  int refreshes = 0;
};

TEST_F(RedrawRefreshTest, EveryFullRedrawRefreshesTheBarOnceAndARepaintDoesNot) {
  dpDisplayAll();
  EXPECT_EQ(refreshes, 0) << "not hooked in yet";
  ewInstallRedrawRefresh();
  dpDisplayAll();
  EXPECT_EQ(refreshes, 1);
  dpRedrawDisplayLists();
  EXPECT_EQ(refreshes, 1) << "replaying the lists is no redraw of the data";
  dpDisplayAll();
  EXPECT_EQ(refreshes, 2);
}

}  // namespace

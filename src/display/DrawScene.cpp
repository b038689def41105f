#include "display/DrawScene.h"

#include <array>
#include <functional>
#include <string>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/drawing/DispAtt.h"
#include "core/drawing/DrawCallbacks.h"
#include "core/project/ProjectState.h"
#include "core/view/BackgroundGrid.h"
#include "data/UnreadableDataSets.h"
#include "display/ColorFill.h"
#include "display/DispException.h"
#include "display/DisplayListBuild.h"
#include "display/DisplaySwitches.h"
#include "display/SceneSteps.h"
#include "display/ImageSettings.h"
#include "wingui/draw/AxisTriad.h"
#include "wingui/draw/DisplayLists.h"
#include "wingui/draw/Primitive.h"
#include "wingui/draw/Primitives2D.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

// Both legend columns, the map legend with the model legends, so that every legend lies above the overlays.
constexpr std::array<const char*, 14> kLegendLists{
    "Legend_Material",      "Legend_Femwater",     "Legend_Modflow",       "Legend_Mt3d",
    "Legend_Utchem",        "Legend_Scatter",      "Legend_Map",           "Legend_BHSample",
    "Legend_3DScatterData", "Legend_2DScatterData", "Legend_ContourOrIso", "Legend_VectorArrows",
    "Legend_Particles",     "Legend_FillCell"};

// The force flag of the pass in progress; the overlay pass builds the contour labels with it.
unsigned char passForce = 0;

// Puts back exactly the bits that were set before the pass: one modified kind stays one.
void restoreModifiedBits(unsigned before) {
  if (projectModifiedFlags() == before) return;
  const unsigned cleared = PM_ALL & ~before;
  if (cleared) setProjectModifiedFlags(cleared, 0);
  if (before) setProjectModifiedFlags(before, 1);
}

// Runs one phase; reports a DispException as the draw routine does. True when the phase ended early;
// aborted tells whether the end counts as an aborted pass.
bool runPhase(const std::function<void()>& phase, bool& aborted) {
  try {
    phase();
    return false;
  } catch (const DispException& e) {
    const std::string text = e.what();
    if (text == kDispEscape) {
      aborted = true;
    } else if (text == kDispGLFailed) {
      utMessage(MSG_WARNING, text);
      aborted = true;
    } else {
      utMessage(MSG_WARNING, "Error in function: " + text);
    }
    return true;
  }
}

void buildPhase(unsigned char force) {
  dpRunSceneSteps(dpSceneStep::Boreholes, dpSceneStep::Map, force, true);
  dpDisplayTransparentLists(force);
  dpRunSceneSteps(dpSceneStep::Selections, dpSceneStep::Legends, force, true);
}

// A builder cut short by an exception leaves its list open; it is closed hidden before the replay.
void closeOpenList() {
  if (drIsRecordingDisplayList()) dpEndDisplayList();
}

}  // namespace

int dpDisplayAll() {
  EStatusBarPrompt prompt;
  prompt.Set("Updating display...");
  fnReportUnreadableDataSets();
  const unsigned modifiedBefore = projectModifiedFlags();
  dpClearLegendFlags();
  dpSetDrawingInProgress(true);
  passForce = dpTakeShiftRefresh() ? 1 : 0;
  // Textures laid on surfaces go with the lists they are drawn in.
  if (passForce || dpGetRebuildAll()) dpSetImagesRebuild(true);

  bool aborted = false;
  const bool cutShort = runPhase([] { buildPhase(passForce); }, aborted);
  closeOpenList();
  // A fill cut short would take in whatever faces the next pass draws before it begins its own.
  cnFreeColorFill();
  if (dpRedrawDisplayLists()) aborted = true;

  prompt.Clear();
  dpRunSceneSteps(dpSceneStep::CoordinateBar, dpSceneStep::CoordinateBar, 0, false);
  restoreModifiedBits(modifiedBefore);
  passForce = 0;
  // A rebuild-all request stands until a pass has reached every builder.
  if (!cutShort) dpSetRebuildAll(0);
  dpSetDrawingInProgress(false);
  return aborted ? 1 : 0;
}

int dpRedrawDisplayLists() {
  bool aborted = false;
  runPhase(
      [] {
        dpClearWindow();
        dpRunSceneSteps(dpSceneStep::Images, dpSceneStep::GisLayers, 0, false);
        if (IsBackgroundGridShown()) DrawBackgroundGrid();
      },
      aborted);
  drDrawDisplayLists();
  runPhase(dpiDrawOverlays, aborted);
  drFlush();
  return aborted ? 1 : 0;
}

void dpiDrawOverlays() {
  dpRunSceneSteps(dpSceneStep::BoreholePlots, dpSceneStep::CadData, passForce, false);
  dpDisplayAllContourLabels(passForce);
  dpRunSceneSteps(dpSceneStep::ToolHandles, dpSceneStep::DrawingObjects, passForce, false);
  dpCheckEscape();
  drClosePrimitive();
  dpCallLegendLists();
  if (drGetAxisTriad().shown) drDrawAxisTriad();
}

void dpDisplayAllContourLabels(unsigned char force) {
  dpRunSceneSteps(dpSceneStep::ModaemLabels, dpSceneStep::CrossSectionLabels, force, false);
}

void dpDisplayTransparentLists(unsigned char force) {
  dpRunSceneSteps(dpSceneStep::TinTranslucent, dpSceneStep::MapPolygons, force, true);
}

void dpCallLegendLists() {
  for (const char* name : kLegendLists) drCallDisplayList(name);
}

int dpUpdateDisplay() { return ouCallInGuiThread(dpDisplayAll); }

dpUpdateDisplayRoutine dpGetUpdateDisplayRoutine() { return dpUpdateDisplay; }

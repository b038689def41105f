/*
 * Lays the selected vertices of the active TIN onto the surface of a second TIN that the user
 * clicks. ewSnapVerticesToTin runs the command: it switches the overlay to the TIN markers, waits
 * for the pick in waitForTargetTin, hands both TINs to ewiSnapSelectedVertices and then restores
 * the overlay and clears the selections. The vertices come from the shared selection, not from an
 * argument, so the selection has to stay untouched until the snap is done.
 */
#include "edit/tools/SnapVerticesToTin.h"

#include <memory>

#include "base/Messages.h"
#include "base/progress/Progress.h"
#include "core/project/ProjectState.h"
#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "data/DataSet.h"
#include "data/DataSetList.h"
#include "display/ToolOverlays.h"
#include "edit/selection/MarkerPicking.h"
#include "edit/selection/TinSelections.h"
#include "geom/scatter/interp/TrianglePatches.h"
#include "geom/tin/Tin.h"
#include "geom/tin/VertexDataSets.h"
#include "platform/UserInterface.h"
#include "wingui/draw/CurrentWindow.h"
#include "wingui/draw/TrackWindow.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

constexpr int kStatusPrompt = 1;
constexpr int kTinOwner = 0;

// Waits for a left click on another TIN than the source; null after Escape or when the window went.
tinrec* waitForTargetTin(drTrackWindow& window, const tinrec* source) {
  // Clicks are read in a loop until one hits a usable TIN; a miss or a click on the source gives a
  // warning and another try.
  drTrackInput input;
  window.capture();
  while (window.next(input)) {
    if (input.kind == kTrackKeyDown && input.key == kTrackEscape) {
      window.swallowKey(input.key);
      break;
    }
    if (input.kind != kTrackLeftDown && input.kind != kTrackLeftDouble) continue;
    tinrec* tin = nullptr;
    bool found = false;
    // TINs over the same ground share their marker: the user is asked which one is meant.
    seiFindClosestTin(input.x, input.y, tin, found, true);
    // The capture is given up before any message opens and taken again below for the next try. A
    // successful return therefore leaves with the window already released.
    window.release();
    if (!found || !tin) {
      utMessage(MSG_WARNING, "You must select a TIN.");
    } else if (tin == source) {
      utMessage(MSG_WARNING, "The TIN must be different than the TIN where the vertices are selected.");
      seClearSelectedTins(true);
    } else {
      return tin;
    }
    window.capture();
  }
  window.release();
  return nullptr;
}

}  // namespace

void ewiSnapSelectedVertices(tinrec& source, tinrec& target) {
  for (vertexrec* v : seSelectedVertices()) {
    const tintrianglerec* triangle = tnFindTriangleContaining(target, v->x, v->y);
    // A vertex outside the target's triangles is skipped and keeps its z and its value.
    if (!triangle) continue;
    // The height comes from the plane through the triangle's corners. With corners (0,0,0),
    // (10,0,10) and (0,10,0) the plane is z = x, so a vertex at (5,2) gets z = 5.
    v->z = inTrianglePlaneZ(triangle, v->x, v->y);
    v->scalarValue = static_cast<float>(v->z);
  }
  source.contourLabels.reset();
  const functionrec* named = target.vertices.scalars.GetActive(true);
  // Built after the loop because it takes its values from the scalarValue fields just written.
  vrBuildFuncFromScalars(source.vertices, named ? named->GetName() : "", kTinOwner, source.treeItem);
}

void ewSnapVerticesToTin() {
  if (seSelectedVertices().empty()) {
    utMessage(MSG_WARNING, "You must select some vertices to snap to a TIN.");
    return;
  }
  tinrec* source = tnGetActiveTin();
  // The TINs are picked by their markers, so the markers of "Select TINs" show while the pick is awaited.
  dpSetOverlayTool(kToolSelectTinsId);
  userInterface().clearStatusBarMessage();
  userInterface().setStatusBarMessage(
      "The selected vertices will snap to the next TIN selected. The ESC will abort the process.", kStatusPrompt);
  std::unique_ptr<drTrackWindow> window = drMakeTrackWindow(drGetDrawingRecord(0, -1));
  // Without a window or an active TIN there is no wait at all, and the null target skips the snap
  // just as Escape does.
  tinrec* target = window && source ? waitForTargetTin(*window, source) : nullptr;
  if (target) {
    EWaitCursor wait;
    wait.Begin();
    userInterface().setStatusBarMessage("The selected vertices will snap to the selected TIN", kStatusPrompt);
    ewiSnapSelectedVertices(*source, *target);
  }
  userInterface().clearStatusBarMessage();
  // From here on the steps run for a finished and an aborted pick alike, so the overlay of the
  // current tool returns in both cases.
  dpSetOverlayTool(tnGetCurrentTool());
  if (source) {
    source->rebuildFlags = TIN_REBUILD_ALL;
    source->contours.reset();
  }
  seClearSelectedTins(true);
  seClearSelectedVertices(true);
  drRequestRedraw(0);
  setProjectModifiedFlags(PM_DATA, 1);
}

/*
 * Ties five arc commands of the map menu to their handlers and three of them to a rule for when
 * they are enabled. Each handler first brings the current selection into the records of the active
 * coverage and then calls the edit. Redistributing and interpolating end in a shared finish that
 * clears the arc selection and marks display and project as changed.
 */
#include "map/edit/ui/ArcCommands.h"

#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "edit/selection/MapSelections.h"
#include "map/display/MapDisplaySettings.h"
#include "map/edit/ArcPointConnection.h"
#include "map/edit/ArcReversal.h"
#include "map/edit/ArcVertexElevations.h"
#include "map/edit/ui/DlgArcOffset.h"
#include "map/edit/ui/DlgRedistVertices.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "map/features/ui/FeatureSelectionBridge.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

enum {
  CMD_REDISTRIBUTE_VERTICES = 37406,
  CMD_REVERSE_ARC_DIRECTION = 37407,
  CMD_OFFSET_ARC = 38428,
  CMD_CONNECT_ARC_POINTS = 38429,
  CMD_INTERPOLATE_VERTEX_ELEVATIONS = 38541
};

// Asks only for arcs in the coverage, not for selected ones; the offset command itself returns
// without a dialog when no arc is selected.
bool activeHasArcs() {
  const coveragerec* coverage = feGetActiveCoverage();
  return coverage && coverage->arcs.count > 0;
}

bool arcsSelected() {
  const coveragerec* coverage = feGetActiveCoverage();
  return feCoverageHasPointsOrArcs(coverage) && feAnyArcSelected(coverage);
}

// The changed arcs are unselected and drawn again.
void finishOnArcs() {
  seClearSelectedFeatureArcs(false);
  feSetMapDisplayDirty();
  setProjectModifiedFlags(PM_DATA, 1);
  drRequestRedraw(0);
}

void redistributeVertices() {
  coveragerec* coverage = feGetActiveCoverage();
  if (coverage) feTakeSelectionIntoRecords(coverage);
  // A false result ends the command before the finish, so the arc selection stays and the project
  // is not marked as modified.
  if (!feRedistributeSelectedArcs(coverage)) return;
  finishOnArcs();
}

void interpolateVertexElevations() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  feTakeSelectionIntoRecords(coverage);
  feInterpolateArcVertexElevations();
  finishOnArcs();
}

void reverseArcDirection() {
  if (coveragerec* coverage = feGetActiveCoverage()) feTakeSelectionIntoRecords(coverage);
  feReverseSelectedArcs();
}

void offsetArcs() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  feTakeSelectionIntoRecords(coverage);
  // Counted before the dialog opens, so a cancelled dialog leaves the number equal and the project
  // flag alone. With 10 arcs, two of them selected and both sides chosen, four successful copies
  // give 14.
  const int before = coverage->arcs.count;
  feOffsetSelectedArcs();
  // The copies are new arcs of the coverage, to be saved like any other.
  if (coverage->arcs.count != before) setProjectModifiedFlags(PM_DATA, 1);
}

void connectArcPoints() {
  if (coveragerec* coverage = feGetActiveCoverage()) feTakeSelectionIntoRecords(coverage);
  feConnectArcPoints();
}

}  // namespace

void feInstallArcCommands() {
  cmSetCommandHandler(CMD_REDISTRIBUTE_VERTICES, redistributeVertices);
  cmSetEnableRule(CMD_REDISTRIBUTE_VERTICES, arcsSelected);
  cmSetCommandHandler(CMD_REVERSE_ARC_DIRECTION, reverseArcDirection);
  cmSetEnableRule(CMD_REVERSE_ARC_DIRECTION, arcsSelected);
  cmSetCommandHandler(CMD_OFFSET_ARC, offsetArcs);
  cmSetEnableRule(CMD_OFFSET_ARC, activeHasArcs);
  // No enable rule is set here for this command or the next one, so their handlers must cope with
  // having no active coverage.
  cmSetCommandHandler(CMD_CONNECT_ARC_POINTS, connectArcPoints);
  cmSetCommandHandler(CMD_INTERPOLATE_VERTEX_ELEVATIONS, interpolateVertexElevations);
}

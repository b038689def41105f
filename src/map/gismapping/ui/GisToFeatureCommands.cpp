/*
 * Connects two menu commands to their mapping wizards. Both handlers go through one template that
 * finds the active coverage, runs the wizard and then marks the project and display as changed.
 * The Run functions take the coverage as given, so the check for a missing one belongs to the
 * template.
 */
#include "map/gismapping/ui/GisToFeatureCommands.h"

#include <string>

#include "base/Messages.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/ProjectState.h"
#include "gis/map/ComResult.h"
#include "gis/map/MapQueries.h"
#include "gis/shapefile/ShapefileLayers.h"
#include "map/display/MapDisplaySettings.h"
#include "map/features/CoverageList.h"
#include "map/gismapping/ui/CDialogArcGISMapping.h"
#include "map/gismapping/ui/CDlgGenericGISMapping.h"
#include "platform/MessageBoxes.h"
#include "wingui/redraw/RedrawRequests.h"

namespace {

// Run is called with a coverage that is never null. Its outcome is not reported back, so the steps
// after it also follow a cancelled wizard.
template <class Run>
void toFeatureObjects(Run run) {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) {
    utMessage(MSG_WARNING, std::string("A feature object coverage must exist to complete") + " this operation");
    return;
  }
  run(coverage);
  // The wizard may have added features even when it ended early, so the project asks to be saved.
  setProjectModifiedFlags(PM_DATA, 1);
  feSetMapDisplayDirty();
  drRequestRedraw(0);
}

}  // namespace

void RunShapesToFeatureObjects(coveragerec* coverage) {
  CDlgGenericGISMapping dialog(coverage);
  dialog.DoModal();
}

void RunArcObjectsToFeatureObjects(coveragerec* coverage) {
  // A failing map call ends the wizard with a beep; what was converted so far stays.
  try {
    // Both construction and the modal run lie inside the try. The error is caught here, so
    // toFeatureObjects continues normally and still sets the modified flag and requests the
    // redraw.
    CDialogArcGISMapping dialog(coverage);
    dialog.DoModal();
  } catch (const aoComError&) {
    ouBeep();
  }
}

void giShapesToFeatureObjects() { toFeatureObjects(RunShapesToFeatureObjects); }

void giArcObjectsToFeatureObjects() { toFeatureObjects(RunArcObjectsToFeatureObjects); }

// Each command needs its handler and enable rule under the same id; only the ArcObjects command
// also gets a function for its greyed reason.
void giInstallGisToFeatureCommands() {
  cmSetCommandHandler(CMD_GIS_SHAPES_TO_FEATURES, giShapesToFeatureObjects);
  cmSetEnableRule(CMD_GIS_SHAPES_TO_FEATURES, giHaveShapefileLayers);
  cmSetCommandHandler(CMD_GIS_ARCOBJECTS_TO_FEATURES, giArcObjectsToFeatureObjects);
  cmSetEnableRule(CMD_GIS_ARCOBJECTS_TO_FEATURES, aoMapReady);
  cmSetGreyedReason(CMD_GIS_ARCOBJECTS_TO_FEATURES, aoMapCommandReason);
}

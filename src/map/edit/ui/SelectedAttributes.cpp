#include "map/edit/ui/SelectedAttributes.h"

#include "core/shell/CurrentModule.h"
#include "core/shell/ToolIds.h"
#include "edit/drawing/DrawingAttributes.h"
#include "edit/selection/MapSelections.h"
#include "edit/tools/EditCommands.h"
#include "map/conmod/ui/FeatureProperties.h"
#include "map/features/CoverageList.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

bool opensFeatureProperties(int tool) {
  switch (tool) {
    case kToolSelectMapPointsNodes:
    case kToolSelectMapArcs:
    case kToolCreateMapPoint:
    case kToolSelectMapArcGroups:
    case kToolSelectMapPolygons:
    case kToolSelectObjects: return true;
    default: return false;
  }
}

// Vertices have no properties of their own: they do not open the feature properties.
bool anyFeatureSelected() {
  return seCountSelectedFeaturePoints(SE_FEATURE_POINTS | SE_FEATURE_NODES) > 0 || seAnyFeatureArcSelected() ||
         seCountSelectedFeatureArcGroups() > 0 || seCountSelectedFeaturePolys() > 0;
}

// Under the feature tools Properties... opens the feature properties only for a selection; with
// nothing selected it opens nothing rather than the table of every feature.
bool applies() {
  const int tool = tnGetCurrentTool();
  if (!feGetActiveCoverage()) return false;
  return tool == kToolSelectDrawingObjects || (opensFeatureProperties(tool) && anyFeatureSelected());
}

}  // namespace

void feEditSelectedAttributes() {
  coveragerec* coverage = feGetActiveCoverage();
  if (!coverage) return;
  const int tool = tnGetCurrentTool();
  if (opensFeatureProperties(tool))
    // Whichever thread asks, the dialog runs on the UI thread.
    ouCallInGuiThread([coverage] { return fcDoFeaturePropertiesDialog(coverage) ? 1 : 0; });
  else if (tool == kToolSelectDrawingObjects)
    mwDrawingAttributesCommand();
}

void feInstallSelectedAttributes() { seSetMapAttributesEditor(applies, feEditSelectedAttributes); }

#include "app/gis/ui/GisMapModuleInstall.h"

#include "app/gis/MapCommands.h"
#include "core/shell/ToolIds.h"
#include "edit/tools/EditCommands.h"
#include "gis/coords/CoordLabels.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/MapPlaneProjection.h"
#include "gis/map/AttributeTables.h"
#include "gis/map/ui/MapWindowsInstall.h"
#include "wingui/output/ScaleBar.h"

void giInstallGisMapModule() {
  giInstallMapCommands();
  giInstallMapWindows();
  csInstallMapPlaneProjection();
  drSetScaleBarUnitsSource([] { return drScaleBarUnits{csProjectIsGeographic(), csUnitLabel(CS_LABEL_LENGTH)}; });
  // Properties... under the GIS tools: the attribute tables of the selected features.
  for (const int tool : {kToolGisIdentify, kToolGisSelectFeatures, kToolGisSelectElements})
    seSetToolAttributesEditor(tool, giAnyFeaturesSelected, [] {
      giEditSelectedFeatures();
      return true;
    });
}

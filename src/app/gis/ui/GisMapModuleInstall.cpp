/*
 * Installs the map's commands, windows and plane projection, and gives the scale bar a callback
 * that reads the project's units when called, not once here.
 */
#include "app/gis/ui/GisMapModuleInstall.h"

#include "app/gis/MapCommands.h"
#include "gis/coords/CoordLabels.h"
#include "gis/coords/CoordState.h"
#include "gis/coords/MapPlaneProjection.h"
#include "gis/map/ui/MapWindowsInstall.h"
#include "wingui/output/ScaleBar.h"

void giInstallGisMapModule() {
  giInstallMapCommands();
  giInstallMapWindows();
  csInstallMapPlaneProjection();
  drSetScaleBarUnitsSource([] { return drScaleBarUnits{csProjectIsGeographic(), csUnitLabel(CS_LABEL_LENGTH)}; });
}

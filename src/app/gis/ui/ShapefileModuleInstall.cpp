/*
 * Runs the installers for shapefile commands, windows, feature conversion and coverage export, and
 * registers the function that shows the raster table window without calling it.
 */
#include "app/gis/ui/ShapefileModuleInstall.h"

#include "app/gis/ShapefileCommands.h"
#include "gis/arc/ArcRasterOps.h"
#include "gis/arc/ui/CDlgRasterGISTable.h"
#include "gis/shapefile/ui/ShapefileWindows.h"
#include "map/gismapping/ui/GisToFeatureCommands.h"
#include "map/gisexport/ui/CoverageExportInstall.h"

void giInstallShapefileModule() {
  giInstallShapefileCommands();
  giInstallShapefileWindows();
  giInstallGisToFeatureCommands();
  giInstallCoverageExport();
  aoSetRasterTableWindow(aoShowRasterTableWindow);
}

#include "app/gis/ui/ShapefileModuleInstall.h"

#include "app/gis/ShapefileCommands.h"
#include "gis/arc/ArcRasterOps.h"
#include "gis/arc/ui/CDlgRasterGISTable.h"
#include "gis/shapefile/ui/ShapefileWindows.h"

void giInstallShapefileModule() {
  giInstallShapefileCommands();
  giInstallShapefileWindows();
  aoSetRasterTableWindow(aoShowRasterTableWindow);
}

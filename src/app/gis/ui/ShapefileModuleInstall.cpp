#include "app/gis/ui/ShapefileModuleInstall.h"

#include "app/gis/ShapefileCommands.h"
#include "gis/shapefile/ui/ShapefileWindows.h"

void giInstallShapefileModule() {
  giInstallShapefileCommands();
  giInstallShapefileWindows();
}

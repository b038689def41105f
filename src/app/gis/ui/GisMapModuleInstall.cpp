#include "app/gis/ui/GisMapModuleInstall.h"

#include "app/gis/MapCommands.h"
#include "gis/map/ui/MapWindowsInstall.h"

void giInstallGisMapModule() {
  giInstallMapCommands();
  giInstallMapWindows();
}

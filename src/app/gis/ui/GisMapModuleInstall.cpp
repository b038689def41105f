#include "app/gis/ui/GisMapModuleInstall.h"

#include "app/gis/MapCommands.h"
#include "core/shell/ToolIds.h"
#include "edit/tools/EditCommands.h"
#include "gis/map/AttributeTables.h"
#include "gis/map/ui/MapWindowsInstall.h"

void giInstallGisMapModule() {
  giInstallMapCommands();
  giInstallMapWindows();
  // Properties... under the GIS tools: the attribute tables of the selected features.
  for (const int tool : {kToolGisIdentify, kToolGisSelectFeatures, kToolGisSelectElements})
    seSetToolAttributesEditor(tool, giAnyFeaturesSelected, [] {
      giEditSelectedFeatures();
      return true;
    });
}

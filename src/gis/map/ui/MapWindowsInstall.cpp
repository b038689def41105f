#include "gis/map/ui/MapWindowsInstall.h"

#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "gis/map/MapWindows.h"
#include "gis/map/ui/CDialogArcGISLayers.h"
#include "gis/map/ui/CDlgArcGISIdentify.h"
#include "gis/map/ui/CDlgArcGISLayerProperties.h"
#include "gis/map/ui/CDlgArcGISMapProperties.h"
#include "gis/map/ui/CDlgArcGISSelectByAttributes.h"
#include "gis/map/ui/CDlgArcGISSelectLayer.h"
#include "gis/map/ui/CDlgArcGISSelectionEnv.h"
#include "gis/map/ui/CDlgArcGISTransparency.h"

namespace {
// "Select Data": any files GDAL may read, several at once.
bool browseData(std::vector<std::string>& paths) {
  std::string folder;
  std::vector<std::string> names;
  if (!fiGetOpenFileNames(folder, names, FI_ALL_FILES, "Select Data")) return false;
  for (const std::string& name : names) paths.push_back(folder + name);
  return true;
}
}  // namespace

void giInstallMapWindows() {
  aoMapWindows windows = aoGetMapWindows();
  windows.layerList = giRunLayerList;
  windows.transparency = giRunTransparency;
  windows.selectionOptions = giRunSelectionOptions;
  windows.attributeQuery = giRunAttributeQuery;
  windows.identify = giShowIdentifyResults;
  windows.chooseLayer = giChooseLayer;
  windows.layerProperties = giRunLayerProperties;
  windows.mapProperties = giRunMapProperties;
  windows.browseData = browseData;
  aoSetMapWindows(std::move(windows));
}

/*
 * Connects the map code to its user interface by filling a table of functions with the dialogs and
 * the two file browsers defined here. The map reaches these windows through the table, so it need
 * not include their headers. giInstallMapWindows has to run before the map asks for one of them.
 * The browsers report a cancelled choice by returning false.
 */
#include "gis/map/ui/MapWindowsInstall.h"

#include <filesystem>

#include "core/files/FileDialogs.h"
#include "core/files/FileFilters.h"
#include "data/tree/Questions.h"
#include "gis/map/FeatureClass.h"
#include "gis/map/GdalSource.h"
#include "gis/map/MapWindows.h"
#include "gis/map/ui/CDialogArcGISTable.h"
#include "gis/map/ui/CDlgArcGISQueryLocation.h"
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
  // The chosen files are appended to paths, which is not cleared first; cancelling leaves it as it
  // was.
  std::string folder;
  std::vector<std::string> names;
  if (!fiGetOpenFileNames(folder, names, FI_ALL_FILES, "Select Data")) return false;
  // With several files chosen the dialog gives the folder without its closing separator.
  for (const std::string& name : names) paths.push_back((std::filesystem::path(folder) / name).string());
  return true;
}

// "Select Table to join to": a file, and in a file of several data sets the one chosen from them.
bool browseTable(std::string& path, std::string& dataSet) {
  std::string folder, name;
  if (!fiGetOpenFileName("Select Table to join to", folder, name, FI_ALL_FILES, nullptr)) return false;
  // Plain concatenation, so the folder must come with its closing separator here, unlike the
  // folder of the multiple choice above.
  path = folder + name;
  // Cleared before the file is opened, so that true with an empty dataSet means that no data set
  // was picked: the file could not be opened as a source or has fewer than two layers.
  dataSet.clear();
  const std::shared_ptr<aoGdalSource> source = aoGdalSource::Open(path);
  if (!source || source->LayerCount() < 2) return true;
  std::vector<std::string> names;
  // Names are listed in layer order, so the chosen index fits both the list and the source.
  for (int i = 0; i < source->LayerCount(); ++i) names.push_back(aoFeatureClass(source, i).GetAliasName());
  int chosen = 0;
  // Cancelling here returns false with path already written, so the outputs count only when the
  // result is true.
  if (!utAskComboBox("Select Table to join to", "Choose a table of the file", names, &chosen)) return false;
  dataSet = names[static_cast<std::size_t>(chosen)];
  return true;
}

}  // namespace

void giInstallMapWindows() {
  // Starts from the table in force and puts it back whole, so entries that are not assigned below
  // keep their present functions.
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
  windows.browseTable = browseTable;
  windows.openAttributeTable = giOpenArcGISTable;
  windows.selectByLocation = giRunSelectByLocation;
  aoSetMapWindows(std::move(windows));
}

#pragma once
// What the GIS map asks of the windows above it: the layer list dialogs, the transparency dialog, the
// selection options, the attribute query, the identify window, the layer chooser, the property
// sheets and the data browser; and the redraw at once of the display pass. The GUI installs them at
// start-up (tests install their own); an answer missing counts as cancelled.
#include <functional>
#include <string>
#include <vector>

#include "gis/map/GisLayer.h"

class aoMap;

enum class aoLayerListVariant { Delete, Select, Visible };

// What the attribute query dialog gives back on OK.
struct aoAttributeQuery {
  int method = kSelectionNew;
  int layerIndex = 0;
  std::string where;
};

struct aoMapWindows {
  // Runs the layer list of the variant; true on OK.
  std::function<bool(aoLayerListVariant)> layerList;
  // Runs the transparency dialog on the percentage; true on OK with the new value in it.
  std::function<bool(int& percent)> transparency;
  std::function<void()> selectionOptions;
  std::function<bool(aoMap& map, aoAttributeQuery& query)> attributeQuery;
  std::function<void(const std::vector<aoIdentifiedFeature>& features)> identify;
  // "Select a layer": true with the chosen index.
  std::function<bool(const std::vector<std::string>& names, int& index)> chooseLayer;
  // The property sheets; true when the user accepted.
  std::function<bool(aoLayer& layer)> layerProperties;
  std::function<bool(aoMap& map)> mapProperties;
  // "Select Data": true with the chosen paths.
  std::function<bool(std::vector<std::string>& paths)> browseData;
  std::function<void()> redrawNow;
};

aoMapWindows& aoGetMapWindows();
void aoSetMapWindows(aoMapWindows windows);

// Redraws the main graphics window at once (a redraw request when no display pass is installed).
void aoRedrawNow();

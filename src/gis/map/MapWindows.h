#pragma once
// What the GIS map asks of the windows above it: the layer list dialogs, the transparency dialog, the
// selection options, the attribute query, the identify window, the layer chooser, the property
// sheets, the data browser, the attribute table windows, Select By Location and the rubber band of
// the select tool; and the redraw at once of the display pass. The GUI installs them at
// start-up (tests install their own); an answer missing counts as cancelled.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gis/map/GisLayer.h"

class aoMap;
class aoTableWindow;
struct aoLayerRef;

enum class aoLayerListVariant { Delete, Select, Visible };

// The pages the layer property sheet shows: by the layer's kind.
enum class aoPropertyPages { None, General, All };

// A window pixel rectangle, as the rubber band leaves it.
struct aoPixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};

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
  // The property sheets; true when the user applied changes.
  std::function<bool(aoLayer& layer, aoPropertyPages pages)> layerProperties;
  std::function<bool(aoMap& map)> mapProperties;
  // "Select Data": true with the chosen paths.
  std::function<bool(std::vector<std::string>& paths)> browseData;
  // "Select Table to join to": true with the chosen file and the data set within it (empty for the
  // only one).
  std::function<bool(std::string& path, std::string& dataSet)> browseTable;
  // Opens and shows the modeless attribute table window of a feature layer, for the record (may be
  // null); the window it made.
  std::function<aoTableWindow*(std::shared_ptr<aoLayer> layer, aoLayerRef* owner)> openAttributeTable;
  // The attribute table window of a raster layer (opens nothing when the raster has no table).
  std::function<void(std::shared_ptr<aoLayer> layer)> rasterTable;
  // "Select By Location", modal.
  std::function<void(aoMap& map)> selectByLocation;
  // Tracks the rubber band from the press at x, y until the button is let go; false when what was
  // dragged is a click (at most 2 pixels each way).
  std::function<bool(int x, int y, aoPixelBox& box)> dragBox;
  std::function<void()> redrawNow;
};

aoMapWindows& aoGetMapWindows();
void aoSetMapWindows(aoMapWindows windows);

// Redraws the main graphics window at once (a redraw request when no display pass is installed).
void aoRedrawNow();

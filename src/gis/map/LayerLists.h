#pragma once
// The layer list dialogs' contents: one row per layer of the GIS map in map order with the variant's
// check state, and what each variant's OK does with the rows' checks.
#include <string>
#include <vector>

#include "gis/map/MapWindows.h"

struct aoLayerListRow {
  std::string name;
  bool checked = false;
};

struct aoLayerListContent {
  std::string caption;
  // Check boxes are switched on only when the map has a layer.
  bool checkBoxes = false;
  std::vector<aoLayerListRow> rows;
};

aoLayerListContent aoFillLayerList(aoLayerListVariant variant);
// OK of the variant with the rows' checks in row order.
void aoApplyLayerList(aoLayerListVariant variant, const std::vector<bool>& checks);

#pragma once
// The MODPATH layer data, the one MODPATH record that follows the 3D grid's layers: each layer's
// confining-bed flag and the array-control record of its porosity array. The grid edits carry it;
// the rest of the MODPATH data lives with the MODPATH module.
#include <memory>
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

struct mpLayerData {
  std::vector<int> confiningBed;    // 1: a confining bed below the layer
  std::vector<arrayrec> porosity;   // array code 51
};

// Null while there is no MODPATH data.
mpLayerData* mpGetLayerData();
// Replaces the record (null deletes it).
void mpSetLayerData(std::unique_ptr<mpLayerData> record);

// After a layer was inserted at the 1-based position layer: the layers from there on move up one
// place and the new layer starts with a copy of the settings of the layer it was inserted at.
void mpInsertLayer(int layer);

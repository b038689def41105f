#pragma once
// The particle-tracking simulation's data that follow the 3D grid's layers, as the grid edits carry
// them. The rest of the model lives with the MODPATH module.
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

struct mplayerrec {
  int layerType = 0;
  double porosity = 0.3;
  arrayrec porosityArray;  // the layer's porosity as an array, as the readers give it
};

struct mpgriddata {
  std::vector<mplayerrec> layers;
};

// The simulation's grid data; null while there is no MODPATH simulation.
mpgriddata* mpGetGridData();
mpgriddata& mpNewGridData();
void mpDeleteGridData();

// Layer k (from 1) gets a twin below it with a copy of its record.
void mpInsertGridLayer(int k);

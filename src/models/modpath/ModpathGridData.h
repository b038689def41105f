#pragma once
// The particle-tracking simulation's data that follow the 3D grid's layers, as the grid edits carry
// them. The rest of the model lives with the MODPATH module.
#include <vector>

struct mplayerrec {
  int layerType = 0;
  double porosity = 0.3;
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

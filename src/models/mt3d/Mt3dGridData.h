#pragma once
// The transport simulation's data that follow the 3D grid's layers, as the grid edits carry them:
// the species counts, the source/sink package and the per-layer records of the model and of its
// dispersion package. The rest of the model lives with the transport module.
#include <vector>

struct mtlayerrec {
  double thickness = 1.0;
  double porosity = 0.3;
};

struct mtgriddata {
  int numSpecies = 1, numMobileSpecies = 1;
  bool sourceSinkPackage = false;
  std::vector<mtlayerrec> layers;
  // Longitudinal dispersivity by layer.
  std::vector<double> dispersion;
};

// The simulation's grid data; null while there is no transport simulation.
mtgriddata* mtGetGridData();
mtgriddata& mtNewGridData();
void mtDeleteGridData();

// 0 without a simulation.
int mtGetNumSpecies();
int mtGetNumMobileSpecies();
// Layer k (from 1) gets a twin below it with copies of its records.
void mtInsertGridLayer(int k);

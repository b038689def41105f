#pragma once
// The transport simulation's data that follow the 3D grid's layers, as the grid edits carry them:
// the species counts, the source/sink package and the per-layer records of the model and of its
// dispersion package. The rest of the model lives with the transport module.
#include <vector>

#include "models/modflow/griddata/ArrayRecords.h"

// A layer of the basic-transport package: its LAYCON and its layer arrays. The list of them moves
// records as values (layers added, removed and shifted by the grid edits), so a copy owns copies of
// every value matrix.
struct mtlayerrec {
  int laycon = 0;
  arrayrec icbund;
  std::vector<arrayrec> startingConcentrations;  // one per species
  arrayrec thickness, htop, porosity;

  mtlayerrec() = default;
  mtlayerrec(const mtlayerrec& source);
  mtlayerrec& operator=(const mtlayerrec& source);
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

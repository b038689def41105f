#pragma once
// Sizing the simulation's cell arrays to the 3D grid: NZ layers of NX columns of NY rows, read from
// the grid each time. A rebuilt array holds only its fill value; an array of the right shape keeps
// its values.
#include "models/utchem/UtchemRecord.h"

// The 3D grid's cell counts: NX columns, NY rows, NZ layers; all 0 without a grid.
struct chgridcounts {
  int nx = 0, ny = 0, nz = 0;
  bool empty() const { return nx == 0 || ny == 0 || nz == 0; }
  int cells() const { return nx * ny * nz; }
};
chgridcounts chGetGridCounts();

// 0 when the grid has no cells along some axis, -1 unchanged, 1 rebuilt.
int chFitArrayToGrid(double fill, chcellarray& array);
// The five arrays of the species; the aqueous one is filled with 1 for water, all others with 0.
int chFitSpeciesCellArrays(chspeciesrec& species);
// Every species of the five lists; -1 only when no array changed, 0 without grid cells.
int chFitSpeciesArrays(chsimrec& sim);
int chFitReservoirArrays(chsimrec& sim);
int chFitRelPermArrays(chsimrec& sim);
int chFitCapPressArrays(chsimrec& sim);
// The reservoir arrays, then (with cells along every axis) capillary pressure and relative
// permeability, then every species.
bool chFitSimulationArrays(chsimrec& sim);
// True with the first value when no value differs from it by more than 1e-6; true and 0 when empty.
bool chUniformArrayValue(const chcellarray& array, double& value);

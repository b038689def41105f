/*
 * Keeps the cell arrays of a UTCHEM simulation in step with the 3D grid. Every fitting function
 * comes down to chFitArrayToGrid, which compares one array with the grid's present counts and
 * rebuilds it when they differ. combine merges the results of several arrays into one, and
 * chFitSimulationArrays goes through all the groups. A rebuild discards the old cell values, so
 * fitting after a grid change loses data entered before it.
 */
#include "models/utchem/UtchemArrays.h"

#include <cmath>

#include "geom/grid/GridRecord.h"

namespace {

// -1 when every result was -1, 0 when one was 0, else 1.
int combine(int sofar, int result) {
  // Callers start from -1, which is neutral: -1, 1, -1 gives 1, while a single 0 decides the whole
  // result.
  if (sofar == 0 || result == 0) return 0;
  return sofar == 1 || result == 1 ? 1 : -1;
}

}  // namespace

// Columns along j, rows along i, as the 3D grid counts them.
chgridcounts chGetGridCounts() {
  chgridcounts s;
  const gridrec& grid = ge3DGrid();
  // The first count goes to ny and the second to nx; swapping them would transpose the arrays.
  if (grid.exists()) grid.GetDimensions(&s.ny, &s.nx, &s.nz);
  return s;
}

int chFitArrayToGrid(double fill, chcellarray& array) {
  const chgridcounts s = chGetGridCounts();
  if (s.empty()) return 0;
  // The grid has at least one layer here, so an empty array already fails the first test and
  // array[0] is not touched. The first layer and column stand for the others, since assign makes
  // them all alike.
  const bool shaped = static_cast<int>(array.size()) == s.nz && static_cast<int>(array[0].size()) == s.nx &&
                      static_cast<int>(array[0][0].size()) == s.ny;
  if (shaped) return -1;
  array.assign(s.nz, std::vector<std::vector<double>>(s.nx, std::vector<double>(s.ny, fill)));
  return 1;
}

int chFitSpeciesCellArrays(chspeciesrec& species) {
  int result = chFitArrayToGrid(species.kind == CH_WATER ? 1.0 : 0.0, species.aqueous);
  for (chcellarray* a : {&species.COI, &species.Kd, &species.extra1, &species.extra2})
    result = combine(result, chFitArrayToGrid(0.0, *a));
  return result;
}

int chFitSpeciesArrays(chsimrec& sim) {
  // Without this test a simulation with no species would give -1 even when the grid has no cells.
  if (chGetGridCounts().empty()) return 0;
  int result = -1;
  for (auto* list : {&sim.standard, &sim.napl, &sim.waterTracers, &sim.otherTracers, &sim.otherSpecies})
    for (chspeciesrec& s : *list) result = combine(result, chFitSpeciesCellArrays(s));
  return result;
}

int chFitReservoirArrays(chsimrec& sim) {
  chreservoirrec& r = sim.reservoir;
  int result = -1;
  for (chcellarray* a : {&r.POR, &r.PERMX, &r.P}) result = combine(result, chFitArrayToGrid(0.0, *a));
  for (chcellarray* a : {&r.SWI, &r.SGI}) result = combine(result, chFitArrayToGrid(1.0, *a));
  // A rebuild is reported as -1 too, so this result tells only whether the grid has cells.
  return result == 0 ? 0 : -1;
}

int chFitRelPermArrays(chsimrec& sim) {
  int result = -1;
  for (chcellarray* a : sim.physical.relPerm.Arrays()) result = combine(result, chFitArrayToGrid(0.0, *a));
  return result;
}

int chFitCapPressArrays(chsimrec& sim) {
  chcappressrec& c = sim.physical.capPressure;
  const int result = combine(chFitArrayToGrid(0.0, c.CPC), chFitArrayToGrid(0.0, c.EPC));
  return result == 0 ? 0 : -1;
}

bool chFitSimulationArrays(chsimrec& sim) {
  chFitReservoirArrays(sim);
  if (!chGetGridCounts().empty()) {
    chFitCapPressArrays(sim);
    chFitRelPermArrays(sim);
  }
  chFitSpeciesArrays(sim);
  // The groups' results are not passed on; true is returned even when there was no grid to fit to.
  return true;
}

bool chUniformArrayValue(const chcellarray& array, double& value) {
  value = 0.0;
  bool first = true;
  for (const auto& layer : array)
    for (const auto& column : layer)
      for (double v : column) {
        // Values are compared with the first one and not with their neighbour, so slow drift is
        // caught: 1.0, 1.0000008, 1.0000016 fails at the third. On false, value still holds the
        // first number.
        if (first) {
          value = v;
          first = false;
        } else if (std::fabs(v - value) > 1e-6) {
          return false;
        }
      }
  return true;
}

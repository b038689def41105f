/*
 * Looks up a single display value for a grid cell and names the choices behind the display's
 * species index. The array code steers both routines: most codes read a field or a per-species
 * list of the cell's transport record, while the areal concentrations come from the stress-period
 * arrays. Package and flavour conditions stand in front of each read, so a false result means that
 * there is nothing to show for that cell.
 */
#include "models/mt3d/simulation/TransportArrayValues.h"

#include <cstddef>
#include <vector>

#include "geom/grid/DataSource.h"
#include "geom/grid/GridRecord.h"
#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportCellStore.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"
#include "models/mt3d/simulation/SourceSinkRecord.h"

namespace {

// The negative test comes first, since the cast would otherwise make the index a large unsigned
// number. On failure value is not written.
bool entry(const std::vector<double>& list, int index, double& value) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return false;
  value = list[static_cast<std::size_t>(index)];
  return true;
}

// A SEAM3D species past the mobile ones is an immobile population.
bool startingConcentration(const mtcellrec& cell, int species, double& value) {
  const int mobile = mtGetNumMobileSpecies();
  // The immobile populations have their own list counted from 0: with 3 mobile species, species 4
  // reads population 1. Other flavours use the species index directly.
  if (mtSimulation().flavour == kSeam3d && species >= mobile) return entry(cell.populations(), species - mobile, value);
  return entry(cell.sconc(), species, value);
}

// Recharge (34) or ET (35) concentration of the species in the source's stress period, for a top-layer
// cell while the source/sink package takes that kind of source.
bool arealConcentration(const gridcellrec& cell, const datasourcerec& source, double& value) {
  const mtsimulationrec& sim = mtSimulation();
  const bool recharge = source.arrayCode == 34;
  // Areal sources enter at the top, and k counts from 1.
  if (cell.k() != 1 || !sim.sourceSink || !sim.packages[mtpkg::ssm]) return false;
  if (!(recharge ? sim.sourceSink->useRecharge : sim.sourceSink->useEvapotranspiration)) return false;
  // Cell indices and the stress period count from 1 here and from 0 in the callee, which takes the
  // column (j) before the row (i). Stress period 1 becomes 0; a stress period of 0 becomes -1 and
  // is refused there.
  return mtGetCellConcentration(recharge ? kRechargeConcentration : kEtConcentration, source.stressPeriod - 1,
                                cell.j() - 1, cell.i() - 1, source.species, value);
}

// Returning true lets it stand last in a chain of conditions, so value is assigned only when all
// those before it hold.
bool scalar(double field, double& value) {
  value = field;
  return true;
}

}  // namespace

bool mtTransportArrayValue(int cellId, const datasourcerec& source, double& value) {
  const mtsimulationrec& sim = mtSimulation();
  const gridrec& g = ge3DGrid();
  // Cell ids count from 1, so an id equal to the number of cells is still valid. The range test
  // has to precede the index below.
  if (!sim.exists || !sim.basic || cellId < 1 || cellId > static_cast<int>(g.cells.size())) return false;
  const gridcellrec* grid = g.cells[static_cast<std::size_t>(cellId - 1)];
  const mtcellrec* cell = mtCellRecord(grid);
  if (!cell) return false;
  const bool reactions = sim.packages[mtpkg::rct];
  const bool rt3d = sim.flavour == kRt3d;
  const int sp = source.species;
  switch (source.arrayCode) {
    case 21:
      return grid->k() == 1 && scalar(cell->htop, value);
    case 22: return scalar(cell->icbund, value);
    case 23: return scalar(cell->prsity, value);
    case 24: return startingConcentration(*cell, sp, value);
    case 25: return sim.dispersion && sim.packages[mtpkg::dsp] && scalar(cell->al, value);
    case 26: return reactions && scalar(cell->rhob, value);
    case 27: return reactions && sim.flavour == kMt3dms && scalar(cell->prsity2, value);
    // Both codes read the same list; RT3D has no value for either.
    case 28:
    case 29: return reactions && !rt3d && entry(cell->srconc(), sp, value);
    case 30: return reactions && entry(cell->sp1(), sp, value);
    case 31: return reactions && entry(cell->sp2(), sp, value);
    case 32: return reactions && !rt3d && entry(cell->rc1(), sp, value);
    case 33: return reactions && !rt3d && entry(cell->rc2(), sp, value);
    case 34:
    // The species check comes first, so nothing is looked up in the stress periods while the list
    // is empty.
    case 35: return !mtSpecies().empty() && arealConcentration(*grid, source, value);
    case 36: return !mtReactionParameters().empty() && entry(cell->reactionParams(), sp, value);
    case 37: return sim.flavour == kSeam3d && sim.packages[mtpkg::bio] && entry(cell->acceptors(), sp, value);
    default: return false;
  }
}

std::vector<std::string> mtTransportPickerNames(int arrayCode) {
  std::vector<std::string> names;
  // Codes 36 and 37 index something other than species; any other code, known or not, falls
  // through to the species names.
  if (arrayCode == 36) {
    for (const EMtReactionParameter& p : mtReactionParameters())
      if (p.spatiallyVaried) names.push_back(p.name);
  } else if (arrayCode == 37) {
    // Without a species definition the list of names stays empty.
    if (const auto& d = mtSeam3DDefineSpecies())
      names = mtCrossSeam3DRows(mtGetSeam3DRows(*d, Seam3dRowSet::R), mtGetSeam3DSubstrateNames(*d, mtSpecies()));
  } else {
    for (const EMtSpecies& s : mtSpecies()) names.push_back(s.name);
  }
  return names;
}

/*
 * Creates the ART3D simulation for the current 3D grid. Both entry points check the grid first;
 * buildSimulation then deletes the old simulation and refills the shared record behind
 * artSimulation(), from a template or, given null, from defaults alone. Grid check and dialog must
 * stay ahead of that deletion, because nothing here can bring the old data back.
 */
#include "models/art3d/Art3dNewSimulation.h"

#include <utility>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "geom/grid/GridRecord.h"
#include "models/art3d/Art3dObservationCoverages.h"
#include "models/art3d/Art3dSimulation.h"
#include "models/art3d/Art3dTemplates.h"

namespace {

Art3dNewSimulationDialog newSimulationDialog;

bool gridSuitsArt3d() {
  const gridrec& grid = ge3DGrid();
  if (grid.gridType == kCellCentred) {
    utMessage(MSG_ERROR, "You must use a mesh-centered grid in order to run ART3D.");
    return false;
  }
  if (grid.countY % 2 != 0) {
    utMessage(MSG_ERROR, "The grid must have an even number of cells in the Y direction.");
    return false;
  }
  return true;
}

// The simulation replaced by the template's: species, yields, parameters and output control.
void buildSimulation(const Art3dTemplate* chosen) {
  setProjectModifiedFlags(PM_DATA, 1);
  artDeleteSimulation();
  artSimulationRecord& s = artSimulation();
  s.exists = true;
  // Species come before everything indexed by species: the yield rows, decay values and source
  // concentration below need their entries to exist.
  if (chosen)
    for (const std::string& name : chosen->species) artAppendSpecies(name);
  s.runOpts = std::make_unique<EArt3dRunOpts>();
  // Fresh run options name no coverage, so the first one with an ART3D measurement is preselected;
  // without one the text stays empty.
  if (s.runOpts->obsCoverage.empty()) s.runOpts->obsCoverage = artPickObservationCoverage();
  artFitYieldRows();
  s.parameters = artDefaultParameters();
  if (chosen) {
    // Daughter and parent are used directly as indexes, so both must be zero-based and below the
    // number of species in the template. Pairs not listed keep the yield 0 from artFitYieldRows.
    for (const Art3dYield& y : chosen->yields) s.species[y.daughter].yields[y.parent] = y.value;
    for (std::size_t i = 0; i < chosen->decay.size(); ++i) s.species[i].decay.value = chosen->decay[i];
    // The first species alone gets the template's source concentration; the others keep their
    // default.
    if (!s.species.empty()) s.species[0].sourceConc.value = chosen->sourceConc;
  }
  s.outputControl = std::make_unique<EArt3dOutputControl>();
}

}  // namespace

void artSetNewSimulationDialog(Art3dNewSimulationDialog dialog) { newSimulationDialog = std::move(dialog); }

bool artNewSimulation(bool showDialog) {
  if (!gridSuitsArt3d()) return false;
  if (!showDialog) {
    buildSimulation(nullptr);
    return true;
  }
  int index = ART_USER_DEFINED;
  if (!newSimulationDialog || !newSimulationDialog(index)) return false;
  buildSimulation(&artTemplate(index));
  return true;
}

bool artNewSimulationFromTemplate(int templateIndex) {
  if (!gridSuitsArt3d()) return false;
  buildSimulation(&artTemplate(templateIndex));
  return true;
}

void artDeleteSimulationCommand() { artDeleteSimulation(); }

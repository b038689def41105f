/*
 * Lists the menu commands that share one enabling rule and evaluates that rule from the mesh and
 * the simulation record.
 */
#include "models/femwater/FemwaterMenu.h"

#include "geom/mesh/record/MeshRecord.h"
#include "models/femwater/FemwaterRecord.h"
#include "models/femwater/FemwaterSimulation.h"

const std::vector<int>& fwMenuCommands() {
  static const std::vector<int> commands{
      FW_CMD_NEW_SIMULATION,     FW_CMD_DELETE_SIMULATION,   FW_CMD_READ_SOLUTION,
      FW_CMD_GEOMETRY_FILE,      FW_CMD_TITLES,              FW_CMD_RUN_OPTIONS,       FW_CMD_INITIAL_CONDITIONS,
      FW_CMD_ITERATION_PARAMETERS, FW_CMD_PARTICLE_TRACKING, FW_CMD_TIME_CONTROL,      FW_CMD_OUTPUT_CONTROL,
      FW_CMD_FLUID_PROPERTIES,   FW_CMD_MATERIAL_PROPERTIES, FW_CMD_BC_DISPLAY_OPTIONS, FW_CMD_VARIABLE_BC_OPTIONS,
      FW_CMD_ASSIGN_BC,          FW_CMD_DELETE_BC,
  };
  return commands;
}

bool fwIsMenuItemEnabled(int command) {
  const bool mesh = me3DMesh().nodes.numNodes > 0;
  // Decided before the test for a simulation, because this is the command that creates one.
  if (command == FW_CMD_NEW_SIMULATION) return mesh;
  if (!mesh || !fwSimulationExists()) return false;
  const femwaterrec& r = fwRecord();
  // Type 0 is a flow-only run, so transport-only and coupled runs both enable the item.
  if (command == FW_CMD_PARTICLE_TRACKING) return r.simulationType != 0;
  if (command == FW_CMD_TIME_CONTROL) return r.steadyTransient == 1;
  return true;
}

#pragma once
// What the MODFLOW simulation asks of modules that come later: the project tree's MODFLOW items,
// the model checker, the importer's unit files, the MODPATH data of a simulation, the options
// dialog after New Simulation and the transport model's concentration arrays of a new RCH or EVT. Each owner installs its part; a part not installed does nothing (the
// options dialog then counts as accepted).
#include <functional>

struct ModflowServices {
  std::function<void()> buildTreeItems;
  std::function<void(int model)> closeModelChecker;
  std::function<void()> closeUnitFiles;
  std::function<void()> initializeModpath;
  std::function<void()> deleteParticleSets;
  std::function<int(bool et)> itopDefault;
  std::function<bool(int kind)> openNewSimulationOptions;
  std::function<void(bool et)> prepareTransportConcArrays;
  std::function<void()> resetTsimOutput;
};

void mfSetServices(ModflowServices services);
// Installs the tree-items part alone, leaving the others as they are.
void mfSetTreeItemsBuilder(std::function<void()> build);
// Installs the MODPATH parts alone: the data of a new simulation, the ITOP defaults and the deletion
// of the simulation's particle sets.
void mfSetModpathServices(std::function<void()> initialize, std::function<int(bool et)> itopDefault,
                          std::function<void()> deleteParticleSets);
// Installs the model checker's closing alone.
void mfSetModelCheckerCloser(std::function<void(int model)> close);
// Installs the closing of the importer's unit files alone.
void mfSetUnitFilesCloser(std::function<void()> close);
// Installs the new simulation's options dialog alone.
void mfSetNewSimulationOptions(std::function<bool(int kind)> open);
// Installs the transport model's preparation of its recharge (et false) or ET concentration arrays.
void mfSetTransportConcArraysPreparer(std::function<void(bool et)> prepare);
// Installs what puts the T-PROGS output back to material sets alone.
void mfSetTsimOutputReset(std::function<void()> reset);

// Rebuilds the MODFLOW items of the project tree.
void ptBuildModflowItems();
// Closes the model checker window when it shows the model (1 MODFLOW, 3 MODPATH, 4 MT3D, ...), or
// whichever model it shows for 0.
void mcCloseModelChecker(int model);
// Closes every file still open in the importer's table of unit files and frees the table.
void mfiCloseUnitFiles();
// The MODPATH data of a new simulation.
void mpInitializeSimulation();
// Deletes the particle sets traced through the simulation, with their explorer folder.
void mpDeleteParticleSets();
// The transport model's recharge or ET concentration arrays of every stress period, made for a
// package just switched on; nothing unless its source/sink data exist.
void mtPrepareRechargeConcArrays();
void mtPrepareEtConcArrays();
// The options of a just-created simulation (kind 0); true on OK.
bool mfOpenNewSimulationOptions(int kind);
// TSIM can write HUF arrays only into a simulation: without one it makes material sets again.
void mfiResetTsimOutput();

// The MODPATH face code a new recharge (et false) or ET record takes; 1 until MODPATH says.
int mpItopDefault(bool et);

#pragma once
// What the MODFLOW simulation asks of modules that come later: the project tree's MODFLOW items,
// the display of the MODFLOW data, the model checker, the importer's unit files, the MODPATH data
// of a simulation and the options dialog after New Simulation. Each owner installs its part; a
// part not installed does nothing (the options dialog then counts as accepted).
#include <functional>

struct ModflowServices {
  std::function<void()> buildTreeItems;          // rebuild the MODFLOW items of the project tree
  std::function<void()> markDisplayDirty;        // every MODFLOW display attribute out of date
  std::function<void()> closeModelChecker;       // when it shows MODFLOW
  std::function<void()> closeUnitFiles;          // the importer's table of open unit files
  std::function<void()> initializeModpath;       // the MODPATH data of a new simulation
  std::function<bool()> openNewSimulationOptions;  // true on OK
};

void mfSetServices(ModflowServices services);
const ModflowServices& mfServices();

// The MODPATH face codes a new recharge or ET record takes.
inline constexpr int kRechargeItopDefault = 1, kEtItopDefault = 1;

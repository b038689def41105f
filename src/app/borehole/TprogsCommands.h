#pragma once
// The T-PROGS menu: New Simulation, Delete Simulation, the four set-up steps and Run TSIM, with the enable
// rules of the borehole menu state; the simulation is deleted with the project's data. The step
// dialogs come from the windows layer.
#include "geom/borehole/tprogs/TprogsWizard.h"

enum TprogsCommandId {
  CMD_TPROGS_DELETE_SIMULATION = 37669,
  CMD_TPROGS_NEW_SIMULATION = 37670,
  CMD_TPROGS_OPTIONS = 37672,
  CMD_TPROGS_RUN_TSIM = 37673,
  CMD_TPROGS_STRIKE_CHAINS = 37674,
  CMD_TPROGS_DIP_CHAINS = 37675,
  CMD_TPROGS_VERTICAL_CHAINS = 37676,
};

// The menu commands; each runs its step (or the wizard from it) and drops the step value.
void tpOptions();
void tpVerticalMarkovChains();
void tpStrikeMarkovChains();
void tpDipMarkovChains();
void tpRunTSIM();

void bhInstallTprogsCommands(tpStepDialogs dialogs);

/*
 * Connects the T-PROGS menu commands to their handlers and enable rules, and ties the simulation's
 * deletion to that of the project data. A single table pairs each command with its handler and its
 * flag in the borehole menu state, so a new command needs one new row.
 */
#include "app/borehole/TprogsCommands.h"

#include "app/borehole/BoreholeMenuState.h"
#include "app/borehole/TsimRun.h"
#include "core/commands/CommandRouter.h"
#include "core/commands/UpdateRules.h"
#include "core/project/DeleteAllData.h"
#include "core/project/ProjectState.h"
#include "geom/borehole/tprogs/TprogsRecord.h"
#include "models/modflow/solids/TsimHufUnits.h"

void tpOptions() { tpDoOptions(); }
void tpVerticalMarkovChains() { tpDoVerticalChains(); }
void tpStrikeMarkovChains() { tpDoStrikeChains(); }
void tpDipMarkovChains() { tpDoDipChains(); }
void tpRunTSIM() { tpRunTsim(); }

void bhInstallTprogsCommands(tpStepDialogs dialogs) {
  // A caller's own callback is kept; the default has to be filled in before the dialogs are moved
  // away.
  if (!dialogs.markModified) dialogs.markModified = [] { setProjectModifiedFlags(PM_DATA, 1); };
  tpSetStepDialogs(std::move(dialogs));
  tpInstallTsimHufOutput();
  struct Command {
    int id;
    void (*handler)();
    bool BoreholeMenuState::*enabled;
  };
  static constexpr Command kCommands[] = {
      {CMD_TPROGS_NEW_SIMULATION, tpNewSimulation, &BoreholeMenuState::tprogsNewSimulation},
      {CMD_TPROGS_DELETE_SIMULATION, tpDeleteSimulation, &BoreholeMenuState::tprogsDeleteSimulation},
      {CMD_TPROGS_OPTIONS, tpOptions, &BoreholeMenuState::tprogsOptions},
      {CMD_TPROGS_VERTICAL_CHAINS, tpVerticalMarkovChains, &BoreholeMenuState::tprogsVertical},
      {CMD_TPROGS_STRIKE_CHAINS, tpStrikeMarkovChains, &BoreholeMenuState::tprogsStrike},
      {CMD_TPROGS_DIP_CHAINS, tpDipMarkovChains, &BoreholeMenuState::tprogsDip},
      {CMD_TPROGS_RUN_TSIM, tpRunTSIM, &BoreholeMenuState::tprogsRunTsim},
  };
  for (const Command& c : kCommands) {
    cmSetCommandHandler(c.id, c.handler);
    // The rule holds only a member pointer and rebuilds the menu state whenever it is asked, so it
    // cannot go stale.
    cmSetEnableRule(c.id, [enabled = c.enabled] { return bhGetBoreholeMenuState().*enabled; });
  }
  // The static makes the deletion register once, even if this function runs again.
  static const bool registered = [] {
    daRegisterDeletion(DeletionStep::MaterialsAndTprogs, [](int) { tpDeleteSimulation(); });
    return true;
  }();
  (void)registered;
}

/*
 * Tells which condition types suit the chosen ADH solver and, once the options are accepted,
 * removes unsuitable conditions if the user agrees.
 */
#include "models/adh/AdhAnalysisOptions.h"

#include <algorithm>

#include "base/Messages.h"
#include "core/project/ProjectState.h"
#include "models/adh/AdhSimulation.h"
#include "wingui/redraw/RedrawRequests.h"

bool adIsTypeUsable(int type, bool groundwater) {
  if (!groundwater) return type >= 0 && type <= 11;
  return type == 2 || type == 8 || type == 9 || (type >= 12 && type <= 15);
}

// The simulation already holds the new solver here; the parameter is the only record of the old
// one.
void adAnalysisOptionsAccepted(bool groundwaterBefore) {
  adhsimrec& sim = adSimulation();
  const bool groundwater = sim.groundwater;
  const auto unusable = [groundwater](const adhbcrec& bc) { return !adIsTypeUsable(bc.type, groundwater); };
  // The question comes up only if the solver really changed and at least one condition fails the
  // test. Going to groundwater, type 2 stays and type 0 triggers it.
  if (groundwater != groundwaterBefore && std::any_of(sim.bcs.begin(), sim.bcs.end(), unusable)) {
    bool ok = false;
    utMessageOkCancel(MSG_WARNING,
                      "You currently have boundary conditions defined which are not compatible with the solver "
                      "you have selected. Select OK to continue and delete all noncompatible boundary conditions.",
                      &ok);
    if (ok) {
      sim.bcs.erase(std::remove_if(sim.bcs.begin(), sim.bcs.end(), unusable), sim.bcs.end());
      // The symbols of the removed conditions go with the next drawing.
      adSetDisplayDirty(true);
      drRequestRedraw(0);
    }
  }
  setProjectModifiedFlags(PM_DATA, 1);
}

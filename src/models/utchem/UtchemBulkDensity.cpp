/*
 * Edits a local copy of DENBLK in the GUI thread and stores it in the simulation only after
 * confirmation, so a cancelled question leaves the record as it was.
 */
#include "models/utchem/UtchemBulkDensity.h"

#include "models/utchem/UtchemSimulation.h"
#include "wingui/dialogs/UserQuestions.h"
#include "wingui/os/GuiThreadCall.h"

namespace {

constexpr double kFloatLimit = 3.4028234663852886e38;

}  // namespace

bool chBulkDensityCommand() {
  chsimrec* sim = chGetSimulation();
  if (!sim) return false;
  double density = sim->biology.DENBLK;
  const bool confirmed = ouCallInGuiThread([&density] {
    return utAskReal(density, -1, -kFloatLimit, kFloatLimit, "Bulk Density:", "Bulk Density", 0, 4) ? 1 : 0;
  }) != 0;
  if (!confirmed) return false;
  sim->biology.DENBLK = density;
  return true;
}

#include "io/project/MapLinkSaveQuestion.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Messages.h"
#include "map/display/features/ProjectFlowModels.h"
#include "models/modflow/maptomf/MapToModflow.h"
#include "models/modflow/simulation/Simulation.h"

bool daiOfferMapToModflowBeforeSave() {
  if (!mfSimulation() || !mfSimulation()->mapLinkPending) return true;
  const std::vector<std::string> models = feProjectFlowModelNames();
  if (std::find(models.begin(), models.end(), "MODFLOW") == models.end()) return true;
  const int answer = utMessageYesNoCancel(
      MSG_QUESTION, std::string("Computed fluxes won't be available on arcs and points in the Map module unless ") +
                        "you use the Map -> MODFLOW command before saving.  Do you want KVX to Map -> MODFLOW now?");
  if (answer == -1) return false;
  if (answer == 1) mfMapToModflow(true, {});
  return true;
}

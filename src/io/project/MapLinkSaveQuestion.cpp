/*
 * Decides whether a save may go on while the map link is pending, offering to run the mapping
 * first.
 */
#include "io/project/MapLinkSaveQuestion.h"

#include <string>

#include "base/Messages.h"
#include "map/conmod/CovAtts.h"
#include "map/conmod/CovAttsRegistry.h"
#include "map/features/CoverageList.h"
#include "map/features/FeatureRecords.h"
#include "models/modflow/maptomf/MapToModflow.h"
#include "models/modflow/simulation/Simulation.h"

namespace {

// Fluxes are shown on the arcs and points of a MODFLOW model's coverages; a model without one has none.
bool modflowModelHasCoverage() {
  // One MODFLOW coverage is enough; coverages without attributes are passed over.
  for (const coveragerec* c = feCoverageList.head; c; c = c->next)
    if (const ECovAtts* atts = fcGetCoverageAtts(c); atts && atts->GetConModName() == "MODFLOW") return true;
  return false;
}

}  // namespace

bool daiOfferMapToModflowBeforeSave() {
  // The null test must come before mapLinkPending is read. The coverages are walked only when a
  // link is pending, and if any condition fails the save goes on unasked.
  if (!mfSimulation() || !mfSimulation()->mapLinkPending || !modflowModelHasCoverage()) return true;
  const int answer = utMessageYesNoCancel(
      MSG_QUESTION, std::string("Computed fluxes won't be available on arcs and points in the Map module unless ") +
                        "you use the Map -> MODFLOW command before saving.  Do you want KVX to Map -> MODFLOW now?");
  // Only -1 stops the save. Yes maps first, and No saves with the link still pending.
  if (answer == -1) return false;
  if (answer == 1) mfMapToModflow(true, {});
  return true;
}

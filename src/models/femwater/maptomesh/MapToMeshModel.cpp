/*
 * Chooses the mapping by which simulation exists, testing SEEP2D first, then WASH123D, with
 * FEMWATER as the fallback.
 */
#include "models/femwater/maptomesh/MapToMeshModel.h"

#include "base/Messages.h"
#include "map/conmod/MixedEndArcs.h"
#include "models/femwater/maptomesh/MapToFemwater.h"
#include "models/femwater/maptomesh/MapToSeep2d.h"
#include "models/seep2d/Seep2dSimulation.h"
#include "models/wash123d/WashSimulation.h"
#include "models/wash123d/maptowash/WashMapConceptualModel.h"

bool fmMapToMeshModel(const std::vector<ETreeItem*>& items) {
  // Returns directly, so the mixed-end arc warning and the clearing below belong to the other two
  // models.
  if (spSimulationExists()) return fmMapToSEEP2D(items);
  const bool mapped = wsSimulationExists() ? wsMapToWASH123D() : fmRunMapToFEMWATER(items);
  if (fmCountMixedEndArcPaths() > 0) utMessage(MSG_WARNING, fmArcEndWarningText());
  // Cleared even when the mapping failed, so that its arcs don't appear in the next command's
  // warning.
  fmClearMixedEndArcs();
  return mapped;
}

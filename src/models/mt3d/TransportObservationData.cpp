/*
 * Remembers the super file's name for the program run, and answers questions about species names
 * and the observation package from the live simulation state.
 */
#include "models/mt3d/TransportObservationData.h"

#include "base/io/FileNames.h"
#include "models/mt3d/TransportSimulation.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

std::string superFileName;

}  // namespace

void mtSetSuperFileName(const std::string& name) {
  superFileName = name;
  if (superFileName.empty()) return;
  ioRemoveExtension(superFileName);
  // Indexed by flavour, so the order must match kMt3dms, kRt3d, kSeam3d. The extension is chosen
  // at this call; a later change of flavour leaves the remembered name as it is.
  static const char* const extensions[] = {".mts", ".rts", ".viz"};
  const int flavour = mtSimulation().flavour;
  superFileName += extensions[flavour >= kMt3dms && flavour <= kSeam3d ? flavour : kMt3dms];
}

std::string mtGetSuperFileName() { return superFileName; }

void mtGetSpeciesNames(std::vector<std::string>& names) {
  names.clear();
  for (const EMtSpecies& s : mtSpecies()) names.push_back(s.name);
}

bool mtHasTransportObservations() { return mtSimulation().exists && mtSimulation().packages[mtpkg::tob]; }

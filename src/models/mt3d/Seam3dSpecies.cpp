/*
 * Holds the simulation's single species definition and expands it into a species list and a count
 * of immobile components. The definition is created on demand from the biodegradation switch and
 * stays until it is deleted. The expansion writes the groups in a fixed order, which code that
 * finds species by position depends on.
 */
#include "models/mt3d/Seam3dSpecies.h"

#include <string>

#include "models/mt3d/TransportSimulation.h"

namespace {

void append(std::vector<EMtSpecies>& species, const std::string& name) {
  EMtSpecies made;
  made.name = name;
  made.mobile = 1;
  species.push_back(made);
}

void appendNumbered(std::vector<EMtSpecies>& species, const std::string& word, int count, const char* separator) {
  for (int i = 1; i <= count; ++i) append(species, word + separator + std::to_string(i));
}

}  // namespace

std::optional<EMtSeam3DDefineSpecies>& mtSeam3DDefineSpecies() {
  // Every caller gets a reference to this one object, so a reset is seen by all of them.
  static std::optional<EMtSeam3DDefineSpecies> definition;
  return definition;
}

bool mtInitializeSeam3DDefineSpecies(std::optional<EMtSeam3DDefineSpecies>& slot) {
  if (slot) return true;
  EMtSeam3DDefineSpecies definition;
  // The switch is read only when the slot is empty; changing it later does not alter an existing
  // definition.
  const bool biodegradation = mtSimulation().packages[mtpkg::bio];
  definition.numSubstrates = biodegradation ? 1 : 0;
  definition.aerobicDegradation = biodegradation ? 1 : 0;
  slot = definition;
  return true;
}

void mtDeleteSeam3DDefineSpecies() { mtSeam3DDefineSpecies().reset(); }

bool mtSetSeam3DDefaultSpecies(const EMtSeam3DDefineSpecies& d, std::vector<EMtSpecies>& species) {
  // The list is rebuilt from nothing, so edited names and values in it are lost.
  species.clear();
  appendNumbered(species, "Tracer", d.numTracers, "_");
  appendNumbered(species, "Substrate", d.numSubstrates, "_");
  if (d.aerobicDegradation || d.no3Reduction) append(species, "O2");
  if (d.no3Reduction) append(species, "NO3");
  if (d.so4Reduction) append(species, "SO4");
  appendNumbered(species, "Nutrient", d.numNutrients, "_");
  // A tracked product is listed only while the process that makes it is also on.
  if (d.no3Reduction && d.trackNOX) append(species, "NOX");
  if (d.mnIVReduction && d.trackMnII) append(species, "Mn (II)");
  if (d.feIIIReduction && d.trackFeII) append(species, "Fe (II)");
  if (d.so4Reduction && d.trackH2S) append(species, "H2S");
  if (d.methanogenesis) append(species, "CH4");
  appendNumbered(species, "Daughter", d.numDaughters, "_");
  appendNumbered(species, "Recalcitrant", d.numRecalcitrant, "");
  if (d.includePCE)
    for (const char* name : {"PCE", "TCE", "DCE", "VC", "Ethene", "Chloride"}) append(species, name);
  return true;
}

int mtCountSeam3DColumns(const EMtSeam3DDefineSpecies& d) {
  // Manganese and iron count twice, for the population and its mineral: aerobic degradation with
  // Mn(IV) reduction gives 1 + 2 = 3.
  return (d.aerobicDegradation ? 1 : 0) + (d.no3Reduction ? 1 : 0) + (d.mnIVReduction ? 2 : 0) +
         (d.feIIIReduction ? 2 : 0) + (d.so4Reduction ? 1 : 0) + (d.methanogenesis ? 1 : 0);
}

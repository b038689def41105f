#include "models/mt3d/Seam3dSpecies.h"

#include <string>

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

bool mtInitializeSeam3DDefineSpecies(std::optional<EMtSeam3DSpeciesDef>& slot) {
  if (slot) return true;
  EMtSeam3DSpeciesDef definition;
  definition.hydrocarbonSubstrates = 0;
  definition.aerobicDegradation = 0;
  slot = definition;
  return true;
}

void mtBuildSeam3DSpeciesList(const EMtSeam3DSpeciesDef& d, std::vector<EMtSpecies>& species) {
  species.clear();
  appendNumbered(species, "Tracer", d.nondegradableTracers, "_");
  appendNumbered(species, "Substrate", d.hydrocarbonSubstrates, "_");
  if (d.aerobicDegradation || d.no3Reduction) append(species, "O2");
  if (d.no3Reduction) append(species, "NO3");
  if (d.so4Reduction) append(species, "SO4");
  appendNumbered(species, "Nutrient", d.inorganicNutrients, "_");
  if (d.no3Reduction && d.trackNox) append(species, "NOX");
  if (d.mnivReduction && d.trackMnii) append(species, "Mn (II)");
  if (d.feiiiReduction && d.trackFeii) append(species, "Fe (II)");
  if (d.so4Reduction && d.trackH2s) append(species, "H2S");
  if (d.methanogenesis) append(species, "CH4");
  appendNumbered(species, "Daughter", d.daughterProducts, "_");
  appendNumbered(species, "Recalcitrant", d.recalcitrantCompounds, "");
  if (d.includePce)
    for (const char* name : {"PCE", "TCE", "DCE", "VC", "Ethene", "Chloride"}) append(species, name);
}

int mtCountSeam3DColumns(const EMtSeam3DSpeciesDef& d) {
  return (d.aerobicDegradation ? 1 : 0) + (d.no3Reduction ? 1 : 0) + (d.mnivReduction ? 2 : 0) +
         (d.feiiiReduction ? 2 : 0) + (d.so4Reduction ? 1 : 0) + (d.methanogenesis ? 1 : 0);
}

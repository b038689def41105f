/*
 * Decides whether a feature has transport source data by picking one group of columns, mass rates
 * or concentrations, and scanning it species by species until a value or a series turns up.
 */
#include "models/modflow/maptomf/TransportSourceValues.h"

#include "map/conmod/ColumnScheme.h"
#include "map/conmod/CovAtts.h"

namespace {

bool anySpeciesValue(int kind, int id, const std::vector<std::string>& species, const std::string& suffix,
                     const ECovAtts& atts) {
  for (const std::string& name : species) {
    double value = 0.0;
    int series = -1;
    atts.GetDoubleValue(kind, id, attJoin(name, suffix), value);
    atts.GetIntValue(kind, id, attJoin(name, suffix + " TS"), series);
    // A value of 0 with series 3 still counts; 0 with series -1 does not.
    if (value != 0.0 || series != -1) return true;
  }
  return false;
}

}  // namespace

bool mfiHasTransportSourceValues(int kind, int featureId, const std::string& sourceType,
                                 const std::vector<std::string>& species, const ECovAtts& atts) {
  if (species.empty()) return false;
  const bool hasConcentration = atts.HasColumn(kind, attJoin(species.front(), "conc."));
  const bool hasMassRate = atts.HasColumn(kind, attJoin(species.front(), "mass rate"));
  if (sourceType == "mass loading" && hasMassRate) return anySpeciesValue(kind, featureId, species, "mass rate", atts);
  // A mass loading feature whose table lacks mass-rate columns ends up here as well.
  if (hasConcentration) return anySpeciesValue(kind, featureId, species, "conc.", atts);
  return false;
}

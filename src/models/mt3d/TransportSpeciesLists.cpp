#include "models/mt3d/TransportSpeciesLists.h"

#include <algorithm>

#include "base/Messages.h"

namespace {

bool speciesWarningDue = true;
bool parameterWarningDue = true;

// Walks `end` entries of the list as often as the last walk met the candidate; each equal name
// turns the candidate into the name with the walk's number appended. `once` walks a single time.
template <class Entry>
std::string suffixWalks(const std::vector<Entry>& list, const std::string& name, std::size_t end, bool once,
                        bool& warningDue, const char* warning) {
  std::string candidate = name;
  for (int walk = 1;; ++walk) {
    bool met = false;
    for (std::size_t i = 0; i < end; ++i) {
      if (list[i].name != candidate) continue;
      met = true;
      candidate = name + "_" + std::to_string(walk);
      if (warningDue) {
        warningDue = false;
        utMessage(MSG_WARNING, warning);
      }
    }
    if (once || !met) return candidate;
  }
}

}  // namespace

std::string mtMakeSpeciesNameUnique(const std::vector<EMtSpecies>& species, const std::string& name, int index) {
  const bool inList = index >= 1 && static_cast<std::size_t>(index) <= species.size();
  return suffixWalks(species, name, inList ? static_cast<std::size_t>(index - 1) : species.size(), inList,
                     speciesWarningDue, "Duplicate species name exists: An index will be added to the species name");
}

bool mtMakeReactionParameterNameUnique(const std::vector<EMtReactionParameter>& parameters, const std::string& name,
                                       int index, std::string& unique) {
  const auto first = std::find_if(parameters.begin(), parameters.end(),
                                  [&](const EMtReactionParameter& p) { return p.name == name; });
  if (first != parameters.end() && first - parameters.begin() == index - 1) {
    unique = name;
    return true;
  }
  unique = suffixWalks(parameters, name, parameters.size(), false, parameterWarningDue,
                       "Duplicate parameters name exists: An index will be added to the parameters name");
  return false;
}

void mtSortSpeciesMobileFirst(std::vector<EMtSpecies>& species) {
  std::stable_partition(species.begin(), species.end(), [](const EMtSpecies& s) { return s.mobile != 0; });
}

void mtSortReactionParametersVariableFirst(std::vector<EMtReactionParameter>& parameters) {
  std::stable_partition(parameters.begin(), parameters.end(),
                        [](const EMtReactionParameter& p) { return p.spatiallyVariable != 0; });
}

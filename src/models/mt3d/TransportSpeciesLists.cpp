/*
 * Keeps the species and reaction-parameter lists and derives from them counts, dialog name lists,
 * unique names and the default RT3D species. The two lists are function-local statics handed out
 * by reference, so a caller's edit shows in the next count or name list. The sorting and
 * default-species functions, like the basic name checks, work on a list passed in and so also
 * serve a separate copy. Both kinds of name check share suffixPasses.
 */
#include "models/mt3d/TransportSpeciesLists.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "base/Messages.h"
#include "models/mt3d/Seam3dRows.h"
#include "models/mt3d/Seam3dSpecies.h"
#include "models/mt3d/TransportSimulation.h"

namespace {

// Each warning appears at most once per program run; suffixPasses clears the flag through its
// reference argument.
bool speciesWarningDue = true;
bool parameterWarningDue = true;

// Passes over the first `end` entries until one meets no equal name; each equal name met turns the
// candidate into the name with the pass number appended. True when some entry was equal.
template <class Entry>
std::string suffixPasses(const std::vector<Entry>& list, const std::string& name, std::size_t end, bool& warningDue,
                         const char* warning) {
  // For "TCE" against {"TCE", "TCE_1"}, pass 1 makes the candidate "TCE_1" and meets it again in
  // the second entry, pass 2 makes it "TCE_2", and pass 3 meets nothing and returns that.
  std::string candidate = name;
  for (int pass = 1;; ++pass) {
    bool met = false;
    for (std::size_t i = 0; i < end; ++i) {
      if (list[i].name != candidate) continue;
      met = true;
      if (warningDue) {
        warningDue = false;
        utMessage(MSG_WARNING, warning);
      }
      // Built from the original name and not from the candidate, so suffixes do not pile up as in
      // "TCE_1_2".
      candidate = name + "_" + std::to_string(pass);
    }
    // The candidate can change in mid-pass, after earlier entries were compared with its former
    // value, so only a full pass without a match proves it free. The loop ends because the list is
    // finite and the number keeps rising.
    if (!met) return candidate;
  }
}

void appendSpecies(std::vector<EMtSpecies>& species, std::initializer_list<const char*> names, bool mobile = true) {
  for (const char* name : names) {
    EMtSpecies s;
    s.name = name;
    s.mobile = mobile ? 1 : 0;
    species.push_back(s);
  }
}

}  // namespace

std::vector<EMtSpecies>& mtSpecies() {
  static std::vector<EMtSpecies> species;
  return species;
}

std::vector<EMtReactionParameter>& mtReactionParameters() {
  static std::vector<EMtReactionParameter> parameters;
  return parameters;
}

int mtGetNumSpecies() { return static_cast<int>(mtSpecies().size()); }

int mtGetNumMobileSpecies() {
  return static_cast<int>(
      std::count_if(mtSpecies().begin(), mtSpecies().end(), [](const EMtSpecies& s) { return s.mobile != 0; }));
}

int mtGetSpeciesNameList(int dialogId, bool allSpecies, std::vector<std::string>& names) {
  names.clear();
  const std::optional<EMtSeam3DDefineSpecies>& definition = mtSeam3DDefineSpecies();
  // Testing the definition here is what makes the dereference below valid.
  const bool immobiles = dialogId == kGridLayersDialog && mtSimulation().flavour == kSeam3d && definition;
  for (const EMtSpecies& s : mtSpecies()) {
    // The full list marks mobile species for the source/sink mixing dialog only; the short list
    // leaves immobile species out and adds no mark.
    if (allSpecies)
      names.push_back(dialogId == kSourceSinkMixingDialog && s.mobile ? s.name + " (mobile)" : s.name);
    else if (s.mobile)
      names.push_back(s.name);
  }
  // These rows are added even when allSpecies is false, so the returned count can exceed the
  // number of species.
  if (immobiles) {
    for (const std::string& label : mtGetSeam3DRows(*definition, Seam3dRowSet::S))
      names.push_back(label + " (immobile)");
    if (mtSimulation().packages[mtpkg::rdp])
      names.insert(names.end(), {"PCE/TCE Reducers (immobile)", "DCE/VC Reducers (immobile)"});
  }
  return static_cast<int>(names.size());
}

bool mtMakeUniqueSpeciesName(std::string& name, int position, const std::vector<EMtSpecies>& species) {
  // Position is 1-based. A listed entry is compared only with those before it, so it does not meet
  // itself: position 3 checks the first two. Position 0, or one past the end, checks the whole
  // list, as suits a name not yet in it.
  const bool inList = position >= 1 && static_cast<std::size_t>(position) <= species.size();
  name = suffixPasses(species, name, inList ? static_cast<std::size_t>(position - 1) : species.size(),
                      speciesWarningDue, "Duplicate species name exists: An index will be added to the species name");
  // Tells whether the position lies in the list, not whether the name was changed.
  return inList;
}

bool mtMakeReactionParameterNameUnique(const std::vector<EMtReactionParameter>& parameters, const std::string& name,
                                       int index, std::string& unique) {
  const auto first = std::find_if(parameters.begin(), parameters.end(),
                                  [&](const EMtReactionParameter& p) { return p.name == name; });
  // The first holder of a name keeps it. With names {A, B, A}, index 1 keeps "A", while index 3
  // finds the first "A" elsewhere and gets "A_1".
  if (first != parameters.end() && first - parameters.begin() == index - 1) {
    unique = name;
    return true;
  }
  unique = suffixPasses(parameters, name, parameters.size(), parameterWarningDue,
                        "Duplicate parameters name exists: An index will be added to the parameters name");
  // False also covers a name that was free and comes back unchanged.
  return false;
}

bool mtMakeUniqueParameterName(std::string& name, int position) {
  std::string unique;
  const bool kept = mtMakeReactionParameterNameUnique(mtReactionParameters(), name, position, unique);
  name = unique;
  return kept;
}

// Appends without clearing, so entries the caller already put in names stay in front; the return
// value counts the parameters alone.
int mtGetParameterNameList(int /*dialogId*/, std::vector<std::string>& names) {
  const int model = mtSimulation().reactionModel;
  const bool marked = model == 0 || model == 10 || model == 11;
  for (const EMtReactionParameter& p : mtReactionParameters())
    names.push_back(marked && p.spatiallyVaried ? p.name + " (variable)" : p.name);
  return static_cast<int>(mtReactionParameters().size());
}

void mtSortSpeciesMobileFirst(std::vector<EMtSpecies>& species) {
  // Stability keeps each group's own order: mobile A, immobile X, mobile B becomes A, B, X. Values
  // kept elsewhere by species position are not moved along.
  std::stable_partition(species.begin(), species.end(), [](const EMtSpecies& s) { return s.mobile != 0; });
}

void mtiOrderParameters(std::vector<EMtReactionParameter>& parameters) {
  // Afterwards the varied parameters fill the first indices, in their former relative order.
  std::stable_partition(parameters.begin(), parameters.end(),
                        [](const EMtReactionParameter& p) { return p.spatiallyVaried != 0; });
}

void mtSetRT3DDefaultSpecies(std::vector<EMtSpecies>& species, int reactionModel) {
  species.clear();
  switch (reactionModel) {
    case 1: appendSpecies(species, {"BTEX", "Oxygen"}); break;
    case 2:
    case 3: appendSpecies(species, {"BTEX", "Oxygen", "Nitrate", "Iron(Fe2+)", "Sulfate", "Methane"}); break;
    case 4:
      // The mobile flag holds for a whole call, so a mixed set takes two. Adding the immobile
      // species last gives the same order as mtSortSpeciesMobileFirst.
      appendSpecies(species, {"Aqueous conc"});
      appendSpecies(species, {"Solid conc"}, false);
      break;
    case 5:
      appendSpecies(species, {"Electron Donor", "Electron Acceptor", "Aqueous-phase bacteria"});
      appendSpecies(species, {"Soil-phase bacteria"}, false);
      break;
    case 6: appendSpecies(species, {"PCE", "TCE", "DCE", "VC"}); break;
    case 7: appendSpecies(species, {"PCE", "TCE", "DCE", "VC", "ETH", "Cl"}); break;
    case 8:
      appendSpecies(species, {"BTEX", "Oxygen", "Nitrate", "Iron(Fe2+)", "Sulfate", "Methane", "PCE", "TCE", "DCE",
                              "VC", "Ethene"});
      break;
    case 9:
      appendSpecies(species, {"Aqueous conc"});
      appendSpecies(species, {"NAPL-phase conc"}, false);
      break;
    // A model without a preset, such as 0 or 10, leaves the list empty, because it was cleared
    // before the switch.
    default: break;
  }
}

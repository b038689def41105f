// The transport cards of older map files: they only gather the read's transport settings, which the
// coverage cards after them copy into the conceptual models.
#include <algorithm>

#include "base/io/TokenReader.h"
#include "io/datafiles/map/MapCardTokens.h"
#include "io/datafiles/map/MapReadState.h"
#include "models/mt3d/Mt3dGridData.h"
#include "models/mt3d/Rt3dReactions.h"
#include "models/mt3d/TransportSpeciesLists.h"

namespace {

// Compared by exact name after each species card is stored; list entries that carry it are dropped
// there.
constexpr const char* kPlaceholderSpecies = "speciesleak";

// True where the species come from the cards rather than from a predefined reaction. Model 1 with
// reaction type 3 gives false, so a count card then leaves the list's entries alone.
bool userSpeciesModel(const maptransportrec& t) {
  return t.tranModel == 0 || (t.tranModel == 1 && (t.reactionType == 0 || t.reactionType == 10));
}

void reactionType(maptransportrec& t, std::string& line) {
  int type = t.reactionType;
  if (!ioReadInt(line, type)) return;
  // A card that repeats the current type takes lists already filled as given, so the defaults
  // below do not replace them.
  if (type == t.reactionType) {
    t.speciesDefined = t.speciesDefined || !t.species.empty();
    t.parametersDefined = t.parametersDefined || !t.rt3dReactionParams.empty();
  } else {
    t.reactionType = type;
  }
  // A predefined reaction lays out its own species and parameters unless the cards gave them already.
  if (type == 0 || type == 10) return;
  if (!t.parametersDefined) mtSetRT3DDefaultParameters(t.rt3dReactionParams, type);
  if (!t.speciesDefined) mtSetRT3DDefaultSpecies(t.species, type);
}

void speciesCounts(maptransportrec& t, std::string& line) {
  ioReadInt(line, t.speciesCount) && ioReadInt(line, t.mobileSpeciesCount);
  // A list that already fits both counts is kept with its names; rebuilding it would blank them.
  if (!t.species.empty() && static_cast<int>(t.species.size()) == t.speciesCount &&
      mtGetNumMobileSpecies() == t.mobileSpeciesCount) {
    t.speciesDefined = true;
    return;
  }
  if (t.speciesDefined || !userSpeciesModel(t)) return;
  // Blank entries for the species cards to fill by index, mobile ones first: counts 5 and 3 make
  // slots 0 to 2 mobile, 3 and 4 not. The clamp comes before the cast because a negative count
  // would turn into a huge size.
  t.species.assign(static_cast<std::size_t>(std::max(t.speciesCount, 0)), EMtSpecies{});
  for (std::size_t i = 0; i < t.species.size(); ++i) t.species[i].mobile = static_cast<int>(i) < t.mobileSpeciesCount;
}

void species(maptransportrec& t, std::string& line) {
  std::string name;
  int index = 0, flag = 0;
  if (!ioReadToken(line, name)) return;
  ioReadInt(line, index) && ioReadInt(line, flag);
  std::string unique = name;
  mtMakeUniqueSpeciesName(unique, index, t.species);
  // The card's index counts from 1. One outside the list appends: index 7 with four entries
  // becomes 5, the new last entry.
  if (index < 1 || static_cast<std::size_t>(index) > t.species.size()) {
    t.species.emplace_back();
    index = static_cast<int>(t.species.size());
  }
  EMtSpecies& target = t.species[static_cast<std::size_t>(index - 1)];
  target.name = unique;
  // Only model 1 takes the flag from the card; under other models each species read is mobile.
  target.mobile = t.tranModel == 1 ? static_cast<unsigned char>(flag) : 1;
  // This has to follow the writes through target, since erasing and sorting move the entries it
  // refers to.
  std::erase_if(t.species, [](const EMtSpecies& s) { return s.name == kPlaceholderSpecies; });
  mtSortSpeciesMobileFirst(t.species);
}

int variableCount(const std::vector<EMtReactionParameter>& parameters) {
  return static_cast<int>(std::count_if(parameters.begin(), parameters.end(),
                                        [](const EMtReactionParameter& p) { return p.spatiallyVaried != 0; }));
}

void parameterCounts(maptransportrec& t, std::string& line) {
  ioReadInt(line, t.parameterCount) && ioReadInt(line, t.variableParameterCount);
  const int n = t.parameterCount, m = t.variableParameterCount;
  // The list already describes the card when it holds its N parameters, M of them variable.
  if (!t.rt3dReactionParams.empty() && static_cast<int>(t.rt3dReactionParams.size()) == n && variableCount(t.rt3dReactionParams) == m) {
    t.parametersDefined = true;
  } else if (!t.parametersDefined && t.tranModel == 1 && t.reactionType == 10) {
    // Only model 1 with reaction type 10 gets here, and only while no parameters are defined. The
    // flags are set here too, hence the early return.
    t.rt3dReactionParams.assign(static_cast<std::size_t>(std::max(n, 0)), EMtReactionParameter{});
    for (std::size_t i = 0; i < t.rt3dReactionParams.size(); ++i) t.rt3dReactionParams[i].spatiallyVaried = static_cast<int>(i) < m;
    return;
  }
  // Limits the flagging to entries that exist: a count of 6 on a list of 4 touches 4. Entries past
  // the count keep their flags.
  const int flagged = std::min(std::max(n, 0), static_cast<int>(t.rt3dReactionParams.size()));
  for (int i = 0; i < flagged; ++i) t.rt3dReactionParams[static_cast<std::size_t>(i)].spatiallyVaried = i < m;
}

void parameter(maptransportrec& t, std::string& line) {
  std::string name;
  int index = 0, flag = 0;
  if (!ioReadToken(line, name)) return;
  ioReadInt(line, index) && ioReadInt(line, flag);
  // The name is checked against the transport simulation's parameters, not against the read's list.
  std::string unique;
  const bool named = mtMakeReactionParameterNameUnique(mtReactionParameters(), name, index, unique);
  const bool inList = named && index >= 1 && static_cast<std::size_t>(index) <= t.rt3dReactionParams.size();
  // Appending comes before the reference is taken, as growing the vector may move its entries.
  // With five parameters, index 3 overwrites slot 2, while 0 or 6 appends.
  if (!inList) t.rt3dReactionParams.emplace_back();
  EMtReactionParameter& target = inList ? t.rt3dReactionParams[static_cast<std::size_t>(index - 1)] : t.rt3dReactionParams.back();
  target.name = unique;
  target.spatiallyVaried = static_cast<unsigned char>(flag);
  mtiOrderParameters(t.rt3dReactionParams);
}

}  // namespace

// Card order matters, because the count, species and parameter cards test the model or reaction
// type gathered so far. A card handled here counts as consumed even when its values do not read.
bool feiReadTransportCard(MapReadState& state, int card, std::string& line) {
  maptransportrec& t = state.transport;
  switch (card) {
    case MC_TRANMOD: ioReadInt(line, t.tranModel); return true;
    case MC_REACTTYPE: reactionType(t, line); return true;
    case MC_MT3DSPECIES: speciesCounts(t, line); return true;
    case MC_SPC: species(t, line); return true;
    case MC_RT3DRXNPARAM: parameterCounts(t, line); return true;
    case MC_RXNPARAM: parameter(t, line); return true;
    default: return feiReadSeam3dCard(state, card, line);
  }
}

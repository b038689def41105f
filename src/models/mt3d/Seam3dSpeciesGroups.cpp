/*
 * Splits a flat species list into five editable groups and joins them again. The split walks the
 * list with one cursor, taking group entries and stepping over the fixed species; the names list
 * puts the same sequence back together and adds the populations, which the way back to a species
 * list cuts off again. Both directions use the same helpers for the fixed acceptors and products,
 * so a change to one of these moves every later group. After each split or count change, the
 * definition's counts equal the group sizes.
 */
#include "models/mt3d/Seam3dSpeciesGroups.h"

#include <algorithm>

namespace {

// The name of a group's k-th default entry.
constexpr const char* kEntryWords[mtgroup::count] = {"Tracers", "Substrates", "Nutrients", "Daughter", "Recalcitrant"};

// Returns a reference so that callers can correct the count in place. Any group other than the
// first four falls to the recalcitrant count, so the range has to be checked beforehand.
int& countOf(EMtSeam3DDefineSpecies& d, int group) {
  switch (group) {
    case mtgroup::tracers: return d.numTracers;
    case mtgroup::substrates: return d.numSubstrates;
    case mtgroup::nutrients: return d.numNutrients;
    case mtgroup::daughters: return d.numDaughters;
    default: return d.numRecalcitrant;
  }
}

EMtSpecies named(const std::string& name) {
  EMtSpecies made;
  made.name = name;
  return made;
}

void resize(std::vector<EMtSpecies>& entries, int group, int count) {
  // Entries leave and join only at the end, so the remaining ones keep their names and flags.
  // Growing two tracers to four adds "Tracers3" and "Tracers4"; a negative count empties the
  // group.
  count = std::max(count, 0);
  while (static_cast<int>(entries.size()) > count) entries.pop_back();
  while (static_cast<int>(entries.size()) < count)
    entries.push_back(named(kEntryWords[group] + std::to_string(entries.size() + 1)));
}

// The fixed species between the substrates and the nutrients, and between the nutrients and the
// daughters, in the order the files hold them.
std::vector<std::string> acceptors(const EMtSeam3DDefineSpecies& d) {
  // The split uses only the length of this list, to know how many species to step over.
  std::vector<std::string> names;
  if (d.aerobicDegradation || d.no3Reduction) names.push_back("O2");
  if (d.no3Reduction) names.push_back("NO3");
  if (d.so4Reduction) names.push_back("SO4");
  return names;
}

std::vector<std::string> products(const EMtSeam3DDefineSpecies& d) {
  // The split counts these names and does not compare them, so the species in the list may be
  // spelled differently, such as "Mn (II)". Their number and place are what must agree.
  std::vector<std::string> names;
  if (d.no3Reduction && d.trackNOX) names.push_back("NOX");
  if (d.mnIVReduction && d.trackMnII) names.push_back("Mn(II)");
  if (d.feIIIReduction && d.trackFeII) names.push_back("Fe(II)");
  if (d.so4Reduction && d.trackH2S) names.push_back("H2S");
  if (d.methanogenesis) names.push_back("CH4 (product)");
  return names;
}

std::vector<std::string> chain(const MtSeam3DSpeciesGroups& g) {
  std::vector<std::string> names;
  // Without the rdp switch there is no chain at all, whatever the definition says; with it, PCE is
  // the only optional member, which leaves five or six names.
  if (!g.rdp) return names;
  if (g.definition.includePCE) names.push_back("PCE");
  names.insert(names.end(), {"TCE", "DCE", "VC", "Ethene", "Chloride"});
  return names;
}

std::vector<std::string> populations(const MtSeam3DSpeciesGroups& g) {
  const EMtSeam3DDefineSpecies& d = g.definition;
  // Mn(IV) and Fe(III) reduction each give two names, a population and a mineral, and the minerals
  // follow all the populations of the processes. These names must stay the last part of the names
  // list, because mtSeam3DSpeciesOf removes them by count.
  const std::pair<bool, const char*> all[] = {
      {d.aerobicDegradation != 0, "Aerobes"},  {d.no3Reduction != 0, "NO3 Reducers"},
      {d.mnIVReduction != 0, "Mn(IV) Reducers"}, {d.feIIIReduction != 0, "Fe(III) Reducers"},
      {d.so4Reduction != 0, "SO4 Reducers"},   {d.methanogenesis != 0, "Methanogens"},
      {d.methanotrophs != 0, "Methanotrophs"}, {d.mnIVReduction != 0, "Mn(IV)"},
      {d.feIIIReduction != 0, "Fe(III)"},      {g.rdp, "PCE/TCE Reducers"},
      {g.rdp, "DCE/VC Reducers"},
  };
  std::vector<std::string> names;
  for (const auto& [on, name] : all)
    if (on) names.push_back(name);
  return names;
}

void appendGroup(std::vector<MtSeam3DName>& names, const MtSeam3DSpeciesGroups& g, int group) {
  const std::vector<EMtSpecies>& entries = g.groups[static_cast<std::size_t>(group)];
  // Group and index are kept beside the text, so an entry is found again even when two species
  // share a name.
  for (std::size_t i = 0; i < entries.size(); ++i) names.push_back({entries[i].name, group, static_cast<int>(i)});
}

void appendFixed(std::vector<MtSeam3DName>& names, const std::vector<std::string>& texts) {
  // Only the text is given; group and index stay -1, which marks the name as fixed.
  for (const std::string& text : texts) names.push_back({text});
}

}  // namespace

MtSeam3DSpeciesGroups mtSplitSeam3DSpecies(const std::vector<EMtSpecies>& species,
                                           const EMtSeam3DDefineSpecies& definition, bool bio, bool cmt, bool rdp) {
  MtSeam3DSpeciesGroups g;
  g.definition = definition;
  g.bio = bio;
  g.cmt = cmt;
  g.rdp = rdp;
  // The cursor follows the counts as passed in, since they describe the list being read; the copy
  // in g is corrected only afterwards.
  const EMtSeam3DDefineSpecies& d = definition;
  std::size_t cursor = 0;
  auto take = [&](int group, int count) {
    std::vector<EMtSpecies>& entries = g.groups[static_cast<std::size_t>(group)];
    // Stops at the end of the list, so a count that is too large takes what is left and a negative
    // one takes nothing.
    for (int i = 0; i < count && cursor < species.size(); ++i) entries.push_back(species[cursor++]);
  };
  // Held to the list's length, so a short list leaves the later groups empty.
  auto skip = [&](std::size_t n) { cursor = std::min(species.size(), cursor + n); };
  // With 1 tracer, 2 substrates, O2, NO3 and 1 nutrient, and biodegradation on, the cursor goes 0,
  // 1, 3, 5, 6.
  take(mtgroup::tracers, d.numTracers);
  if (bio) {
    take(mtgroup::substrates, d.numSubstrates);
    // Added before the filling below, so this entry is "Substrate1" while further default ones are
    // "Substrates2" and on.
    if (g.groups[mtgroup::substrates].empty()) g.groups[mtgroup::substrates].push_back(named("Substrate1"));
  }
  skip(acceptors(d).size());
  take(mtgroup::nutrients, d.numNutrients);
  skip(products(d).size());
  take(mtgroup::daughters, d.numDaughters);
  take(mtgroup::recalcitrant, d.numRecalcitrant);
  // A list shorter than the definition would leave the counts naming species that are not there.
  for (int group = 0; group < mtgroup::count; ++group) {
    // A reference into g.definition, so the assignments below change the stored count. If 3
    // nutrients are defined but only 1 was left in the list, two default entries are added and the
    // count stays 3.
    int& count = countOf(g.definition, group);
    if (group == mtgroup::substrates) count = bio ? std::max(count, 1) : 0;
    resize(g.groups[static_cast<std::size_t>(group)], group, std::max(count, 0));
    count = static_cast<int>(g.groups[static_cast<std::size_t>(group)].size());
  }
  return g;
}

int mtLimitRecalcitrant(const EMtSeam3DDefineSpecies& d, int recalcitrant) {
  // Two ticked boxes and a request for 2 give 3 - 2 = 1; three ticked boxes leave 0. A request
  // that fits is returned unchanged.
  const int ticked = (d.cometabolizeTCE ? 1 : 0) + (d.cometabolizeDCE ? 1 : 0) + (d.cometabolizeVC ? 1 : 0);
  return ticked + recalcitrant > 3 ? 3 - ticked : recalcitrant;
}

void mtSetSeam3DGroupCount(MtSeam3DSpeciesGroups& g, int group, int count) {
  // An unknown group is ignored, which also keeps the array index below in range.
  if (group < 0 || group >= mtgroup::count) return;
  if (group == mtgroup::recalcitrant) count = mtLimitRecalcitrant(g.definition, count);
  std::vector<EMtSpecies>& entries = g.groups[static_cast<std::size_t>(group)];
  resize(entries, group, count);
  // Read back from the entries rather than copied from the argument, because a negative request
  // has become 0.
  countOf(g.definition, group) = static_cast<int>(entries.size());
  if (group != mtgroup::substrates) return;
  std::vector<EMtSpecies>& daughters = g.groups[mtgroup::daughters];
  // The daughters are only ever cut here: with 4 of them, going down to 2 substrates leaves 2,
  // while going up to 5 substrates leaves all 4.
  resize(daughters, mtgroup::daughters, static_cast<int>(std::min(daughters.size(), entries.size())));
  g.definition.numDaughters = static_cast<int>(daughters.size());
}

std::vector<MtSeam3DName> mtSeam3DNames(const MtSeam3DSpeciesGroups& g) {
  std::vector<MtSeam3DName> names;
  // This order must match the one mtSplitSeam3DSpecies reads, or a list written from it would be
  // split into the wrong groups.
  appendGroup(names, g, mtgroup::tracers);
  appendGroup(names, g, mtgroup::substrates);
  appendFixed(names, acceptors(g.definition));
  appendGroup(names, g, mtgroup::nutrients);
  appendFixed(names, products(g.definition));
  appendGroup(names, g, mtgroup::daughters);
  appendGroup(names, g, mtgroup::recalcitrant);
  appendFixed(names, chain(g));
  appendFixed(names, populations(g));
  return names;
}

std::vector<EMtSpecies> mtSeam3DSpeciesOf(const MtSeam3DSpeciesGroups& g) {
  std::vector<EMtSpecies> species;
  const std::size_t populationCount = populations(g).size();
  const std::vector<MtSeam3DName> names = mtSeam3DNames(g);
  // The populations are the tail of the list, so the loop stops short by their number. Adding on
  // the left avoids an unsigned subtraction that could wrap.
  for (std::size_t n = 0; n + populationCount < names.size(); ++n) {
    const MtSeam3DName& name = names[n];
    if (name.group < 0)
      species.push_back(named(name.text));
    else
      species.push_back(g.groups[static_cast<std::size_t>(name.group)][static_cast<std::size_t>(name.index)]);
  }
  return species;
}

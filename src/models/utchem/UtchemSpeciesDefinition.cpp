/*
 * Lets species be edited as a flat list of entries apart from the simulation: chSpeciesEntries
 * fills it, the count and rename functions change it, and chApplySpeciesEntries writes it back.
 * Entries are tied to records by position within their kind, the n-th entry to the n-th record.
 * Adding and removing therefore happens at the end of a kind, which leaves the other pairs intact.
 */
#include "models/utchem/UtchemSpeciesDefinition.h"

#include <set>

#include "base/text/UniqueName.h"
#include "data/tree/TreeNames.h"
#include "models/utchem/UtchemArrays.h"
#include "models/utchem/UtchemSpecies.h"

namespace {

constexpr std::size_t kMaxNameLength = 8;

chspeciesdef entryOf(const chspeciesrec& species, int kind) {
  // An unused species shows the default name, and applying the entries writes that name over the
  // stored one.
  if (species.ICF) return {species.SPNAME, kind, 1};
  return {chDefaultSpeciesName(kind), kind, 0};
}

}  // namespace

std::vector<chspeciesdef> chSpeciesEntries(chsimrec& sim) {
  std::vector<chspeciesdef> entries;
  for (int k = 0; k < static_cast<int>(sim.standard.size()); ++k) entries.push_back(entryOf(sim.standard[k], k));
  for (int kind = CH_NAPL; kind <= CH_OTHER; ++kind)
    for (const chspeciesrec& s : *sim.FurtherList(kind)) entries.push_back(entryOf(s, kind));
  return entries;
}

int chCountEntries(const std::vector<chspeciesdef>& entries, int kind) {
  int count = 0;
  for (const chspeciesdef& e : entries) count += e.kind == kind;
  return count;
}

void chSetKindCount(std::vector<chspeciesdef>& entries, int kind, int count) {
  // Searched from the back, so that the entries left keep their position within the kind. Erasing
  // invalidates the iterator, hence the break and the new search.
  while (chCountEntries(entries, kind) > count)
    for (auto e = entries.end(); e != entries.begin();) {
      if ((--e)->kind == kind) {
        entries.erase(e);
        break;
      }
    }
  // Numbering goes on from the present count: two NAPL entries raised to four gain NAPL3 and
  // NAPL4.
  for (int n = chCountEntries(entries, kind) + 1; n <= count; ++n)
    entries.push_back({chDefaultSpeciesName(kind) + std::to_string(n), kind, 1});
}

int chUsedEntryIndex(const std::vector<chspeciesdef>& entries, int row) {
  int seen = 0;
  // With entries 0 and 3 used, row 2 gives index 3. Rows below 1 never match, because seen is at
  // least 1 when compared.
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (entries[i].used && ++seen == row) return i;
  return -1;
}

// The index must be a real position: the -1 that chUsedEntryIndex can return has to be caught by
// the caller.
std::string chRenameEntry(std::vector<chspeciesdef>& entries, int index, const std::string& text, bool& hadInvalid) {
  // The entry's own name is left out, so that ending an edit without a change keeps the name.
  std::set<std::string> others;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (i != index) others.insert(entries[i].name);
  std::string name = text;
  // Invalid characters go first so that they do not use up the 8 places. Uniqueness is settled
  // after the cut, because cutting can make two names equal.
  hadInvalid = ptRemoveInvalidNameChars(name) > 0;
  if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
  utMakeUniqueName(others, name);
  entries[index].name = name;
  return name;
}

void chApplySpeciesEntries(chsimrec& sim, const std::vector<chspeciesdef>& entries) {
  int counts[CH_OTHER + 1] = {};
  for (const chspeciesdef& e : entries) {
    if (e.kind >= CH_WATER && e.kind <= CH_ALCOHOL2) {
      chspeciesrec& s = sim.standard[e.kind];
      s.SPNAME = e.name;
      s.kind = e.kind;
      s.ICF = e.used;
      continue;
    }
    std::vector<chspeciesrec>* list = sim.FurtherList(e.kind);
    // A kind without a list is skipped before it is used as an index into counts.
    if (!list) continue;
    const int n = counts[e.kind]++;
    if (n < static_cast<int>(list->size())) {
      // Only name, kind and used flag are set, so an existing species keeps its other data.
      chspeciesrec& s = (*list)[n];
      s.SPNAME = e.name;
      s.kind = e.kind;
      s.ICF = e.used;
    } else {
      list->emplace_back(e);
    }
  }
  // Each list has at least counts[kind] records by now, so this only cuts off the surplus at the
  // end.
  for (int kind = CH_NAPL; kind <= CH_OTHER; ++kind) sim.FurtherList(kind)->resize(counts[kind]);
  // These steps need the final lists: names take the suffix of their place, references are checked
  // against the species that remain, and new species still need their arrays fitted.
  chRefreshSpeciesNames(sim);
  chClearLostSpeciesRefs(sim);
  chFitSpeciesArrays(sim);
}

/*
 * Keeps names, kinds and references in step with the places where species are stored: the standard
 * components, indexed by kind, and one list for each further kind. chCollectSpecies gives out
 * pointers into that storage, so its result must not be used after a further list has been
 * refilled or resized. References hold a species id, with 0 for none; chFindSpecies resolves them
 * by search, and chClearLostSpeciesRefs has to run after species are removed.
 */
#include "models/utchem/UtchemSpecies.h"

#include <algorithm>
#include <set>

#include "base/Messages.h"

namespace {

// Indexed by kind minus CH_NAPL, so the order must follow the kinds. Each suffix has three
// characters, a length that the code stripping them relies on.
constexpr const char* kSuffixes[] = {"_nl", "_wo", "_og", "_bo"};

bool hasSuffix(const std::string& name) {
  // For a shorter name, size() - 3 would wrap round and substr would throw.
  if (name.size() < 3) return false;
  const std::string tail = name.substr(name.size() - 3);
  return std::any_of(std::begin(kSuffixes), std::end(kSuffixes), [&](const char* s) { return tail == s; });
}

std::vector<std::vector<chspeciesrec>*> furtherLists(chsimrec& sim) {
  return {&sim.napl, &sim.waterTracers, &sim.otherTracers, &sim.otherSpecies};
}

bool anyWithType(chsimrec& sim, int type) {
  std::vector<chspeciesrec*> list;
  // Without a standard count, unused standard components are left out, while further species are
  // examined whatever their ICF.
  chCollectSpecies(sim, list, nullptr, nullptr, true, nullptr);
  return std::any_of(list.begin(), list.end(), [type](const chspeciesrec* s) { return s->bio.ITYPE == type; });
}

void clearIfLost(const std::set<int>& ids, chspeciesref& ref) {
  if (ref.species != 0 && ids.count(ref.species) == 0) ref.species = 0;
}

}  // namespace

void chCollectSpecies(chsimrec& sim, std::vector<chspeciesrec*>& list, int* standardCount,
                      std::vector<std::string>* names, bool fullNames, int* count) {
  list.clear();
  const auto further = furtherLists(sim);
  const bool anyFurther = std::any_of(further.begin(), further.end(), [](auto* l) { return !l->empty(); });
  if (standardCount) {
    // Further species come after all eight standard components, so the unused ones are then listed
    // too.
    if (anyFurther) *standardCount = 8;
    // The loop does not stop at the first hit: with components 0 and 3 used the count ends as 4. A
    // count passed in as 8 is left alone.
    if (*standardCount != 8)
      for (int k = 0; k < 8; ++k)
        if (sim.standard[k].ICF) *standardCount = k + 1;
    // The caller's value survives when nothing is used and may be out of range; the clamp limits
    // the index but does not change the count returned.
    for (int k = 0; k < std::clamp(*standardCount, 0, 8); ++k) list.push_back(&sim.standard[k]);
  } else {
    for (chspeciesrec& s : sim.standard)
      if (s.ICF) list.push_back(&s);
  }
  for (auto* l : further)
    for (chspeciesrec& s : *l) list.push_back(&s);
  if (names) {
    names->clear();
    for (const chspeciesrec* s : list) names->push_back(chGetSpeciesName(*s, fullNames));
  }
  if (count) *count = static_cast<int>(list.size());
}

bool chApplySpeciesList(chsimrec& sim, const std::vector<chspeciesrec>& edited) {
  const auto unknown = [](const chspeciesrec& s) { return s.kind < CH_KIND_UNSET || s.kind > CH_OTHER; };
  // The whole input is checked before the first list is emptied, so a refusal leaves the record as
  // it was.
  if (std::any_of(edited.begin(), edited.end(), unknown)) {
    utMessage(MSG_ERROR, "Unhandled error, species type not defined");
    return false;
  }
  // Further species missing from the edited list are gone after this; standard components missing
  // from it keep their values.
  for (auto* l : furtherLists(sim)) l->clear();
  for (const chspeciesrec& s : edited) {
    if (s.kind == CH_KIND_UNSET) {
      utMessage(MSG_ERROR, "Unhandled error, species type not defined");
      continue;
    }
    // Kinds up to CH_ALCOHOL2 index the standard components directly, so of two entries with the
    // same kind the later one stands.
    if (s.kind <= CH_ALCOHOL2)
      sim.standard[s.kind] = s;
    else
      sim.FurtherList(s.kind)->push_back(s);
  }
  // Needs every species back in place, as an id counts as lost when no stored species has it.
  chClearLostSpeciesRefs(sim);
  return true;
}

std::array<bool, 8> chUsedStandardComponents(const chsimrec& sim) {
  std::array<bool, 8> used{};
  for (int k = 0; k < 8 && k < static_cast<int>(sim.standard.size()); ++k) used[k] = sim.standard[k].ICF != 0;
  return used;
}

// Kind 9 gives "_wo"; the range test keeps the index inside the table.
const char* chSpeciesSuffix(int kind) { return kind >= CH_NAPL && kind <= CH_OTHER ? kSuffixes[kind - CH_NAPL] : ""; }

std::string chGetSpeciesName(const chspeciesrec& species, bool whole) {
  if (whole || !hasSuffix(species.SPNAME)) return species.SPNAME;
  return species.SPNAME.substr(0, species.SPNAME.size() - 3);
}

void chSetSpeciesName(chspeciesrec& species, const std::string& name, int kind) {
  // The old suffix goes before the new one is added, so "tce_nl" set to kind 9 becomes "tce_wo"
  // and repeated calls do not pile suffixes up.
  species.SPNAME = (hasSuffix(name) ? name.substr(0, name.size() - 3) : name) + chSpeciesSuffix(kind);
  species.kind = kind;
}

void chRefreshSpeciesNames(chsimrec& sim) {
  // The index is the kind here, so a standard component whose name ends in one of the suffixes
  // loses that ending.
  for (int k = 0; k < static_cast<int>(sim.standard.size()); ++k)
    chSetSpeciesName(sim.standard[k], chGetSpeciesName(sim.standard[k], false), k);
  for (int kind = CH_NAPL; kind <= CH_OTHER; ++kind)
    for (chspeciesrec& s : *sim.FurtherList(kind)) chSetSpeciesName(s, chGetSpeciesName(s, false), kind);
}

bool chHasBiologicalSpecies(chsimrec& sim) { return anyWithType(sim, 2); }
bool chHasChemicalSpecies(chsimrec& sim) { return anyWithType(sim, 1); }

chspeciesrec* chFindSpecies(chsimrec& sim, chspeciesref ref) {
  // 0 is the empty reference and must not be matched against any id.
  if (ref.species == 0) return nullptr;
  for (chspeciesrec& s : sim.standard)
    if (s.id == ref.species) return &s;
  for (auto* l : furtherLists(sim))
    for (chspeciesrec& s : *l)
      if (s.id == ref.species) return &s;
  return nullptr;
}

std::string chSpeciesRefName(chsimrec& sim, chspeciesref ref) {
  const chspeciesrec* s = chFindSpecies(sim, ref);
  return s ? s->SPNAME : "not defined";
}

void chClearLostSpeciesRefs(chsimrec& sim) {
  std::set<int> ids;
  // Unused standard components are included, so switching one off does not clear the references to
  // it.
  for (chspeciesrec& s : sim.standard) ids.insert(s.id);
  for (auto* l : furtherLists(sim))
    for (chspeciesrec& s : *l) ids.insert(s.id);
  const auto clearPairs = [&](std::vector<chproductpair>& pairs) {
    for (chproductpair& p : pairs) clearIfLost(ids, p.species);
  };
  for (chspeciesrec& s : sim.standard) clearPairs(s.bio.pairs);
  for (auto* l : furtherLists(sim))
    for (chspeciesrec& s : *l) clearPairs(s.bio.pairs);
  // Every role in which a combination names a species is visited. The entries themselves stay with
  // their reference set to 0, so the lists keep their lengths and positions.
  for (chmetcomborec& c : sim.biology.combinations) {
    clearIfLost(ids, c.substrate);
    clearIfLost(ids, c.acceptor);
    clearIfLost(ids, c.biomass);
    for (chspeciesref& r : c.competing) clearIfLost(ids, r);
    for (chinhibitor& i : c.inhibitors) clearIfLost(ids, i.species);
    clearPairs(c.products);
    for (chnutrient& n : c.nutrients) clearIfLost(ids, n.species);
  }
}

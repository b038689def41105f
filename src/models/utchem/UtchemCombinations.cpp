/*
 * Gives the biodegradation dialogs index-checked access to metabolic combinations, whose species
 * are held as references and shown by name. A name is looked up from its reference when displayed,
 * and a chosen name is searched in the species list to get a reference back. The association
 * functions take a kind number and switch to one of four lists with different entry types, so that
 * a dialog can treat them alike.
 */
#include "models/utchem/UtchemCombinations.h"

#include "models/utchem/UtchemSpecies.h"

namespace {

bool insideList(int index, std::size_t size) { return index >= 0 && index < static_cast<int>(size); }

}  // namespace

std::vector<chspeciesrec*> chListedSpecies(chsimrec& sim, int type) {
  std::vector<chspeciesrec*> list, typed;
  chCollectSpecies(sim, list, nullptr, nullptr, false, nullptr);
  // A negative type means no filter; 0 and above are compared with ITYPE.
  if (type < 0) return list;
  for (chspeciesrec* s : list)
    if (s->bio.ITYPE == type) typed.push_back(s);
  return typed;
}

std::string chSpeciesDisplayName(chsimrec& sim, chspeciesref ref) {
  const chspeciesrec* species = chFindSpecies(sim, ref);
  return species ? chGetSpeciesName(*species, false) : std::string();
}

std::string chCombinationName(chsimrec& sim, const chmetcomborec& combination) {
  const chspeciesrec* roles[3] = {chFindSpecies(sim, combination.substrate), chFindSpecies(sim, combination.acceptor),
                                  chFindSpecies(sim, combination.biomass)};
  // One unset or vanished role is enough for "not defined"; no partial name is built.
  for (const chspeciesrec* s : roles)
    if (!s) return "not defined";
  return chGetSpeciesName(*roles[0], false) + "_" + chGetSpeciesName(*roles[1], false) + "_" +
         chGetSpeciesName(*roles[2], false);
}

std::vector<std::string> chSpeciesDisplayNames(chsimrec& sim, int type) {
  std::vector<std::string> names;
  for (const chspeciesrec* s : chListedSpecies(sim, type)) names.push_back(chGetSpeciesName(*s, false));
  return names;
}

// Of two species with the same display name only the first can be reached this way.
chspeciesref chSpeciesByDisplayName(chsimrec& sim, const std::string& name) {
  for (const chspeciesrec* s : chListedSpecies(sim))
    if (chGetSpeciesName(*s, false) == name) return {s->id};
  return {};
}

void chAddCombination(std::vector<chmetcomborec>& combinations, int& current) {
  // With current 2 in a list of five, the new combination becomes entry 2 and the former entry 2
  // moves to 3, so current then points at the new one.
  if (current < 0) current = 0;
  chInsertAt(combinations, current, chmetcomborec{});
}

bool chSetCombinationSpecies(chsimrec& sim, std::vector<chmetcomborec>& combinations, int row, int column,
                             const std::string& text) {
  // Rows are 1-based, so header row 0 becomes index -1 and is refused. The column test must come
  // before column - 2 is used as an index: 2, 3 and 4 give 0, 1 and 2.
  if (!insideList(row - 1, combinations.size()) || column < 2 || column > 4) return false;
  chmetcomborec& c = combinations[row - 1];
  chspeciesref* roles[3] = {&c.substrate, &c.acceptor, &c.biomass};
  *roles[column - 2] = chSpeciesByDisplayName(sim, text);
  return true;
}

int chAssociationCount(const chmetcomborec& c, int kind) {
  switch (kind) {
    case CH_PRODUCTS: return static_cast<int>(c.products.size());
    case CH_INHIBITORS: return static_cast<int>(c.inhibitors.size());
    case CH_NUTRIENTS: return static_cast<int>(c.nutrients.size());
    case CH_COMPETING: return static_cast<int>(c.competing.size());
    default: return 0;
  }
}

chspeciesref chAssociationSpecies(const chmetcomborec& c, int kind, int entry) {
  // An unknown kind has count 0 and is refused here, so the default branch below is reached only
  // by CH_COMPETING, whose entries are bare references.
  if (!insideList(entry, static_cast<std::size_t>(chAssociationCount(c, kind)))) return {};
  switch (kind) {
    case CH_PRODUCTS: return c.products[entry].species;
    case CH_INHIBITORS: return c.inhibitors[entry].species;
    case CH_NUTRIENTS: return c.nutrients[entry].species;
    default: return c.competing[entry];
  }
}

std::vector<double> chAssociationNumbers(const chmetcomborec& c, int kind, int entry) {
  // An empty result stands for a bad entry or kind as well as for competing substrates, which have
  // no numbers.
  if (!insideList(entry, static_cast<std::size_t>(chAssociationCount(c, kind)))) return {};
  switch (kind) {
    case CH_PRODUCTS: return {c.products[entry].FPR};
    case CH_INHIBITORS: return {c.inhibitors[entry].BSIHB};
    case CH_NUTRIENTS: return {c.nutrients[entry].AKN, c.nutrients[entry].FN};
    default: return {};
  }
}

bool chSetAssociationNumber(chmetcomborec& c, int kind, int entry, int n, double value) {
  if (!insideList(entry, static_cast<std::size_t>(chAssociationCount(c, kind)))) return false;
  // A slot left null marks a number the kind lacks: n = 1 reaches FN of a nutrient but is refused
  // for a product or an inhibitor.
  double* numbers[2] = {nullptr, nullptr};
  switch (kind) {
    case CH_PRODUCTS: numbers[0] = &c.products[entry].FPR; break;
    case CH_INHIBITORS: numbers[0] = &c.inhibitors[entry].BSIHB; break;
    case CH_NUTRIENTS:
      numbers[0] = &c.nutrients[entry].AKN;
      numbers[1] = &c.nutrients[entry].FN;
      break;
    default: break;
  }
  if (n < 0 || n > 1 || !numbers[n]) return false;
  *numbers[n] = value;
  return true;
}

// A negative position appends, as one past the end does; an unknown kind inserts nothing.
void chInsertAssociation(chmetcomborec& c, int kind, int position, chspeciesref species) {
  switch (kind) {
    case CH_PRODUCTS: chInsertAt(c.products, position, chproductpair{species, 0.0}); break;
    case CH_INHIBITORS: chInsertAt(c.inhibitors, position, chinhibitor{species, 0.0}); break;
    case CH_NUTRIENTS: chInsertAt(c.nutrients, position, chnutrient{species, 0.0, 0.0}); break;
    case CH_COMPETING: chInsertAt(c.competing, position, species); break;
    default: break;
  }
}

bool chEraseAssociation(chmetcomborec& c, int kind, int entry) {
  switch (kind) {
    case CH_PRODUCTS: return chEraseAt(c.products, entry);
    case CH_INHIBITORS: return chEraseAt(c.inhibitors, entry);
    case CH_NUTRIENTS: return chEraseAt(c.nutrients, entry);
    case CH_COMPETING: return chEraseAt(c.competing, entry);
    default: return false;
  }
}

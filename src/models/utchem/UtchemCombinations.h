#pragma once
// What the biodegradation dialogs edit in the metabolic combinations and the first-order products:
// the shown names of species references and combinations, the species chosen by a shown name, and
// the insertion and removal of combinations and of the entries of their four association lists.
// Rows and indexes outside the lists change nothing, so that a grid notice naming the header row or
// a row past the end never reaches a record.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"

// The association lists of a combination, by the number the list dialogs are opened with.
enum chassociationkind : int { CH_PRODUCTS = 0, CH_INHIBITORS = 1, CH_NUTRIENTS = 2, CH_COMPETING = 3 };

// The display name of the referenced species; empty when the reference names none or a species
// that no longer exists.
std::string chSpeciesDisplayName(chsimrec& sim, chspeciesref ref);
// "<substrate>_<acceptor>_<biological>" of display names when all three are set, else "not defined".
std::string chCombinationName(chsimrec& sim, const chmetcomborec& combination);
// The species list (used standard components, then every further species); with a type, only the
// species of that ITYPE.
std::vector<chspeciesrec*> chListedSpecies(chsimrec& sim, int type = -1);
// The display names of the species list (used standard components, then every further species);
// with a type, only the species of that ITYPE.
std::vector<std::string> chSpeciesDisplayNames(chsimrec& sim, int type = -1);
// The first species of the species list with that display name; none when no name matches.
chspeciesref chSpeciesByDisplayName(chsimrec& sim, const std::string& name);

// Inserts value before position (at the end when position lies beyond the list); returns where it went.
template <typename T>
int chInsertAt(std::vector<T>& list, int position, T value) {
  const int at = position < 0 || position > static_cast<int>(list.size()) ? static_cast<int>(list.size()) : position;
  list.insert(list.begin() + at, std::move(value));
  return at;
}
// Removes the element when index lies inside the list; false otherwise.
template <typename T>
bool chEraseAt(std::vector<T>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return false;
  list.erase(list.begin() + index);
  return true;
}

// A new combination at the current position; with none current (-1) the current becomes 0 first.
void chAddCombination(std::vector<chmetcomborec>& combinations, int& current);
// Column 2 sets the substrate, 3 the acceptor and 4 the biological species of the combination in the
// 1-based row, to the species with that display name (none when no name matches). False, nothing
// changed, for a row outside the list or another column.
bool chSetCombinationSpecies(chsimrec& sim, std::vector<chmetcomborec>& combinations, int row, int column,
                             const std::string& text);

int chAssociationCount(const chmetcomborec& combination, int kind);
chspeciesref chAssociationSpecies(const chmetcomborec& combination, int kind, int entry);
// The numbers of an entry in column order: FPR; BSIHB; AKN, FN; none for competing substrates.
std::vector<double> chAssociationNumbers(const chmetcomborec& combination, int kind, int entry);
// Sets the n-th number of the entry; false for an entry, kind or n that does not exist.
bool chSetAssociationNumber(chmetcomborec& combination, int kind, int entry, int n, double value);
// An entry of the species with numbers 0 before position (at the end when beyond the list).
void chInsertAssociation(chmetcomborec& combination, int kind, int position, chspeciesref species);
bool chEraseAssociation(chmetcomborec& combination, int kind, int entry);

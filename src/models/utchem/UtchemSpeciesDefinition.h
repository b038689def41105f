#pragma once
// What Define Species edits: one entry per species (the eight standard components, then the four
// further lists in component order), counts of the four further kinds and names of the used
// entries; applied to the simulation only when the dialog ends with OK.
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"

// A used species gives its whole name, any other the default name of its kind and used 0.
std::vector<chspeciesdef> chSpeciesEntries(chsimrec& sim);
int chCountEntries(const std::vector<chspeciesdef>& entries, int kind);
// Removes the last entries of the kind, or appends used ones named after the kind and their number
// within it (NAPL1, NAPL2 ...), until the kind has count entries.
void chSetKindCount(std::vector<chspeciesdef>& entries, int kind, int count);
// The index of the used entry shown in the 1-based row; -1 when none.
int chUsedEntryIndex(const std::vector<chspeciesdef>& entries, int row);
// Renames the entry: invalid characters removed (hadInvalid tells), cut to 8 characters, then made
// unique against the other entries' names. Returns the stored name.
std::string chRenameEntry(std::vector<chspeciesdef>& entries, int index, const std::string& text, bool& hadInvalid);
// Sets the standard components from the first eight entries and the n-th species of each further
// list from the n-th entry of its kind (new species for the rest), cuts the lists to their counts
// (destroying what they owned), refreshes the names, clears references to destroyed species and
// fits every species' cell arrays to the 3D grid.
void chApplySpeciesEntries(chsimrec& sim, const std::vector<chspeciesdef>& entries);

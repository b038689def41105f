#pragma once
// The UTCHEM component list and species names. The component order is the standard components, then
// the NAPL species, the water/oil tracers, the oil/gas tracers and the other species; every species
// table and card that loops over components uses it. Names of the four further kinds carry a suffix
// ("_nl", "_wo", "_og", "_bo") that display names strip.
#include <array>
#include <string>
#include <vector>

#include "models/utchem/UtchemRecord.h"

// The ordered component list. With a standard count: 8 (also set when a further list is non-empty)
// lists all eight standard components; another value becomes the 1-based index of the last used one
// (kept when none is used) and that many are listed. Without one, only the used standard components
// are listed. Names, when asked for, are full or display names; count receives the entries' number.
void chCollectSpecies(chsimrec& sim, std::vector<chspeciesrec*>& list, int* standardCount,
                      std::vector<std::string>* names, bool fullNames, int* count);
// Distributes edited species copies back into the record: kinds 0 to 7 over the standard component,
// 8 to 11 appended to their emptied lists. A kind -1 is reported and skipped; any other kind outside
// 0 to 11 is reported and nothing changes (false). References to species that are gone are cleared.
bool chApplySpeciesList(chsimrec& sim, const std::vector<chspeciesrec>& edited);

// The suffix of a kind; empty for kinds 0 to 7 and any other value.
const char* chSpeciesSuffix(int kind);
// SPNAME as stored (whole), or without a trailing kind suffix.
std::string chGetSpeciesName(const chspeciesrec& species, bool whole);
// Stores the name without a trailing suffix, then with the kind's suffix, and the kind.
void chSetSpeciesName(chspeciesrec& species, const std::string& name, int kind);
// Gives every species the suffix and kind of the place it is held in; running it twice changes nothing.
void chRefreshSpeciesNames(chsimrec& sim);

// The used flags (ICF) of the eight standard components, by kind.
std::array<bool, 8> chUsedStandardComponents(const chsimrec& sim);

// A species of the component list (used standard components and every further species) has ITYPE 2
// (biological) or 1 (chemical).
bool chHasBiologicalSpecies(chsimrec& sim);
bool chHasChemicalSpecies(chsimrec& sim);

// The species a reference names; null when it names none or one that no longer exists.
chspeciesrec* chFindSpecies(chsimrec& sim, chspeciesref ref);
// The full name of the referenced species, or "not defined".
std::string chSpeciesRefName(chsimrec& sim, chspeciesref ref);
// Clears every reference of the metabolic combinations and product pairs to a species that is gone.
void chClearLostSpeciesRefs(chsimrec& sim);

#pragma once
// The species list of the transport simulation and the naming and ordering rules of species and
// reaction-parameter lists: a species' position (from 1) is its number in every file, array and
// dataset, and the mobile species come first.
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"

// The one species list of the project; emptied with the project, not with the simulation.
std::vector<EMtSpecies>& mtSpecies();
// The list under the name the checks use.
inline std::vector<EMtSpecies>& mtSpeciesList() { return mtSpecies(); }
// The RT3D reaction parameters, spatially varied ones first.
std::vector<EMtReactionParameter>& mtReactionParameters();

int mtGetNumSpecies();
int mtGetNumMobileSpecies();

// Dialog ids whose species names differ from the plain list.
inline constexpr int kGridLayersDialog = 3361, kSourceSinkMixingDialog = 4146;
// The display names of the species, all of them or the mobile ones only, into names (emptied
// first); returns their number. The source/sink mixing dialog marks mobile species " (mobile)";
// the grid-layers dialog of a SEAM3D simulation adds the immobile populations and minerals.
int mtGetSpeciesNameList(int dialogId, bool allSpecies, std::vector<std::string>& names);

// The name becomes the first of name, name_1, name_2, ... that equals none of the names before the
// 1-based position (all names when the position is 0 or past the list). The first duplicate of a
// program run is reported once. True when the comparison stopped at the position.
bool mtMakeUniqueSpeciesName(std::string& name, int position, const std::vector<EMtSpecies>& species);
// True when the first parameter named `name` is parameter `index` (1-based), the name staying; else
// false with `unique` the name made unique among all parameters as the species names are.
bool mtMakeReactionParameterNameUnique(const std::vector<EMtReactionParameter>& parameters, const std::string& name,
                                       int index, std::string& unique);
// Mobile species, then immobile ones, each group in its former order.
void mtSortSpeciesMobileFirst(std::vector<EMtSpecies>& species);
// The same rule against the global reaction parameters.
bool mtMakeUniqueParameterName(std::string& name, int position);
// Spatially varied parameters, then constant ones, each group in its former order.
void mtiOrderParameters(std::vector<EMtReactionParameter>& parameters);
// Appends the display names of the reaction parameters ("k (variable)" for a spatially varied one
// of the user-defined models 0, 10 and 11) and returns their number; the dialog id is not used.
int mtGetParameterNameList(int dialogId, std::vector<std::string>& names);
// The list becomes the default species of the RT3D reaction model (0..10; none for others).
void mtSetRT3DDefaultSpecies(std::vector<EMtSpecies>& species, int reactionModel);

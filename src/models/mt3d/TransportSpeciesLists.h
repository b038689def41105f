#pragma once
// The naming and ordering rules of the species and reaction-parameter lists of a transport set-up:
// positions in these lists are what 1-based indices in files refer to.
#include <string>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"

// The name a species named `name` takes at 1-based position `index`: with 1 <= index <= size one
// walk over the entries before it, else repeated walks over the whole list, each equal name adding
// "_k" for the k-th walk. The first duplicate of a program run is reported once.
std::string mtMakeSpeciesNameUnique(const std::vector<EMtSpecies>& species, const std::string& name, int index);
// True when the first parameter named `name` is parameter `index` (1-based), the name staying; else
// false with `unique` the name after the same suffix walks as the species names.
bool mtMakeReactionParameterNameUnique(const std::vector<EMtReactionParameter>& parameters, const std::string& name,
                                       int index, std::string& unique);
// Mobile species, then immobile ones, each group in its former order.
void mtSortSpeciesMobileFirst(std::vector<EMtSpecies>& species);
// Spatially variable parameters, then constant ones, each group in its former order.
void mtSortReactionParametersVariableFirst(std::vector<EMtReactionParameter>& parameters);

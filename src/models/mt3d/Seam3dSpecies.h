#pragma once
// The SEAM3D species definition and the species list it implies: SEAM3D describes its species by how
// many of each group there are and which microbial processes run, not one by one.
#include <optional>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"

// The simulation's definition; empty while none exists.
std::optional<EMtSeam3DDefineSpecies>& mtSeam3DDefineSpecies();
// A definition in the slot unless it holds one already: one substrate with aerobic degradation
// while the biodegradation package is switched on, else every count 0 and every flag off. True when
// the slot holds a definition afterwards.
bool mtInitializeSeam3DDefineSpecies(std::optional<EMtSeam3DDefineSpecies>& slot);
void mtDeleteSeam3DDefineSpecies();
// The list becomes the definition's species, all mobile with a new species' other values: tracers,
// substrates, electron acceptors, nutrients, tracked products, methane, daughters, recalcitrants and
// the chlorinated chain, in this order.
bool mtSetSeam3DDefaultSpecies(const EMtSeam3DDefineSpecies& definition, std::vector<EMtSpecies>& species);
// The immobile components the microbial processes add after the species: a population for each
// process on, and the mineral of Mn(IV) and Fe(III) reduction.
int mtCountSeam3DColumns(const EMtSeam3DDefineSpecies& definition);

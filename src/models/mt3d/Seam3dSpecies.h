#pragma once
// The SEAM3D species definition and the species list it implies: SEAM3D describes its species by how
// many of each group there are and which microbial processes run, not one by one.
#include <optional>
#include <vector>

#include "map/conmod/ConceptModelRecords.h"

// A definition in the slot unless it holds one already: every count 0 and every flag off, for no
// transport simulation with the SEAM3D biodegradation package stands behind it. True when the slot
// holds a definition afterwards.
bool mtInitializeSeam3DDefineSpecies(std::optional<EMtSeam3DSpeciesDef>& slot);
// The list becomes the definition's species, all mobile with a new species' other values: tracers,
// substrates, electron acceptors, nutrients, tracked products, methane, daughters, recalcitrants and
// the chlorinated chain, in this order.
void mtBuildSeam3DSpeciesList(const EMtSeam3DSpeciesDef& definition, std::vector<EMtSpecies>& species);
// The immobile components the microbial processes add after the species: a population for each
// process on, and the mineral of Mn(IV) and Fe(III) reduction.
int mtCountSeam3DColumns(const EMtSeam3DSpeciesDef& definition);

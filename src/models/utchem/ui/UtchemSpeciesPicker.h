#pragma once
// The "Select Material" picker over the species list (used standard components, then every further
// species) by display name.
#include "models/utchem/UtchemRecord.h"

// On OK the project is marked modified; true with the chosen species when one was picked.
bool chSelectSpecies(chspeciesref& chosen);
